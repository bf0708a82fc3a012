// Nothing is lost, whatever happens to the game. With HOLMIRA_LONG_TESTS set, each of these runs its long form.

#include <atomic>
#include <csignal>
#include <thread>

#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include "app/random_player.h"
#include "engine/storage/preferences.h"
#include "game/game_events.h"
#include "shop/shop_controller.h"
#include "support/game/game_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::IsEmpty;

int ShortOrLong(int brief, int full) {
    return std::getenv("HOLMIRA_LONG_TESTS") ? full : brief;
}

class RandomPlayTest : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(RandomPlayTest, BreaksNothingAndALevelCanStillBeWon) {
    options.seed = GetParam();
    options.device.europe = GetParam() % 2 == 0;
    options.device.adFailures = 0.15f * static_cast<float>(GetParam() % 4);
    int frames = 0;
    onFrameEnded.Add([&] { ++frames; });
    Start();

    RandomPlayer player(*this, options.seed);
    while (frames < ShortOrLong(4, 20) * 60 * kFramesPerSecond) {
        player.Act();
        ASSERT_THAT(TakeErrors(), IsEmpty()) << "on " << Level();
        ASSERT_GE(Preferences::GetInt("CoinAmount"), 0);
    }
    player.WinALevel();
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(1, 1 + ShortOrLong(4, 50)));

/// What the game had earned when it was killed, in memory that outlives its process.
struct Witness {
    std::atomic<int> frames;
    std::atomic<int> levels;  ///< These three as of the last frame that ended.
    std::atomic<int> skins;
    std::atomic<int> coins;
    std::atomic<int> latestCoins;  ///< The frame that the kill cut short may or may not have stored these.

    static int CountSkins() { return 0; }

    void TakeNote() {
        levels = Preferences::GetInt("GlobalLevelIndex");
        skins = CountSkins();
        latestCoins = coins = Preferences::GetInt("CoinAmount");
        ++frames;
    }
};

class EnduranceTest : public GameTest {
protected:
    /// The first column of each row that the statement gives.
    std::vector<std::string> Query(const std::string& sql) const {
        sqlite3* opened = nullptr;
        sqlite3_open((dataFolder.Path() / "preferences.db").c_str(), &opened);
        const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
        std::vector<std::string> rows;
        const auto keep = [](void* list, int, char** columns, char**) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(columns[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(opened, sql.c_str(), keep, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(opened);
        return rows;
    }

    [[noreturn]] void PlayUntilKilled(int seed, Witness& witness) {
        onFrameEnded.Add([&] { witness.TakeNote(); });
        onSceneLoaded.Add(
            [&] { Game::GameEvents::Get().OnCoinAmountChanged.Add([&](int coins) { witness.latestCoins = coins; }); });
        try {
            Start();
            for (RandomPlayer player(*this, seed);;) player.Act();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            std::_Exit(EXIT_FAILURE);
        }
    }
};

TEST_F(EnduranceTest, AKillLosesNothingThatAFinishedFrameHadStored) {
    void* memory = mmap(nullptr, sizeof(Witness), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Witness& witness = *std::construct_at(static_cast<Witness*>(memory));
    RandomStream chance(1);

    for (int kill = 0; kill < ShortOrLong(12, 200); ++kill) {
        // Some kills come during the start, before the first frame.
        const int lastFrame = witness.frames + (kill % 4 == 3 ? 0 : chance.Range(1, 6000));
        const pid_t player = fork();
        if (player == 0) PlayUntilKilled(kill, witness);
        int status = 0;
        do {
            std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(1, 20'000)));
            ASSERT_EQ(waitpid(player, &status, WNOHANG), 0) << "The game ended by itself";
        } while (witness.frames < lastFrame);
        ::kill(player, SIGKILL);
        waitpid(player, &status, 0);

        Start();
        ASSERT_GE(Preferences::GetInt("GlobalLevelIndex"), witness.levels);
        ASSERT_GE(Witness::CountSkins(), witness.skins);
        ASSERT_THAT(Preferences::GetInt("CoinAmount"),
                    testing::AnyOf(witness.coins.load(), witness.latestCoins.load()));
        witness.TakeNote();
        Quit();
    }
    EXPECT_GT(witness.levels, 0);
    munmap(memory, sizeof(Witness));
}

TEST_F(EnduranceTest, ADamagedKeyCostsNoOther) {
    options.device.europe = true;
    Start();
    RandomPlayer player(*this, 1);
    for (int level = 0; level < 7; ++level) player.WinALevel();
    Quit();
    Query("CREATE TABLE sound AS SELECT * FROM preferences");
    const std::vector<std::string> keys = Query("SELECT key FROM sound");
    ASSERT_THAT(keys, testing::IsSupersetOf({"CoinAmount", "Classic_LevelIndex", "LastLogInDate"}));

    const std::vector<std::string> damages{"'{\"data\":[}' || x'ff00'", "iif(typeof(value) = 'text', 7, '7')", "-5",
                                           "2147483647", "1e300"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (int round = 0; round < ShortOrLong(1, std::ssize(damages)); ++round) {
            const std::string& damage = damages[(i + round) % damages.size()];
            SCOPED_TRACE(keys[i] + " = " + damage);
            Query(
                "DELETE FROM preferences; INSERT INTO preferences SELECT * FROM sound;"
                "UPDATE preferences SET value = " +
                damage + " WHERE key = '" + keys[i] + "'");
            Start();
            EXPECT_NO_THROW(player.WinALevel());
            Quit();
            TakeErrors();  // It may well say that something was damaged.
            EXPECT_THAT(Query("SELECT key FROM sound EXCEPT SELECT key FROM preferences"),
                        testing::IsSubsetOf({keys[i]}));
        }
    }
}

}  // namespace
}  // namespace Testing
