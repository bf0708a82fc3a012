/*
 * Checks the cache that keeps JSON and records in memory and writes them to the preferences. An
 * entry is stored as an envelope with its data, its lifetime and its date, and a second stored
 * entry lists the keys that a logout removes. The tests read the raw text through GetString and
 * HasKey and the cached view through DataCache, since the two can differ. Restart, RestartHard and
 * ClearLists are used to make the cache read from the store again.
 */
#include "shell/services/cache/data_cache.h"

#include <thread>

#include "engine/storage/preferences.h"
#include "shell/core/log/console_tag_enabler_object.h"
#include "shell/core/log/shell_log.h"
#include "support/services_test.h"

namespace {

using namespace Dravix::Shell;
using namespace Dravix::Shell::DataCache;
using Engine::Preferences::GetString;
using Engine::Preferences::HasKey;
using Engine::Preferences::SetString;
using testing::Contains;
using testing::StartsWith;

struct Score final : JSONBasedClass {
    int points = 0;
    std::string id;

    void Init(const JSONObject& json) override {
        // Lets a test make a record fail while it is being read.
        if (json.Has("poison")) throw std::runtime_error("poisoned");
        points = json["points"].ToInt();
    }
    // Records in a map are given their key here, which is how ann ends up in id.
    void Init(const JSONObject& json, const std::string& key) override {
        id = key;
        Init(json);
    }
    JSONObject ToJSON() const override { return {{"points", points}}; }
};

std::shared_ptr<Score> ScoreOf(int points) {
    return JSONExtensions::ConvertInto<Score>({{"points", points}});
}

class DataCacheTest : public Testing::ServicesTest {};

TEST_F(DataCacheTest, StoresAnEnvelopeAtOnceAndListsTheKeyOnce) {
    CacheValue("k", 4);
    CacheValue("k", 5);
    CacheValue("blank", "", {.keepOnLogout = true});
    RestartHard();
    EXPECT_EQ(GetString("k"), R"({"data":[{"value":5}],"lifetime":-1,"date":1748779200000})");
    // k was written twice and is listed once. blank is kept on logout and so is not listed.
    EXPECT_EQ(GetString("key_for_keys"), R"(["k"])");
    EXPECT_EQ(GetValue("k", 9).ToInt(), 5);
    EXPECT_EQ(GetValue("missing", 9).ToInt(), 9);
    EXPECT_TRUE(GetValue("blank", 9) == nullptr);
}

TEST_F(DataCacheTest, OtherEnvironmentsPrefixAllButTheSharedKeys) {
    for (const char* key : {"k", "SYMBOLS", "WORKSPACE_SETTINGS"})
        CacheValue(key, 1, {.environment = ENVIRONMENT::LOCAL});
    // The list of keys takes the prefix as well, so what LOCAL stores is listed apart.
    for (const char* key : {"LOCAL_k", "SYMBOLS", "WORKSPACE_SETTINGS", "LOCAL_key_for_keys"}) EXPECT_TRUE(HasKey(key));
    EXPECT_FALSE(HasDataKey("k"));
    RemoveOne("k");
    EXPECT_EQ(GetValue("k").ToInt(), 1) << "a key that the store lacks is left alone in memory too";
    RemoveOne("k", ENVIRONMENT::LOCAL);
    EXPECT_FALSE(HasKey("LOCAL_k"));
}

TEST_F(DataCacheTest, EntryExpiresAfterItsWholeLifetimeAndStaysStored) {
    CacheValue("short", 1, {.time = 2, .timeUnit = TIME_UNIT::Seconds});
    CacheValue("month", 1, {.time = 1, .timeUnit = TIME_UNIT::Months});
    // A lifetime of 0 has run out at once, unlike the -1 of an entry stored without a time.
    CacheValue("never", 1, {.time = 0});
    EXPECT_TRUE(GetValue("never") == nullptr);
    runtime->PassTime(1.75);
    EXPECT_EQ(GetValue("short").ToInt(), 1);
    // 1.75 and 0.25 add up to exactly 2 seconds, and at that moment the entry has already expired.
    runtime->PassTime(0.25);
    EXPECT_TRUE(GetValue("short") == nullptr);
    // Expiry hides the value from GetValue but deletes nothing: the envelope keeps its data and
    // its date of 2000 milliseconds ago.
    EXPECT_EQ(GetCachedData("short")->GetJSONArray().Count(), 1);
    JSONNode data;
    EXPECT_TRUE(GetCachedData("month")->IsValid(data) && data.Count() == 1);
    EXPECT_TRUE(!GetCachedData("short")->IsValid(data) && data == nullptr);
    EXPECT_EQ(GetCachedData("short")->Date(), GetTimeStamp() - 2000);

    Restart();
    EXPECT_TRUE(HasDataKey("short"));
    // With the 2 seconds from before, this comes to 30 days less one second. The next second
    // completes 30 days, which is what a month lasts here.
    runtime->PassTime(30 * 86400 - 3);
    EXPECT_EQ(GetValue("month").ToInt(), 1);
    runtime->PassTime(1);
    EXPECT_TRUE(GetValue("month") == nullptr);
}

TEST_F(DataCacheTest, RecordsAreSharedLiveObjects) {
    CacheList("scores", RecordList<Score>{ScoreOf(1), ScoreOf(2)});
    CacheDictionary("byName", RecordMap<Score>{{"ann", ScoreOf(3)}, {"nobody", nullptr}});
    CacheListedDictionary("byTeam", RecordListMap<Score>{{"red", {ScoreOf(4), ScoreOf(5)}}});
    Restart();

    const auto first = GetOne<Score>("scores");
    EXPECT_EQ(first, GetOne<Score>("scores"));
    EXPECT_EQ(first, GetList<Score>("scores")->front());
    first->points = 7;
    // This takes an element from the returned array and not from the cache. The next read builds
    // the array from the live records, so it has both elements and the new 7.
    GetJSONArray("scores").Remove(0);
    EXPECT_EQ(GetJSONArray("scores").ToString(), R"([{"points":7},{"points":2}])");

    // The null record under nobody is left out.
    EXPECT_EQ(GetDictionary<Score>("byName")->size(), 1u);
    EXPECT_EQ(GetDictionary<Score>("byName")->at("ann")->id, "ann");
    EXPECT_EQ(GetListedDictionary<Score>("byTeam")->at("red").at(1)->points, 5);
    EXPECT_FALSE(GetDictionary<Score>("missing"));

    ClearLists();
    EXPECT_EQ(GetOne<Score>("scores")->points, 1) << "a change is stored only by a write";
    CacheList("scores", std::optional<RecordList<Score>>());
    EXPECT_FALSE(HasDataKey("scores"));
}

TEST_F(DataCacheTest, OddStoredTextsCostNoOtherRecord) {
    struct Case {
        const char* stored;
        const char* read;  // Null: it reads as none.
        // Whether the key is still in the store after it has been read.
        bool stays;
    };
    // An object as data reads as a list of one, and a text that holds JSON is parsed. Of the two
    // texts that are cut off, the one cut after its data is removed, while the one cut inside it
    // stays and reads as none.
    const Case cases[] = {
        {R"({"data":{"a":1},"lifetime":-1})", R"([{"a":1}])", true},
        {R"({"data":"[1,2]","lifetime":-1})", "[1,2]", true},
        {R"({"lifetime":-1})", nullptr, true},
        {R"({"data":7,"lifetime":-1})", nullptr, true},
        {R"({"data":[{"value":5}],"life)", nullptr, false},
        {R"({"data":[{"value":5)", nullptr, true},
        {"[1,2]", nullptr, false},
        {"no JSON at all", nullptr, false},
        {"", nullptr, true},
    };
    ShellLog::consoleTagEnablerObject().EnableTag(LogSource::Shell, true);
    CacheValue("neighbour", 3);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored);
        SetString("odd", test.stored);
        // The text was put straight into the store, so what memory holds for the key has to go
        // first. Taking the infos then leaves just this case's lines to count.
        ClearLists();
        TakeInfos();
        const JSONArray array = GetJSONArray("odd");
        EXPECT_EQ(array.Value(), test.read ? test.read : "");
        EXPECT_EQ(HasKey("odd"), test.stays);
        EXPECT_THAT(TakeInfos(), Contains(StartsWith("[shell]: Error : ")).Times(test.stays ? 0 : 1));
        EXPECT_EQ(GetValue("neighbour").ToInt(), 3);
    }

    SetString("poisoned", R"({"data":[{"poison":1}],"lifetime":-1})");
    // The exception from Init does not reach the caller, who gets null instead.
    EXPECT_EQ(GetOne<Score>("poisoned"), nullptr);
}

