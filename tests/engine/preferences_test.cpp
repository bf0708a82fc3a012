#include "engine/storage/preferences.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/app.h"
#include "engine/core/per_run.h"
#include "engine/storage/preferences_file.h"
#include "support/engine_test.h"

namespace {

using namespace Engine;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::StartsWith;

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

    std::set<std::string> FileNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    /// A run that stores the level and is killed, and so leaves its write in the log beside the file.
    static void StoreAndGetKilled(int level) {
        const auto storeAndDie = [level] {
            Preferences::SetInt("level", level);
            Preferences::Flush();
            std::raise(SIGKILL);
        };
        EXPECT_EXIT(storeAndDie(), testing::KilledBySignal(SIGKILL), "");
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

/// Makes SQLite meet a save that it cannot write, until it goes: as in a read-only folder, every open for writing is
/// refused, or as on a full disk, every write fails. On a full disk of small blocks, the writes that make the log's
/// index pass, but its pages have no block behind them: a store into one would be a SIGBUS. SQLite's own handling of
/// it runs unchanged. With `OwnerNotRoot`, SQLite meets file modes as a player who is not root does, while the tests
/// run as root, whom modes do not stop.
class UnwritableSave {
public:
    enum class Cause { ReadOnly, FullDisk, FullDiskOfSmallBlocks, OwnerNotRoot };

    explicit UnwritableSave(Cause cause) {
        if (cause == Cause::ReadOnly) {
            Replace("open", &OpenForReading);
            Replace("unlink", &Fail<EACCES, int, const char*>);
        } else if (cause == Cause::OwnerNotRoot) {
            Replace("open", &OpenAsOwner);
        } else if (cause == Cause::FullDiskOfSmallBlocks) {
            Replace("mmap", &MapWithNoBlocks);
        } else {
            Replace("write", &Fail<ENOSPC, ssize_t, int, const void*, size_t>);
            Replace("pwrite", &Fail<ENOSPC, ssize_t, int, const void*, size_t, off_t>);
            Replace("pwrite64", &Fail<ENOSPC, ssize_t, int, const void*, size_t, off_t>);
        }
    }

    ~UnwritableSave() { _vfs->xSetSystemCall(_vfs, nullptr, nullptr); }

    UnwritableSave(const UnwritableSave&) = delete;
    UnwritableSave& operator=(const UnwritableSave&) = delete;

private:
    template <int error, typename Result, typename... Arguments>
    static Result Fail(Arguments... /*unused*/) {
        errno = error;
        return -1;
    }

    static int OpenForReading(const char* path, int flags, int mode) {
        if ((flags & O_ACCMODE) != O_RDONLY || (flags & O_CREAT) != 0) return Fail<EACCES, int>();
        return open(path, flags, mode);
    }

    /// As the kernel does for an owner who is not root: a file whose mode lacks the owner's write bit is not opened
    /// for writing, but one that the open itself makes is, whatever its mode.
    static int OpenAsOwner(const char* path, int flags, int mode) {
        struct stat status {};
        const bool forWriting = (flags & O_ACCMODE) != O_RDONLY;
        if (forWriting && stat(path, &status) == 0 && (status.st_mode & S_IWUSR) == 0) return Fail<EACCES, int>();
        return open(path, flags, mode);
    }

    /// Memory of a file whose end comes before the mapping's start, as a hole on a full disk: the kernel has no page
    /// to give for it.
    static void* MapWithNoBlocks(void* address, size_t bytes, int protection, int flags, int /*file*/, off_t /*at*/) {
        const int empty = memfd_create("no blocks", 0);
        void* memory = mmap(address, bytes, protection, flags, empty, 0);
        close(empty);
        return memory;
    }

    template <typename Function>
    void Replace(const char* name, Function* function) const {
        const auto call = reinterpret_cast<sqlite3_syscall_ptr>(function);
        EXPECT_EQ(_vfs->xSetSystemCall(_vfs, name, call), SQLITE_OK) << name;
    }

    sqlite3_vfs* _vfs = sqlite3_vfs_find(nullptr);
};

TEST_F(PreferencesTest, SaveThatWasReadOnlyStoresTheNextWinOnceItCanBeWrittenAgain) {
    const std::filesystem::path path = dataFolder.Path() / "preferences.db";
    Preferences::SetInt("level", 4);
    Restart();
    const UnwritableSave player(UnwritableSave::Cause::OwnerNotRoot);
    const std::set<std::string> found = FileNames();
    std::filesystem::permissions(path, static_cast<std::filesystem::perms>(0444));
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("will not be saved")));
    Restart();
    EXPECT_EQ(FileNames(), found);
    std::filesystem::permissions(path, static_cast<std::filesystem::perms>(0644));
    Preferences::SetInt("level", 5);
    RunFrames();
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 5);
}

