#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Game {

class Collectible;
class HoleController;
class TriggerToCamera;
class WorldLevelCounter;

/// The root of a level: it knows where the ball starts, and the level's holes and stars.
class LevelController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LevelController>& type);

    Engine::Ref<Engine::Transform> hole;  ///< Where a win is celebrated.
    Engine::Ref<Engine::Transform> ballStart;
    Engine::Ref<WorldLevelCounter> worldLevelCounter;
    Engine::Ref<TriggerToCamera> cameraStart;
    float holeSnappingStrength = 16;

    std::vector<Engine::Ref<Collectible>> Collectibles;
    std::vector<Engine::Ref<HoleController>> Holes;

    /// Raised just before the level is destroyed, for whoever has lent it an object.
    Engine::Event<> onLeaving;

    Engine::Vector3 BallStartPosition() const;
    Engine::Vector3 HolePosition() const;
    int ActiveHoleCount() const;

    /// Fills `Collectibles` and `Holes` with those that are active now.
    void AssignReferences();
    /// A level's cameras are only anchors for the main one.
    void DisableCameras();
    void DisableCollectibles();
    void PrepareHoles();
    /// One of its holes stops counting, and closes.
    void DisableHole(const Engine::Ref<HoleController>& target);

    /// Destroys the level.
    void Leave();
};

}  // namespace Game
