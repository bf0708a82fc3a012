#include "platform/desktop/outbox.h"

#include <fstream>

#include "support/engine_test.h"

namespace Platform {
namespace {

class OutboxTest : public Testing::EngineTest {
protected:
    std::filesystem::path File() const { return dataFolder.Path() / Outbox::kFileName; }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream file(File());
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(OutboxTest, EachCallIsOneLineOfJsonWhateverItsTexts) {
    Outbox::Append("rating", "show");
    Outbox::Append("amplitude", "event",
                   {{"name", "a\n\"b\xff"}, {"parameters", Outbox::Members{{"level", 3}, {"won", true}, {"x", 0.5}}}});
    EXPECT_THAT(Lines(), testing::ElementsAre(R"({"to":"rating","call":"show"})",
                                              R"({"to":"amplitude","call":"event","name":"a\n\"b�",)"
                                              R"("parameters":{"level":3,"won":true,"x":0.5}})"));
}

TEST_F(OutboxTest, AFullFileKeepsItsNewestLinesWhole) {
    for (int i = 0; i < 300; ++i) Outbox::Append("ads", "load", {{"text", std::string(10000, 'x')}, {"number", i}});
    EXPECT_LE(file_size(File()), Outbox::kMaxBytes);
    const std::vector<std::string> lines = Lines();
    ASSERT_GT(lines.size(), 40u);
    EXPECT_THAT(lines, testing::Each(testing::StartsWith(R"({"to":"ads")")));
    EXPECT_THAT(lines.back(), testing::EndsWith(":299}"));
}

}  // namespace
}  // namespace Platform
