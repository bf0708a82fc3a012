/*
 * Checks what reaches each analytics vendor by reading the calls recorded under the test's data
 * folder, so the whole path from a send function to the vendor's call is covered. Where a test
 * writes its own settings, it does so before Init, and it lets time run before reading what was
 * sent. The last two tests work more directly: one hands configurations to a provider by hand, the
 * other replaces the Facebook SDK with a scripted one.
 */
#include "analytics/analytics_test.h"
#include "analytics/provider_configs.h"
#include "analytics/providers/amplitude_provider.h"
#include "analytics/providers/fb_wraper.h"
#include "analytics/studio/telvanti_session.h"
#include "platform/analytics/facebook_sdk.h"
#include "shell/services/cache/data_cache.h"
#include "support/outbox_calls.h"

namespace Dravix::Analytics {
namespace {

using namespace AnalyticsCenter;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class VendorsTest : public AnalyticsTest {
protected:
    /// Each without its "to" and "call".
    std::vector<std::string> Calls(std::string_view to, std::string_view call) const {
        std::vector<std::string> details;
        for (const Shell::JSONNode& each : Testing::OutboxCalls(dataFolder.Path(), to)) {
            each.Remove("to");
            // Remove hands back the node it took out, so this one step both tests the call's name
            // and strips it from the text that is kept.
            if (each.Remove("call").Value() == call) details.push_back(each.ToString());
        }
        return details;
    }
};

TEST_F(VendorsTest, TheSettingsListEveryKindOnceByName) {
    // One kind is entered twice. It must still be listed once, and the expected lists carry the
    // first entry's flags: out of game play, in for UA.
    WriteConfig("[{GameAnalyticsConfig: {useForGamePlay: false, useForUA: true}}, {GameAnalyticsConfig: {}}]");
    EXPECT_THAT(GetAllProviders(), ElementsAre("Adjust", "Amplitude", "EditorProvider", "Facebook", "Firebase",
                                               "GameAnalytics", "GoogleTelvanti", "Tenjin", "WebGL"));
    EXPECT_THAT(GetGamePlayProviders(), ElementsAre("Amplitude", "Facebook", "GoogleTelvanti"));
    // The argument names a provider to leave out of the list.
    EXPECT_THAT(GetGamePlayProviders("Amplitude"), ElementsAre("Facebook", "GoogleTelvanti"));
    EXPECT_THAT(GetUAProviders(), ElementsAre("GameAnalytics", "GoogleTelvanti"));
}

TEST_F(VendorsTest, EachVendorGetsItsShareOfAnEventAndAProperty) {
    Init();
    SendEvent("shot", GetAllProviders(), 0.1f, {{"power", 0.3f}});
    SetUserProperty("Left_Handed", true, GetAllProviders());
    // Sending only queues the event: nothing may reach Facebook until frames have run.
    EXPECT_THAT(Calls("facebook", "event"), IsEmpty());
    RunSeconds(10);

    EXPECT_THAT(Calls("adjust", "event"), IsEmpty());
    // The vendors differ in what they accept: Amplitude gets the parameters without the value 0.1,
    // GameAnalytics the value without the parameters, Facebook both, and Adjust nothing. The count
    // "occurence" is added on the way, and its spelling is part of what is sent. Floats must keep
    // their short form, as 0.3f widened to double would print as 0.30000001192092896.
    EXPECT_THAT(Calls("amplitude", "event"),
                ElementsAre(R"({"name":"shot","parameters":{"power":0.3,"occurence":1}})"));
    EXPECT_THAT(Calls("amplitude", "property"), ElementsAre(R"({"name":"Left_Handed","value":true})"));
    EXPECT_THAT(Calls("facebook", "event"),
                ElementsAre(R"({"name":"shot","value":0.1,"parameters":{"power":0.3,"occurence":1}})"));
    EXPECT_THAT(Calls("facebook", "activate"), testing::SizeIs(1));
    EXPECT_THAT(Calls("gameanalytics", "event"), ElementsAre(R"({"name":"shot","value":0.1})"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(VendorsTest, EachVendorCountsAPurchaseItsOwnWay) {
    Init();
    SendTransaction({"coins", "EUR", 2, 0.29, "order", "paid", "signed"});
    SendTransaction({"coins", "EUR", 1, 1});
    RunSeconds(1);

    // Adjust is given the total, 2 * 0.29 = 0.58, with the quantity and unit price as text beside
    // it. Amplitude and Facebook are given the unit price, 0.29.
    EXPECT_EQ(Calls("adjust", "purchase").at(0),
              R"({"name":"desktop-purchase","revenue":0.58,"currency":"EUR","transactionId":"order",)"
              R"("parameters":{"product_id":"coins","quantity":"2","unit_price":"0.29"}})");
    EXPECT_EQ(Calls("amplitude", "purchase").at(0),
              R"({"productId":"coins","quantity":2,"price":0.29,"receipt":"paid","signature":"signed",)"
              R"("type":"purchase","parameters":{"currencyCode":"EUR"}})");
    EXPECT_THAT(Calls("facebook", "purchase").at(0), testing::StartsWith(R"({"amount":0.29,"currency":"EUR",)"));
    // The amount is in hundredths and must be rounded: in doubles 0.29 * 100 is
    // 28.999999999999996, which would be cut to 28.
    EXPECT_THAT(Calls("gameanalytics", "purchase").at(0), HasSubstr(R"("amount":29,"itemType":"IAP")"));

    // The second sale came without an order id, so one is made up. Facebook must receive the same
    // id as Adjust, or the two records could not be matched.
    const std::string madeId = Shell::JSON::Parse(Calls("adjust", "purchase").at(1))["transactionId"].Value();
    EXPECT_THAT(madeId, testing::MatchesRegex("1748779200_[0-9a-f]{32}"));
    EXPECT_THAT(Calls("facebook", "purchase").at(1), HasSubstr(madeId));
}

TEST_F(VendorsTest, AmplitudeDoesNotStartWithoutAKey) {
    WriteConfig("[]");
    Init();
    SendGamePlayEvent("shot", 1);
    RunSeconds(1);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("No amplitude api key was given.")));
    EXPECT_THAT(Testing::OutboxCalls(dataFolder.Path(), "amplitude"), IsEmpty());
    // A vendor that fails to start must not hold back the others.
    EXPECT_THAT(Calls("facebook", "event"), testing::SizeIs(1));
}

TEST_F(VendorsTest, AnEntryNamedInAnotherCaseStartsItsProviderButSendsItNothing) {
    // The entry's kind decides which provider starts, while its name is what the lists give and
    // events are addressed to. Here "amplitude" differs from "Amplitude" only in case, and that is
    // enough for the event to miss.
    WriteConfig("[{AmplitudeAnalyticsConfig: {name: amplitude, amplitudeApiKey: k}}]");
    Init();
    EXPECT_THAT(GetGamePlayProviders(), testing::Contains("amplitude"));
    SendGamePlayEvent("shot", 1);
    RunSeconds(1);
    EXPECT_THAT(Calls("amplitude", "init"), testing::SizeIs(1));
    EXPECT_THAT(Calls("amplitude", "event"), IsEmpty());
}

TEST_F(VendorsTest, NoVendorStartsUntilAnalyticsIsAllowedAndThenHearsOnlyWhatFollows) {
    WriteConfig("[{AmplitudeAnalyticsConfig: {amplitudeApiKey: k}}]");
    const std::vector<std::string> vendors{"adjust", "amplitude", "facebook", "gameanalytics"};
    SetSendingAllowed(false);
    Init();
    SendGamePlayEvent("refused", 1);
    RunSeconds(10);
    // Reads the raw calls, not those of one name, so that even an "init" would fail the test.
    for (const std::string& vendor : vendors) {
        EXPECT_THAT(Testing::OutboxCalls(dataFolder.Path(), vendor), IsEmpty()) << vendor;
    }
    EXPECT_EQ(Shell::DataCache::GetOne<CommonTelvantiDataStore>(TelvantiSession::COMMON_DATASTORE), nullptr)
        << "The advertising identifier is asked for with the studio's first record";

    SetSendingAllowed(true);
    SendGamePlayEvent("allowed", 1);
    RunSeconds(10);
    std::vector<std::string> starts;
    for (const Shell::JSONNode& call : Testing::OutboxCalls(dataFolder.Path())) {
        if (call["call"] == "init") starts.push_back(call["to"].Value());
    }
    // Equality asks for one start for each vendor, in the order of the list above.
    EXPECT_EQ(starts, vendors);
    // Exactly one event: the refused one is dropped, not kept and sent once permission comes.
    EXPECT_THAT(Calls("amplitude", "event"), ElementsAre(HasSubstr(R"("name":"allowed")")));
    EXPECT_THAT(Calls("facebook", "activate"), testing::SizeIs(1));
    EXPECT_NE(Shell::DataCache::GetOne<CommonTelvantiDataStore>(TelvantiSession::COMMON_DATASTORE), nullptr);
}

TEST_F(VendorsTest, AProviderStartsOnlyWithAnEntryOfItsKind) {
    AmplitudeProvider provider;
    int calls = 0;
    provider.RegisterInitializationCallBack([&] { ++calls; });
    // A missing configuration gives a warning and a plain return, whereas one of the wrong kind
    // throws. Neither runs the callback, and the same provider can still be started afterwards.
    provider.Init(nullptr);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(HasSubstr("No AnalyticsConfigTemplate attached to the Amplitude provider.")));
    EXPECT_THROW(provider.Init(std::make_shared<AdjustAnalyticsConfig>()), std::invalid_argument);
    EXPECT_EQ(calls, 0);

    const auto config = std::make_shared<AmplitudeAnalyticsConfig>();
    config->amplitudeApiKey = "key";
    provider.Init(config);
    // No frame has run, so the callback must have been called within Init.
    EXPECT_EQ(calls, 1);
}

/// An SDK with a user who logs in.
struct ScriptedFacebook final : Platform::FacebookSdk {
    // Kept from Init so that the test can call it as the SDK would. It is empty until then, and
    // calling an empty std::function throws.
    std::function<void(bool)> hideGame;
    GraphResult answer;