TEST_F(DataCacheTest, LogOutRemovesTheListedKeysOfEarlierRunsToo) {
    // The list of keys starts out unreadable. It must be begun anew, or old and new would not be
    // found at logout.
    SetString("key_for_keys", R"(["cut sho)");
    CacheValue("old", 1);
    CacheValue("kept", 1, {.keepOnLogout = true});
    Restart();
    CacheValue("new", 1);
    RemoveAll();
    EXPECT_FALSE(HasDataKey("old") || HasDataKey("new"));
    EXPECT_EQ(GetValue("kept").ToInt(), 1);
    EXPECT_EQ(GetString("key_for_keys"), "[]");
}

TEST_F(DataCacheTest, OtherThreadsAreSeenAtOnceAndStoredInTheNextUpdate) {
    CacheValue("removed", 1);
    CacheValue("rewritten", 1);
    {
        std::vector<std::jthread> threads;
        for (int number = 0; number < 4; ++number) {
            // The threads write different keys, and each must read its own value back at once.
            threads.emplace_back([number] {
                for (int i = 0; i < 200; ++i) {
                    const std::string key = fmt::format("{}_{}", number, i);
                    CacheValue(key, i, {.keepOnLogout = true});
                    EXPECT_EQ(GetValue(key).ToInt(), i);
                }
                RemoveOne("removed");
                RemoveOne("rewritten");
            });
        }
    }
    // The threads were joined at the end of the block, but no frame has run since, so their writes
    // are still in memory alone.
    EXPECT_FALSE(HasKey("3_199"));
    EXPECT_TRUE(GetValue("removed") == nullptr);
    // The removal from the threads is still waiting to be stored. This later write must win over
    // it when the next frame runs.
    CacheValue("rewritten", 2);

    RunFrames();
    RestartHard();
    EXPECT_EQ(GetValue("3_199").ToInt(), 199);
    EXPECT_FALSE(HasDataKey("removed"));
    EXPECT_EQ(GetValue("rewritten").ToInt(), 2);
}

}  // namespace
