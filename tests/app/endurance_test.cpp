// Nothing is lost, whatever happens to the game. With HOLMIRA_LONG_TESTS set, each of these runs its long form.

#include <array>
#include <atomic>
#include <bit>
#include <csignal>
#include <thread>

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include "app/random_player.h"
#include "engine/storage/preferences.h"
#include "game/game_events.h"
#include "game/skins/sub_shop_controller.h"
#include "game/skins/sub_shop_item.h"
#include "support/game/game_test.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::IsEmpty;

int ShortOrLong(int brief, int full) {
    return std::getenv("HOLMIRA_LONG_TESTS") ? full : brief;
}

/// The skins that the save holds as unlocked, one bit for each, in the shop's order.
std::uint64_t UnlockedSkins() {
    const std::vector<Game::SubShopItem*> skins = Game::SubShopController::Instance()->GetAllSubShopItem();
    if (skins.size() > 64) throw std::length_error("More skins than bits");
    std::uint64_t unlocked = 0;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        if (skins[i]->IsUnlocked()) unlocked |= std::uint64_t{1} << i;
    }
    return unlocked;
}

std::string NamesOfSkins(std::uint64_t bits) {
    std::string names;
    const std::vector<Game::SubShopItem*> skins = Game::SubShopController::Instance()->GetAllSubShopItem();
    for (std::size_t i = 0; i < skins.size(); ++i) {
        if ((bits >> i & 1) != 0) names += " " + skins[i]->id;
    }
    return names;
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

/// The levels that have been continued from: in all, and in each mode.
constexpr std::array<const char*, 4> kLevelKeys{"GlobalLevelIndex", "Classic_LevelIndex", "CatchTheStar_LevelIndex",
                                                "Booster_LevelIndex"};

/// What the game had earned when it was killed, in memory that outlives its process.
struct Witness {
    std::atomic<int> frames;
    std::array<std::atomic<int>, kLevelKeys.size()> levels;  ///< These three as of the last frame that ended.
    std::atomic<std::uint64_t> skins;
    std::atomic<int> coins;
    std::atomic<int> latestCoins;  ///< The frame that the kill cut short may or may not have stored these.
    std::atomic<int> skinsEarned;  ///< Over all runs, the default skin too.

    void TakeNote() {
        for (std::size_t i = 0; i < kLevelKeys.size(); ++i) levels[i] = Preferences::GetInt(kLevelKeys[i]);
        const std::uint64_t unlocked = UnlockedSkins();
        skinsEarned += std::popcount(unlocked & ~skins.exchange(unlocked));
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

    /// Taps the win screen away, and takes the chest's skin if it is offered.
    void LeaveTheWin() {
        Wait(1);
        Tap("Continue");
        Wait(1);
        if (std::ranges::count(Buttons(), "GetSkin") == 0) return;
        Tap("GetSkin");
        Wait(5);
        Tap("CloseAd");
        Wait(1);
        Tap("Continue");  // The shop opens, and the ball wears the skin.
        Wait(1);
        Tap("CloseShop");
        Wait(1);
    }

    [[noreturn]] void PlayUntilKilled(int seed, Witness& witness) {
        options.device.adFailures = 0.3f;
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
        for (std::size_t i = 0; i < kLevelKeys.size(); ++i) {
            ASSERT_GE(Preferences::GetInt(kLevelKeys[i]), witness.levels[i]) << kLevelKeys[i];
        }
        ASSERT_EQ(NamesOfSkins(witness.skins & ~UnlockedSkins()), "") << "Skins lost";
        ASSERT_THAT(Preferences::GetInt("CoinAmount"),
                    testing::AnyOf(witness.coins.load(), witness.latestCoins.load()));
        witness.TakeNote();
        Quit();
    }
    EXPECT_GT(witness.levels[0], 0);
    EXPECT_GT(witness.skinsEarned, 1) << "The default skin and more";
    munmap(memory, sizeof(Witness));
}

TEST_F(EnduranceTest, ADamagedKeyCostsNoOther) {
    // Progress in each mode, and skins that were won, bought and worn.
    options.device.europe = true;
    Start();
    RandomPlayer player(*this, 1);
    for (int level = 0; level < 11; ++level) player.WinALevel();
    for (const char* mode : {"CatchTheStar", "Booster", "Classic"}) {
        LeaveTheWin();
        Tap("Modes");
        Tap(mode);
        player.WinALevel();
    }
    LeaveTheWin();
    Tap("Shop");
    Tap("BuySkin");
    Wait(6);
    Tap("CloseShop");
    Quit();
    Query("CREATE TABLE sound AS SELECT * FROM preferences");
    const std::vector<std::string> keys = Query("SELECT key FROM sound");
    ASSERT_THAT(keys, testing::IsSupersetOf({"CoinAmount", "Booster_LevelIndex", "SkinPricesIndex",
                                             "DravixShopSelectedItem-main", "consent_key_cache", "LastLogInDate"}));

    const std::string worn =
        Query("SELECT json_extract(value, '$.data[0].value') FROM sound WHERE key = 'DravixShopSelectedItem-main'")[0];
    ASSERT_NE(worn, "classic");

    const auto playOn = [&](const std::string& key, const std::string& damage) {
        Query(
            "DELETE FROM preferences; INSERT INTO preferences SELECT * FROM sound;"
            "UPDATE preferences SET value = " +
            damage + " WHERE key = '" + key + "'");
        Start();
        EXPECT_NO_THROW(player.WinALevel());
        Quit();
    };
    // What a level played on the sound save leaves as it was, it must leave so on a damaged one, apart from the
    // dates of the records. A count may go up, for what the damage made happen again (such as a question of consent),
    // and the analytics' records follow whichever level was played.
    const auto data = [](const char* table) {
        return fmt::format("iif(json_valid({0}.value), json_extract({0}.value, '$.data'), {0}.value)", table);
    };
    playOn("", "value");
    Query(
        fmt::format("CREATE TABLE lasting AS SELECT key, old.value FROM sound AS old JOIN preferences AS new "
                    "USING (key) WHERE {} IS {} AND key NOT IN ('HC_GAME_EVENTS_CACHEKEY', 'ADS_EVENTS_DATA', "
                    "'COMMON_EVENTS_CACHEKEY', 'CommonTelvantiDataStore')",
                    data("new"), data("old")));
    const std::string lost = fmt::format(
        "SELECT key FROM lasting AS old LEFT JOIN preferences AS new USING (key) WHERE new.value IS NULL OR "
        "iif(typeof(old.value) = 'integer', typeof(new.value) <> 'integer' OR new.value < old.value, {} IS NOT {})",
        data("new"), data("old"));
    ASSERT_THAT(Query("SELECT key FROM lasting"), testing::IsSupersetOf({"SkinPricesIndex", "Booster_LevelIndex"}));

    const std::vector<std::string> damages{"'{\"data\":[}' || x'ff00'", "iif(typeof(value) = 'text', 7, '7')", "-5",
                                           "2147483647", "1e300"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        for (int round = 0; round < ShortOrLong(1, std::ssize(damages)); ++round) {
            const std::string& damage = damages[(i + round) % damages.size()];
            SCOPED_TRACE(keys[i] + " = " + damage);
            playOn(keys[i], damage);
            TakeErrors();  // It may well say that something was damaged.
            EXPECT_THAT(Query("SELECT key FROM sound EXCEPT SELECT key FROM preferences"),
                        testing::IsSubsetOf({keys[i]}));
            // A skin that has lost its flag can no longer be worn.
            std::vector<std::string> mayChange{keys[i]};
            if (keys[i] == "DravixShopItemUnlocked-" + worn) mayChange.emplace_back("DravixShopSelectedItem-main");
            EXPECT_THAT(Query(lost), testing::IsSubsetOf(mayChange));
        }
    }
}

}  // namespace
}  // namespace Testing
