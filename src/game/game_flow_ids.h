#pragma once

namespace Game {

/// The triggers of the game's flow graph. Each id is the CRC-32 of the name, as a signed number.
namespace GameFlowParameters {
inline constexpr int Win = -2004386410;
inline constexpr int Continue = -359315319;
inline constexpr int Start = 1589148299;
inline constexpr int SpecialLevelExit = 1641679472;
}  // namespace GameFlowParameters

/// The ids of the graph's states.
namespace GameStates {
inline constexpr int Home = 1;
inline constexpr int InGame = 2;
inline constexpr int EndWin = 3;
}  // namespace GameStates

}  // namespace Game