TEST_F(PreferencesTest, SaveThatAnEarlierReadOnlyRunLeftUnwritableBesideItStoresAgain) {
    // A run that could only read the file left the log and its index with the file's mode of then, and once the
    // file could be written, every write failed.
    const std::filesystem::path path = dataFolder.Path() / "preferences.db";
    Preferences::SetInt("level", 4);
    Restart();
    const UnwritableSave player(UnwritableSave::Cause::OwnerNotRoot);
    std::filesystem::permissions(path, static_cast<std::filesystem::perms>(0444));
    Execute("SELECT count(*) FROM preferences");
    std::filesystem::permissions(path, static_cast<std::filesystem::perms>(0644));
    ASSERT_EQ(std::filesystem::status(path.string() + "-shm").permissions(), static_cast<std::filesystem::perms>(0444));

    Preferences::SetInt("level", 5);
    RunFrames();
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 5);
}

TEST_F(PreferencesTest, DamagedFileThatCannotBeWrittenIsMovedAsideToo) {
    const UnwritableSave player(UnwritableSave::Cause::OwnerNotRoot);
    dataFolder.Write("preferences.db", "this is no database");
    std::filesystem::permissions(dataFolder.Path() / "preferences.db", static_cast<std::filesystem::perms>(0444));
    Preferences::SetInt("coins", 3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is damaged")));
    EXPECT_EQ(FirstLineOf("preferences.db.damaged"), "this is no database");
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
}

TEST_F(PreferencesTest, FileThatCannotBeWrittenIsReadInAFolderOfAnyName) {
    const std::filesystem::path path = dataFolder.Path() / "50% done? #2 \xC3\xA9t\xC3\xA9" / "preferences.db";
    PreferencesFile(path).Write({"coins"}, {{"coins", 3}});
    const UnwritableSave save(UnwritableSave::Cause::ReadOnly);
    EXPECT_THAT(PreferencesFile::ReadOnly(path).values, ElementsAre(Pair("coins", Preferences::Value(3))));
}

struct Unwritable {
    const char* name;
    UnwritableSave::Cause cause;
    bool afterAKill;            ///< The last run was killed, and so left its last write in the log beside the file.
    bool withoutIndex = false;  ///< The log's shared index is missing, as in a copy that left it out.
};

void PrintTo(const Unwritable& save, std::ostream* out) {
    *out << save.name;
}

class UnwritableSaveTest : public PreferencesTest, public testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableSaveTest, RunGoesOnFromWhatItHoldsAndSavesNothing) {
    Preferences::SetInt("level", 4);
    Preferences::SetString("skin", "gold");
    Restart();
    if (GetParam().afterAKill) StoreAndGetKilled(5);
    if (GetParam().withoutIndex) std::filesystem::remove(dataFolder.Path() / "preferences.db-shm");
    const int level = GetParam().afterAKill ? 5 : 4;
    const int shown = GetParam().withoutIndex ? 4 : level;  // Without its index, the log is not read.
    {
        const UnwritableSave save(GetParam().cause);
        EXPECT_EQ(Preferences::GetInt("level"), shown);
        EXPECT_EQ(Preferences::GetString("skin"), "gold");
        using Line = testing::Matcher<const std::string&>;
        const Line missing = HasSubstr("the last changes may be missing");
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("will not be saved"),
                                                    GetParam().withoutIndex ? missing : Line(Not(missing)))));
        Preferences::SetInt("level", 9);
        RunFrames(2);
        EXPECT_EQ(Preferences::GetInt("level"), 9);
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), level);
    EXPECT_EQ(Preferences::GetString("skin"), "gold");
}

INSTANTIATE_TEST_SUITE_P(
    Saves, UnwritableSaveTest,
    testing::Values(Unwritable{"ReadOnlyFolder", UnwritableSave::Cause::ReadOnly, false},
                    Unwritable{"ReadOnlyFolderAfterAKill", UnwritableSave::Cause::ReadOnly, true},
                    Unwritable{"ReadOnlyFolderWithoutIndex", UnwritableSave::Cause::ReadOnly, true, true},
                    Unwritable{"FullDisk", UnwritableSave::Cause::FullDisk, false},
                    Unwritable{"FullDiskAfterAKill", UnwritableSave::Cause::FullDisk, true},
                    Unwritable{"FullDiskOfSmallBlocks", UnwritableSave::Cause::FullDiskOfSmallBlocks, false},
                    Unwritable{"FullDiskOfSmallBlocksAfterAKill", UnwritableSave::Cause::FullDiskOfSmallBlocks, true}),
    [](const testing::TestParamInfo<Unwritable>& info) { return std::string(info.param.name); });

