#pragma once

#include <string_view>

namespace Game {

/// The tags by which the ball and the course know each other.
namespace Tags {
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kHoleVictory = "HoleVictory";
inline constexpr std::string_view kLose = "Lose";
inline constexpr std::string_view kCollectible = "Collectible";
}  // namespace Tags

}  // namespace Game
