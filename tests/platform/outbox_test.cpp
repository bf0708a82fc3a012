/*
 * Appends calls to the outbox file and reads it back, to check that it holds whole lines of JSON,
 * stays within its size and keeps the newest calls. Numbered calls show which ones survived and in
 * what order. Full disks are played in a child process with a limit on file size; the child writes
 * to the same data folder, so the parent then reads what it left and appends once more without the
 * limit.
 */
#include "platform/desktop/outbox.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "support/engine_test.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class OutboxTest : public Testing::EngineTest {
protected:
    std::filesystem::path File() const { return dataFolder.Path() / Outbox::kFileName; }

    std::string Text() const {
        std::ostringstream text;
        text << std::ifstream(File(), std::ios::binary).rdbuf();
        return text.str();
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream file(File());
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    /// Each line, read by a strict reader: one that does not parse fails the test.
    std::vector<nlohmann::json> Calls() const {
        std::vector<nlohmann::json> calls;
        for (const std::string& line : Lines()) {
            try {
                calls.push_back(nlohmann::json::parse(line));
            } catch (const nlohmann::json::parse_error& error) {
                ADD_FAILURE() << error.what() << " in the line " << line.substr(0, 100);
            }
        }
        return calls;
    }

    // Shows whether a write that failed left another file behind.
    std::set<std::filesystem::path> FilesInDataFolder() const {
        return {std::filesystem::directory_iterator(dataFolder.Path()), {}};
    }

    /// A call that says its number, with a text of about `length` bytes.
    static void AppendCall(int number, std::size_t length = 40) {
        // The length varies by up to 6 bytes, so the lines are not all of one size.
        Outbox::Append("amplitude", "event", {{"name", std::string(length + number % 7, 'x')}, {"number", number}});
    }

    /// Appends calls numbered from `first`, of texts of about `length` bytes, in a child process whose files cannot
    /// grow past `limit` bytes, as on a disk that fills: the write that passes the limit is cut short, and the later
    /// ones fail. The child must log one error.
    void AppendOnAFullDisk(rlim_t limit, int first, int count, std::size_t length) {
        const auto appendAndTell = [&] {
            // Left alone, this signal would end the child at the first write past the limit.
            // Ignored, it lets the write fail with an error that the outbox can handle.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit fileSize{limit, limit};
            setrlimit(RLIMIT_FSIZE, &fileSize);
            for (int number = first; number < first + count; ++number) AppendCall(number, length);
            const std::vector<std::string> errors = TakeErrors();
            for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
            std::fflush(stderr);
            // The exit code is the number of errors, which must be 1 however many writes fail.
            // _Exit need not flush streams, hence the flush before it, and it runs no exit
            // handlers in the child.
            std::_Exit(static_cast<int>(errors.size()));
        };
        EXPECT_EXIT(appendAndTell(), testing::ExitedWithCode(1), "could not be written to outbox.jsonl");
    }
};

TEST_F(OutboxTest, EachCallIsOneLineOfJsonWhateverItsTexts) {
    Outbox::Append("rating", "show");
    // The line break is escaped, so the call stays on one line, and the byte 0xff, which is not
    // valid UTF-8, becomes the replacement character.
    Outbox::Append("amplitude", "event",
                   {{"name", "a\n\"b\xff"}, {"parameters", Outbox::Members{{"level", 3}, {"won", true}, {"x", 0.5}}}});
    EXPECT_THAT(Lines(),
                ElementsAre(R"({"to":"rating","call":"show"})", R"({"to":"amplitude","call":"event","name":"a\n\"b�",)"
                                                                R"("parameters":{"level":3,"won":true,"x":0.5}})"));
}

TEST_F(OutboxTest, AFullFileKeepsItsNewestLinesWhole) {
    // About 3 MB in lines of 10 KB. A first line cut in its middle would fail the check of how
    // each line starts.
    for (int i = 0; i < 300; ++i) Outbox::Append("ads", "load", {{"text", std::string(10000, 'x')}, {"number", i}});
    EXPECT_LE(file_size(File()), Outbox::kMaxBytes);
    const std::vector<std::string> lines = Lines();
    ASSERT_GT(lines.size(), 40u);
    EXPECT_THAT(lines, testing::Each(testing::StartsWith(R"({"to":"ads")")));
    EXPECT_THAT(lines.back(), testing::EndsWith(":299}"));
}

TEST_F(OutboxTest, ACallLongerThanHalfTheFileStillKeepsItWithinItsSize) {
    // About 900 KB. Without its older half the file would still hold about 450 KB, and 600 KB more
    // may be too much, so dropping half once is not enough to rely on.
    for (int number = 0; number < 90; ++number) AppendCall(number, 10000);
    AppendCall(90, 600000);
    EXPECT_LE(file_size(File()), Outbox::kMaxBytes);
    EXPECT_EQ(Calls().back().at("number"), 90);

    // The text alone fills the whole size, so no dropping makes room: the call is refused, and the
    // file still ends with call 90.
    AppendCall(91, Outbox::kMaxBytes);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("more than the file may hold")));
    EXPECT_EQ(Calls().back().at("number"), 90);
}

TEST_F(OutboxTest, ADiskThatFillsLeavesOnlyWholeLines) {
    // A line takes about 120 bytes, so a dozen fit into 1500 and the next is cut short. Its
    // beginning must be gone before call 40 is written, or the two would run together into a line
    // that does not parse.
    AppendOnAFullDisk(1500, 0, 40, 60);
    AppendCall(40);  // Once there is room again.

    const std::vector<nlohmann::json> calls = Calls();
    ASSERT_GT(calls.size(), 3u);
    ASSERT_LT(calls.size(), 40u);
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) EXPECT_EQ(calls[i].at("number"), i);
    EXPECT_EQ(calls.back().at("number"), 40);
}

TEST_F(OutboxTest, DroppingTheOlderHalfOnAFullDiskLeavesTheFileAsItWas) {
    // A line of 10 KB cannot step over the last 15000 bytes, so the file ends up nearly full with
    // nothing dropped yet, and the next 20 KB must make it drop lines.
    int number = 0;
    while (!exists(File()) || file_size(File()) < Outbox::kMaxBytes - 15000) AppendCall(number++, 10000);
    const std::string before = Text();
    const std::set<std::filesystem::path> files = FilesInDataFolder();

    AppendOnAFullDisk(4096, number, 3, 20000);
    // Compared as a bool, so that a failure does not print both texts whole.
    EXPECT_TRUE(Text() == before) << "the file changed";
    EXPECT_EQ(FilesInDataFolder(), files);

    AppendCall(number, 20000);  // Once there is room again.
    EXPECT_LE(file_size(File()), Outbox::kMaxBytes);
    EXPECT_EQ(Calls().back().at("number"), number);
}

}  // namespace
}  // namespace Platform