/// Runs a program and waits for it: true when it ends with 0.
bool Run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// A volume of 1 KiB blocks, as `mkfs.ext4` makes on a disk of less than 512 MiB, mounted on a folder while this
/// lives.
class SmallBlockVolume {
public:
    SmallBlockVolume() = default;
    SmallBlockVolume(const SmallBlockVolume&) = delete;
    SmallBlockVolume& operator=(const SmallBlockVolume&) = delete;

    /// The volume is detached even while in use, and its loop device is freed once it is no longer.
    ~SmallBlockVolume() {
        if (_folder) umount2(_folder->c_str(), MNT_DETACH);
    }

    /// Why it could not be mounted on the folder, or nothing once it is.
    std::optional<std::string> Mount(const std::filesystem::path& folder) {
        if (geteuid() != 0) return "only root may mount a volume";
        const std::filesystem::path image = _imageFolder.Path() / "volume.img";
        std::ofstream(image).close();
        std::filesystem::resize_file(image, std::uintmax_t{8} << 20);
        if (!Run({"mkfs.ext4", "-q", "-b", "1024", image.string()})) return "mkfs.ext4 could not make a volume";
        if (!Run({"mount", "-o", "loop", image.string(), folder.string()})) {
            return "this machine does not let root mount a loop device";
        }
        _folder = folder;
        return std::nullopt;
    }

    /// Fills the volume but for that many bytes, which only root may then use.
    void LeaveFree(off_t bytes) const {
        const int file = open((*_folder / kFilling).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(file, 0);
        const std::vector<char> block(1024);
        off_t size = 0;
        for (ssize_t written = 0; (written = write(file, block.data(), block.size())) > 0;) size += written;
        fsync(file);
        EXPECT_EQ(ftruncate(file, std::max<off_t>(size - bytes, 0)), 0);
        fsync(file);
        close(file);
    }

    void Empty() const { std::filesystem::remove(*_folder / kFilling); }

private:
    static constexpr const char* kFilling = "filling";

    Testing::TemporaryFolder _imageFolder;
    std::optional<std::filesystem::path> _folder;
};

class SmallBlockDiskTest : public PreferencesTest, public testing::WithParamInterface<bool> {
protected:
    SmallBlockVolume volume;  ///< On the data folder, and detached once the run has closed the save.
};

TEST_P(SmallBlockDiskTest, FullDiskShowsTheSaveAndLosesNothing) {
    // The tests run as root, who may mount a loop device; where that is refused, the line says why.
    const std::optional<std::string> refused = volume.Mount(dataFolder.Path());
    ASSERT_FALSE(refused.has_value()) << refused.value_or("");
    const bool afterAKill = GetParam();
    Preferences::SetInt("level", 4);
    Restart();
    if (afterAKill) {
        StoreAndGetKilled(5);
        // The next start empties the index that the killed run left, which frees its blocks. Emptied now, they are
        // not counted in the room that is left.
        std::filesystem::resize_file(dataFolder.Path() / "preferences.db-shm", 0);
    }
    const int level = afterAKill ? 5 : 4;
    // Room for the bytes that grow the index and for the log, but not for all the blocks of the index.
    volume.LeaveFree(30 << 10);
    // What a player would see, told at the end of the run: a SIGBUS ends it before.
    const auto startOnTheFullDisk = [&] {
        std::cerr << "level " << Preferences::GetInt("level") << "\n";
        Preferences::SetString("history", std::string(6000, 'x'));  // More than a page.
        RunFrames(2);
        for (const std::string& line : TakeErrors()) std::cerr << line << "\n";
        std::_Exit(0);
    };
    EXPECT_EXIT(startOnTheFullDisk(), testing::ExitedWithCode(0),
                AllOf(StartsWith(fmt::format("level {}\n", level)), HasSubstr("disk is full")));
    volume.Empty();
    EXPECT_EQ(Preferences::GetInt("level"), level);
    Preferences::SetInt("level", 6);
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 6);
}

INSTANTIATE_TEST_SUITE_P(Saves, SmallBlockDiskTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "AfterAKill" : "AfterAQuit";
                         });

}  // namespace
