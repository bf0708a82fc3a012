#include "engine/ui/text.h"
#include "shell/core/singletons/shell_static_data.h"
#include "shell/services/language/language_converter.h"
#include "shell/services/language/localized_text_behaviour.h"
#include "shell/services/language/localized_translate.h"
#include "support/loopback_server.h"
#include "support/services_test.h"

namespace {

using namespace Dravix::Shell;
using Platform::SystemLanguage;

class LanguageTest : public Testing::ServicesTest {
protected:
    static LocalizedTranslate& Load() {
        ShellStaticData::Instance().Set("words", R"({"menu":{"play":{"en":"Play","fr":"Jouer"}},"ok":{"en":"OK"},
            "stray":3,"a":{"b":{"c":{"en":"Deep"}}},"danke":{"de":"Danke"},"level":{"en":"Level {0}","fr":"Étape n°{0} é"}})");
        return *LocalizedTranslate::Init("", "words");
    }
};

TEST_F(LanguageTest, CodesFallBackToEnglish) {
    using enum SystemLanguage;
    for (const auto& [language, local, backend] :
         {std::tuple(French, "fr", "fr"), std::tuple(German, "de", "en"), std::tuple(ChineseSimplified, "en", "en")}) {
        device->language = language;
        EXPECT_EQ(LanguageConverter::GetSystemLanguageFormated(), local);
        EXPECT_EQ(LanguageConverter::GetSystemLanguageFormatedForBack(), backend);
    }
}

TEST_F(LanguageTest, WordsFallBackToEnglishAndThenToTheirKey) {
    EXPECT_EQ(LocalizedTranslate::Init("", ""), nullptr);
    EXPECT_THROW(LocalizedTranslate::GetLocalized("ok"), std::logic_error);
    LocalizedTranslate& table = Load();
    EXPECT_EQ(LocalizedTranslate::Init("", "other"), &table);
    device->language = SystemLanguage::French;
    for (const auto& [key, text] : {std::pair("menu_play", "Jouer"), std::pair("ok", "OK"), std::pair("b_c", "Deep"),
                                    std::pair("danke", "danke"), std::pair("unknown", "unknown")}) {
        EXPECT_EQ(LocalizedTranslate::GetLocalized(key), text);
    }
    EXPECT_THROW(table.LoadLocalFile("words"), std::invalid_argument);
    EXPECT_THROW(table.LoadLocalFile("missing"), std::runtime_error);
}

TEST_F(LanguageTest, OnlyAGoodReplyReplacesTheTable) {
    Testing::LoopbackServer server;
    server.Answer("/refused", {R"({"status":0})"});
    server.Answer("/words", {R"({"status":1,"data":{"ok":{"en":"Fine"}}})"});
    LocalizedTranslate& table = Load();
    EXPECT_NE(Testing::AwaitFailure(*runtime, table.LoadBack(server.Url("/refused"))), "resolved");
    EXPECT_EQ(LocalizedTranslate::GetLocalized("ok"), "OK");
    EXPECT_TRUE(Testing::Await(*runtime, table.LoadBack(server.Url("/words"))));
    EXPECT_EQ(LocalizedTranslate::GetLocalized("ok"), "Fine");
    EXPECT_EQ(LocalizedTranslate::GetLocalized("menu_play"), "menu_play");
}

TEST_F(LanguageTest, TextFollowsItsValueOnceThereIsATable) {
    const Engine::SceneObject& label = Make(R"(
Text: {text: Authored}
LocalizedTextBehaviour: {LocalizedKey: level, UsesEndedValue: true, CaseType: UPPER_CASE})");
    Make("LocalizedTextBehaviour: {}");
    RunFrames();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("LocalizedText need a Text or TextMesh component !"));
    EXPECT_EQ(label.RequireComponent<Engine::Text>().GetText(), "Authored");

    Load();
    device->language = SystemLanguage::French;
    label.RequireComponent<LocalizedTextBehaviour>().SetValue(5);
    EXPECT_EQ(label.RequireComponent<Engine::Text>().GetText(), "ÉTAPE N°5 É");
}

}  // namespace
