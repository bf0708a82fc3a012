#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/golfer.h"
#include "game/game_flow_ids.h"
#include "shell/core/json/json.h"
#include "support/test_files.h"

namespace Testing {

/// The whole game on a fresh install, played by touches. A test sets `options` and writes its content, and then
/// calls `Start` or `StartOn`; another `Start` is a restart. See `Golfer` and `Driver` for all that it can do.
/// An error line that the test does not take with `TakeErrors` fails it.
class GameTest : public testing::Test, public Holmira::Golfer {
protected:
    GameTest();
    void TearDown() override;

    /// Lays a file, such as "resources/Ads/AdsConfig.yaml" or "levels/classic_test.yaml", over the content.
    void WriteContent(std::string_view path, std::string_view text) const { contentFolder.Write(path, text); }

    /// Unlike the golfer's own, these two wait for their turn and see the shot to its end: the ball in a cup, back
    /// at the start, or at rest.
    void Shoot(Engine::Vector2 drag);
    void Solve(int shotNumber = 0);

    /// Unlike the driver's own, this waits for the button to appear.
    void Tap(std::string_view button);

    /// Wins the current level by its stored shots, and goes on until the next one has been loaded.
    void FinishLevel();

    /// The calls in the outbox so far: all, or those to one receiver.
    std::vector<Dravix::Shell::JSONNode> Outbox(std::string_view to = {}) const;

    /// Whether wins bring interstitials and the rating dialog, as they do for a player. Read by `Start`.
    bool allowsInterruptions = false;

    TemporaryFolder dataFolder;
    TemporaryFolder contentFolder;

private:
    void SeeShotOut();
};

}  // namespace Testing
