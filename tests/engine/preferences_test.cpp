#include "engine/storage/preferences.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <limits>

#include <sqlite3.h>

#include "engine/core/app.h"
#include "engine/core/per_run.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public Testing::EngineTest {
protected:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    /// Runs SQL on the file as another program would. The connection stays open while the result lives.
    Connection Execute(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open((dataFolder.Path() / "preferences.db").c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        return {database, sqlite3_close};
    }

    std::string FirstLineOf(const char* name) const {
        std::string line;
        std::getline(std::ifstream(dataFolder.Path() / name), line);
        return line;
    }
};

TEST_F(PreferencesTest, SecondRunSeesThePreferencesAndNothingElse) {
    struct Counter {
        int value = 0;
    };
    const std::string odd = "'); DROP TABLE preferences; --\0\xff"s;
    PerRun<Counter>().value = 7;
    App::SetTargetFrameRate(30);
    Preferences::SetInt("lowest", std::numeric_limits<int>::min());
    Preferences::SetString("digits", "007");
    Preferences::SetString("empty", "");
    Preferences::SetString(odd, odd);
    Preferences::SetInt("deleted", 1);
    RunFrames(3);
    Preferences::DeleteKey("deleted");

    Restart();
    EXPECT_EQ(Preferences::GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    EXPECT_EQ(Preferences::GetString("empty", "default"), "");
    EXPECT_EQ(Preferences::GetString(odd), odd);
    EXPECT_FALSE(Preferences::HasKey("deleted"));
    EXPECT_EQ(PerRun<Counter>().value, 0);
    EXPECT_EQ(App::TargetFrameRate(), 60);
    EXPECT_EQ(Time::Frame(), 0u);
}

TEST_F(PreferencesTest, OnlyCommittedWritesSurviveAHardEnd) {
    const std::function<void()> commits[] = {[&] { RunFrames(); }, [&] { runtime->SetFocus(false); },
                                             Preferences::Flush};
    for (int value = 0; const auto& commit : commits) {
        Preferences::SetInt("coins", ++value);
        commit();
        Preferences::SetInt("coins", -1);
        RestartHard();
        EXPECT_EQ(Preferences::GetInt("coins"), value);
    }
}

TEST_F(PreferencesTest, OnlyAnOrderlyEndStoresWhatDyingComponentsWrite) {
    struct Saver final : Component {
        void OnDestroy() override {
            Preferences::SetInt("farewell", 1);
            Preferences::Flush();
        }
    };
    SceneObject::Create("Saver").AddComponent<Saver>();
    RestartHard();
    EXPECT_FALSE(Preferences::HasKey("farewell"));
    SceneObject::Create("Saver").AddComponent<Saver>();
    Restart();
    EXPECT_TRUE(Preferences::HasKey("farewell"));
}

TEST_F(PreferencesTest, WriteSurvivesAKilledProcess) {
    const auto writeAndDie = [&] {
        Preferences::SetInt("coins", 12);
        RunFrames();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Preferences::GetInt("coins"), 12);
}

TEST_F(PreferencesTest, WrongTypeOrRangeReadsAsTheDefault) {
    Preferences::SetInt("number", 5);
    Restart();
    Execute("INSERT INTO preferences VALUES('huge', 4294967297), ('real', 1.5), ('null', NULL), ('text', '3')");
    for (const char* key : {"huge", "real", "null", "text"}) EXPECT_EQ(Preferences::GetInt(key, -1), -1) << key;
    EXPECT_EQ(Preferences::GetString("number", "none"), "none");
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndNeverOverwritten) {
    dataFolder.Write("preferences.db.damaged", "an earlier one");
    dataFolder.Write("preferences.db", "this is no database");
    Preferences::SetInt("coins", 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged")));
    EXPECT_EQ(FirstLineOf("preferences.db.damaged"), "an earlier one");
    EXPECT_EQ(FirstLineOf("preferences.db.damaged2"), "this is no database");
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
}

TEST_F(PreferencesTest, RunsFromMemoryWhenTheFolderCannotBeWritten) {
    std::filesystem::remove(dataFolder.Path());
    std::ofstream(dataFolder.Path()) << "a file where the folder should be";
    Log::Stream().Add([] { Preferences::SetInt("heard", 1); });
    Preferences::SetInt("coins", 3);
    RunFrames(2);
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("will not be saved")));
}

TEST_F(PreferencesTest, WriteThatFailedIsStoredWithTheNextOne) {
    Preferences::SetInt("coins", 3);
    Connection otherWriter = Execute("BEGIN IMMEDIATE");
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be stored")));
    otherWriter.reset();
    Preferences::SetInt("level", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
}

}  // namespace