    void Init(std::function<void()>, std::function<void(bool)> onHideGame) override { hideGame = onHideGame; }
    bool IsInitialized() const override { return true; }
    void ActivateApp() override {}
    void LogAppEvent(const std::string&, float, const Platform::AnalyticsParameters&) override {}
    void LogPurchase(float, const std::string&, const Platform::AnalyticsParameters&) override {}
    void LogOut() override {}

    void LogIn(const std::vector<std::string>&, std::function<void(const std::optional<std::string>&)> then) override {
        // Answers before LogIn returns, as GraphGet does, so the caller must not count on a delay.
        then("token");
    }

    void GraphGet(const std::string&, const GraphParameters&, std::function<void(const GraphResult&)> then) override {
        then(answer);
    }
};

TEST_F(VendorsTest, AFacebookLoginGivesTheProfileOrSaysWhyNot) {
    const auto logIn = [this] {
        // Success and failure both end as one string: Then turns the profile into text, and Catch
        // turns an error into its message.
        const auto outcome = FbWraper::Instance().LogIn().Then([](const auto& profile) { return profile.ToString(); });
        const auto text = outcome.Catch([](const std::exception& error) { return std::string(error.what()); });
        RunFrames(2);
        return text.Result();
    };
    EXPECT_EQ(logIn(), "User cancelled login");

    Restart();
    const auto sdk = std::make_shared<ScriptedFacebook>();
    Engine::Provide<Platform::FacebookSdk>(sdk);
    // The test still shares the provided object, so a new answer takes effect at the next login.
    sdk->answer = {.hasDictionary = true, .rawText = R"({"first_name":"Ada"})"};
    // The profile is the Graph answer with the login's token added to it.
    EXPECT_EQ(logIn(), R"({"first_name":"Ada","access_token":"token"})");
    sdk->answer = {.error = "denied", .rawText = "{}"};
    // An error fails the login even though a token was given. The closing ".." matches the raw
    // text "{}".
    EXPECT_THAT(logIn(), testing::MatchesRegex("Route : me.fields=id, .* Error: denied result : .."));

    // The argument tells whether the game is shown: false stops time, true sets it going again.
    sdk->hideGame(false);
    EXPECT_EQ(Engine::Time::Scale(), 0);
    sdk->hideGame(true);
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

}  // namespace
}  // namespace Dravix::Analytics
