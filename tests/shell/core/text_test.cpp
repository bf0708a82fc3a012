/*
 * Checks the text side of the shell: encryption with a passphrase, template replacement, JSON kept
 * as static data, and parsing of numbers, flags and enums. The encryption tests share the
 * passphrase in the EncryptionSettings singleton, so it has to be set before Encrypt or Decrypt is
 * called. The other tests put text in and compare the result, the log lines or the exception.
 */
#include <fstream>
#include <regex>

#include "engine/crypto/bytes.h"
#include "shell/core/json/json.h"
#include "shell/core/log/console_tag_enabler_object.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/register_types.h"
#include "shell/core/singletons/shell_static_data.h"
#include "shell/core/text/dravix_encryption.h"
#include "shell/core/text/string_extensions.h"
#include "shell/core/text/text_templates.h"
#include "support/engine_test.h"

namespace Dravix::Shell {
namespace {

using DravixEncryption::Decrypt;
using DravixEncryption::Encrypt;
using Engine::CryptoError;
using StringExtensions::Parse;
using StringExtensions::TryParse;
using testing::ElementsAre;

class TextTest : public Testing::EngineTest {
    void Configure() override { RegisterCoreTypes(); }
};

TEST_F(TextTest, DecryptsWhatAnotherImplementationEnciphered) {
    std::ifstream rows(Testing::TestData("cipher_vectors.tsv"));
    std::string passPhrase, plain, cipher;
    // The first line is read and passed over, so the count of 4 at the end covers the rows after
    // it.
    std::getline(rows, plain);
    int count = 0;
    for (; std::getline(rows, passPhrase, '\t') && std::getline(rows, plain, '\t') && std::getline(rows, cipher);
         ++count) {
        EncryptionSettings::Instance().passPhrase = passPhrase;
        EXPECT_EQ(Decrypt(cipher), plain);
        // A cipher text cut short, down to nothing at all, must throw rather than give back part
        // of the plain text.
        for (std::size_t length : {0, 3, 64, 88, 124}) EXPECT_THROW(Decrypt(cipher.substr(0, length)), CryptoError);
        EncryptionSettings::Instance().passPhrase = "another passphrase";
        EXPECT_THROW(Decrypt(cipher), CryptoError);
    }
    EXPECT_EQ(count, 4);
}

TEST_F(TextTest, EncryptsAfreshUnderTheBuildsPassphrase) {
    WriteContent("resources/EncryptionSettings.yaml", "EncryptionSettings: {passPhrase: only for this test}");
    // Encrypting one text twice gives different results, so the output can't be compared with a
    // fixed string, only decrypted again.
    EXPECT_NE(Encrypt("birdie"), Encrypt("birdie"));
    EXPECT_EQ(Decrypt(Encrypt("birdie ⛳")), "birdie ⛳");
    EXPECT_EQ(Encrypt("").size(), 128);
}

TEST_F(TextTest, WithoutAPassphraseNothingIsEnciphered) {
    ShellLog::consoleTagEnablerObject().EnableTag(LogSource::Shell, true);
    EXPECT_THROW(Encrypt("birdie"), CryptoError);
    EXPECT_THAT(TakeInfos(), ElementsAre("[shell]: This build has no passphrase."));
}

TEST_F(TextTest, TemplatesTakeKeysAndValuesAsTheyStand) {
    // The dot in a.b stands for itself, so {{axb}} is left alone, and $1$& is inserted as it is
    // instead of being read as a group reference. A nullopt value removes its placeholder.
    EXPECT_EQ(TemplateString::replace("{{a.b}} {{axb}} {{a.b}}{{gone}}", {{"a.b", "$1$&"}, {"gone", std::nullopt}}),
              "$1$& {{axb}} $1$&");
    EXPECT_THAT(TakeInfos(), ElementsAre("replacement string {{a.b}}", "replacement string {{gone}}"));
    // Z is replaced before A, and once: {{Z}} becomes {{Z}}{{A}}, the new {{Z}} is not taken
    // again, and A then gives {{Z}}1.
    EXPECT_EQ(TemplateString::replace("{{Z}}", {{"Z", "{{Z}}{{A}}"}, {"A", "1"}}), "{{Z}}1");

    const auto percent = [](const std::string& key) { return "% *(" + key + ")%"; };
    // The custom pattern has a group that holds A, yet the value $1 still comes out literally.
    // {{A}} stays, since the custom pattern takes the place of the usual one.
    EXPECT_EQ(TemplateString::replace("%A% % A% {{A}}", {{"A", "$1"}}, percent), "$1 $1 {{A}}");
    // The key goes into a custom pattern unescaped, so "(" leaves a group open. That throws even
    // for an empty template.
    EXPECT_THROW(TemplateString::replace("", {{"(", ""}}, percent), std::regex_error);
}

TEST_F(TextTest, TemplateFilesAreWrittenOrFailAloud) {
    WriteContent("resources/Appfile.txt", "id {{ID}}");
    const auto output = dataFolder.Path() / "Appfile";
    EXPECT_EQ(TemplateFile::replace("Appfile.txt", output, {{"ID", "7"}}), "id 7");
    std::string written;
    std::getline(std::ifstream(output), written);
    EXPECT_EQ(written, "id 7");
    EXPECT_THROW(TemplateFile::replace("missing.txt", output, {}), std::runtime_error);
    EXPECT_THROW(TemplateFile::replace("Appfile.txt", output / "below a file", {}), std::runtime_error);
}

TEST_F(TextTest, StaticDataParsesAnewOnEachRead) {
    ShellStaticData& store = ShellStaticData::Instance();
    store.Set("words", R"({"en":"Play"})");
    store.Set("broken", "}");
    // The change is made to a freshly parsed object, so the next read still finds Play.
    store.GetJSON("words")["en"] = "changed";
    EXPECT_EQ(store.GetJSON("words")["en"].Value(), "Play");
    const JSONObject fallback;
    EXPECT_TRUE(store.GetJSON("missing", fallback) == fallback);
    EXPECT_THROW(store.GetJSON("broken"), JSONParseError);
}

TEST(StringParsing, TellsOverflowFromNonsense) {
    // A whole number that is too large or too small succeeds and is clamped to the limit of int.
    // Text that is no whole number fails and overwrites the 7 with 0.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {" +12 ", 12}, {"99999999999", INT32_MAX}, {"-99999999999", INT32_MIN}, {"1.5", {}}, {"+-1", {}}, {"", {}}};
    for (const auto& [text, expected] : cases) {
        int number = 7;
        EXPECT_EQ(TryParse(text, number), expected.has_value()) << text;
        EXPECT_EQ(number, expected.value_or(0)) << text;
    }
    // 1e50 lies beyond the range of float and throws, while 1e-50 is too small for it and quietly
    // becomes 0.
    EXPECT_THROW(Parse<float>("1e50"), std::overflow_error);
    EXPECT_EQ(Parse<float>("1e-50"), 0);
    EXPECT_EQ(Parse<double>("0.25"), 0.25);
    EXPECT_TRUE(Parse<bool>("True"));
    EXPECT_EQ(Parse<LogSource>("Shop"), LogSource::Shop);
    std::vector<int> unconvertible;
    EXPECT_FALSE(TryParse("1", unconvertible));
}

}  // namespace
}  // namespace Dravix::Shell
