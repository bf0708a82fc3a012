#include <algorithm>
#include <mutex>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "analytics/analytics_test.h"
#include "analytics/studio/pub_sub_wrapper.h"
#include "analytics/studio/telvanti_data_stores.h"
#include "engine/crypto/base64.h"
#include "engine/reflect/json_serializer.h"
#include "shell/services/cache/data_cache.h"
#include "support/loopback_server.h"
#include "support/self_signed.h"

namespace Dravix::Analytics {
namespace {

using namespace AnalyticsCenter;
using namespace testing;
using Testing::SelfSigned;
using Testing::ServedRequest;
using Attributes = std::map<std::string, std::string>;

constexpr const char* kToken = "/oauth2/v4/token";
constexpr const char* kEvents = "/v1/projects/links/topics/user_event:publish";
constexpr const char* kProperties = "/v1/projects/links/topics/user_property:publish";
constexpr const char* kPassword = "opensesame";

Engine::Bytes FromBase64Url(std::string text) {
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    return Engine::FromBase64(text + std::string((4 - text.size() % 4) % 4, '='));
}

std::string TextFromBase64Url(const std::string& text) {
    const Engine::Bytes bytes = FromBase64Url(text);
    return {bytes.begin(), bytes.end()};
}

/// What Pub/Sub answers 400 to, with the whole request, as its published limits say.
std::optional<Testing::Reply> RefusalOfPubSub(const ServedRequest& request) {
    const auto refuse = [](const std::string& why) {
        const nlohmann::json error{{"error", {{"code", 400}, {"message", why}, {"status", "INVALID_ARGUMENT"}}}};
        return Testing::Reply{.body = error.dump(), .status = 400};
    };
    if (request.body.size() > 10'000'000) return refuse("Request payload size exceeds the limit: 10000000 bytes.");
    nlohmann::json body;
    try {
        body = nlohmann::json::parse(request.body);
    } catch (const nlohmann::json::exception& error) {
        return refuse(error.what());
    }
    if (!body.is_object() || !body.contains("messages") || !body["messages"].is_array()) {
        return refuse("The request holds no list of messages.");
    }
    const nlohmann::json& messages = body["messages"];
    if (messages.empty() || messages.size() > 1000) {
        return refuse(fmt::format("A request takes 1 to 1000 messages, not {}.", messages.size()));
    }
    for (const nlohmann::json& message : messages) {
        if (!message.is_object()) return refuse("A message is no object.");
        const nlohmann::json attributes = message.value("attributes", nlohmann::json::object());
        if (!attributes.is_object() || (attributes.empty() && !message.contains("data"))) {
            return refuse("A message holds neither data nor attributes.");
        }
        if (attributes.size() > 100) return refuse(fmt::format("A message has {} attributes.", attributes.size()));
        for (const auto& [key, value] : attributes.items()) {
            if (key.empty() || key.size() > 256 || key.starts_with("goog")) {
                return refuse("An attribute key is empty, longer than 256 bytes, or reserved: " + key.substr(0, 40));
            }
            if (!value.is_string() || value.get_ref<const std::string&>().size() > 1024) {
                return refuse("The value of \"" + key.substr(0, 40) + "\" is no text of at most 1024 bytes.");
            }
        }
    }
    return std::nullopt;
}

/// The studio's client and its publisher, against a server that plays the token endpoint and Pub/Sub.
class StudioTest : public AnalyticsTest {
protected:
    StudioTest() {
        WriteConfig(
            "[{GoogleTelvantiConfig: {debugLogEvents: true}}, {AmplitudeAnalyticsConfig: {amplitudeApiKey: k}}]");
        WriteSettings(server.Url(kToken));
        WriteContent("resources/ApplicationSettings.yaml",
                     R"(ApplicationSettings: {selectedApplication: golf, applications: {golf: '{"slug": "golf"}'}})");
        WriteKey(kPassword);
        IssueToken("secret-one");
        server.Answer(":publish");
        server.Enforce(":publish", [this](const ServedRequest& request) {
            if (auto refusal = RefusalOfAuthorization(request)) return refusal;
            return RefusalOfPubSub(request);
        });
        server.Enforce(kToken, [this](const ServedRequest& request) { return RefusalOfTokenEndpoint(request); });
    }

    ~StudioTest() override {
        for (const ServedRequest& request : server.Requests()) {
            EXPECT_NE(request.status, 400) << request.target;
            if (request.target.ends_with(":publish")) EXPECT_NE(request.status, 401) << request.target;
        }
    }

    void WriteSettings(const std::string& tokenEndpoint) const {
        WriteContent("resources/PubSubSettings.yaml",
                     fmt::format("PubSubSettings: {{projectId: links, endpoint: '{}', tokenEndpoint: '{}', "
                                 "scope: publish, serviceAccount: robot, keyPassword: {}}}",
                                 server.Url(), tokenEndpoint, kPassword));
    }

    void WriteKey(const std::string& password) {
        WriteContent("resources/PubSubGCP/links.p12", account.Pkcs12(password));
    }
    /// A `Held` answer goes out at `LoopbackServer::Release`.
    void IssueToken(const std::string& token, Testing::Reply::Manner manner = Testing::Reply::Manner::Whole) {
        server.Answer(kToken, {.body = R"({"access_token": ")" + token + "\"}", .manner = manner});
        const std::scoped_lock lock(issuedMutex);
        issued.insert(token);
    }

    /// What the token endpoint answers 400 to: a form of another kind or grant, or an assertion that is not a
    /// short-lived JWT of this account, signed with its key, for this endpoint and with a scope.
    std::optional<Testing::Reply> RefusalOfTokenEndpoint(const ServedRequest& request) const {
        const auto refuse = [](const std::string& error, const std::string& description) {
            const nlohmann::json body{{"error", error}, {"error_description", description}};
            return Testing::Reply{.body = body.dump(), .status = 400};
        };
        const auto field = [&](const std::string& name) {
            const auto found = request.fields.find(name);
            return found == request.fields.end() ? std::string() : found->second;
        };
        if (request.headers.at("Content-Type") != "application/x-www-form-urlencoded") {
            return refuse("invalid_request", "The request is not a form.");
        }
        if (field("grant_type") != "urn:ietf:params:oauth:grant-type:jwt-bearer") {
            return refuse("unsupported_grant_type", "Invalid grant_type: " + field("grant_type"));
        }
        const std::string jwt = field("assertion");
        const std::size_t first = jwt.find('.');
        const std::size_t second = jwt.rfind('.');
        if (first == std::string::npos || first == second) return refuse("invalid_grant", "Invalid JWT.");
        try {
            const auto header = nlohmann::json::parse(TextFromBase64Url(jwt.substr(0, first)));
            const auto claims = nlohmann::json::parse(TextFromBase64Url(jwt.substr(first + 1, second - first - 1)));
            if (header.value("alg", "") != "RS256") return refuse("invalid_grant", "Invalid JWT: alg.");
            if (!account.HasSigned(jwt.substr(0, second), FromBase64Url(jwt.substr(second + 1)))) {
                return refuse("invalid_grant", "Invalid JWT Signature.");
            }
            if (claims.value("iss", "") != "robot" || claims.value("aud", "") != server.Url(kToken) ||
                claims.value("scope", "").empty()) {
                return refuse("invalid_grant", "Invalid JWT: iss, aud or scope.");
            }
            const std::int64_t iat = claims.at("iat").get<std::int64_t>();
            const std::int64_t exp = claims.at("exp").get<std::int64_t>();
            if (exp <= iat || exp - iat > 3600) {
                return refuse("invalid_grant", "Invalid JWT: Token must be a short-lived token (60 minutes).");
            }
        } catch (const nlohmann::json::exception& error) {
            return refuse("invalid_grant", std::string("Invalid JWT: ") + error.what());
        }
        return std::nullopt;
    }

    /// Pub/Sub answers 401 to a publish that carries no token that the endpoint issued.
    std::optional<Testing::Reply> RefusalOfAuthorization(const ServedRequest& request) const {
        const auto authorization = request.headers.find("Authorization");
        const std::scoped_lock lock(issuedMutex);
        for (const std::string& token : issued) {
            if (authorization != request.headers.end() && authorization->second == "Bearer " + token) {
                return std::nullopt;
            }
        }
        const nlohmann::json error{{"error",
                                    {{"code", 401},
                                     {"message", "Request had invalid authentication credentials."},
                                     {"status", "UNAUTHENTICATED"}}}};
        return Testing::Reply{.body = error.dump(), .status = 401};
    }

    /// Starts the center, and waits until the run's first set of properties has been published.
    void Start() {
        Init();
        WaitForLine("userProperty_", "was sent", /*passTime=*/true);
    }

    std::vector<ServedRequest> Requests(std::string_view target) const {
        std::vector<ServedRequest> requests = server.Requests();
        std::erase_if(requests, [&](const ServedRequest& request) { return request.target != target; });
        return requests;
    }

    static std::vector<Attributes> MessagesOf(const ServedRequest& request) {
        using Body = std::map<std::string, std::vector<std::map<std::string, Attributes>>>;
        Body body = Engine::JsonSerializer::Deserialize<Body>(request.body);
        std::vector<Attributes> messages;
        for (const auto& message : body.at("messages")) messages.push_back(message.at("attributes"));
        return messages;
    }

    /// Waits for the request of that number, counted from 1, with next to no simulated time going by.
    std::vector<Attributes> Published(const char* target, std::size_t number) {
        Testing::RunUntil(*runtime, [&] { return Requests(target).size() >= number; });
        return MessagesOf(Requests(target)[number - 1]);
    }

    /// Sends an event, and gives its message once the batch has been answered.
    Attributes Publish(const std::string& name, EventParameters parameters = {}) {
        SendGamePlayEvent(name, 1, parameters);
        Pass(5);
        WaitForLine("event", "was sent");
        return MessagesOf(Requests(kEvents).back()).back();
    }

    void WaitForLine(const std::string& part, const std::string& end, bool passTime = false) {
        Testing::RunUntil(*runtime, [&] {
            if (passTime && PubSubWrapper::IsReady() && std::exchange(passTime, false)) Pass(0.05);
            return std::ranges::any_of(TakeInfos(), [&](const std::string& line) {
                EXPECT_THAT(line, Not(AnyOf(HasSubstr("secret-"), HasSubstr(kPassword))));
                return line.find(part) != std::string::npos && line.ends_with(end);
            });
        });
    }

    std::string WaitForError() {
        std::vector<std::string> errors;
        Testing::RunUntil(*runtime, [&] { return !(errors = TakeErrors()).empty(); });
        EXPECT_THAT(errors, ElementsAre(Not(AnyOf(HasSubstr("secret-"), HasSubstr(kPassword)))));
        return errors.front();
    }

    /// Lets real time go by, and then gives the other threads the chance to do what they should not.
    void Pass(double seconds) {
        runtime->PassTime(seconds);
        Testing::RunUntil(*runtime, [frames = 20]() mutable { return frames-- == 0; });
    }

    void StayAway(double seconds) {
        runtime->SetFocus(false);
        runtime->PassTime(seconds);
        runtime->SetFocus(true);
    }

    const SelfSigned account{"robot", SelfSigned::Kind::Rsa};
    mutable std::mutex issuedMutex;  ///< The server's thread reads what the test writes.
    std::set<std::string> issued;
    Testing::LoopbackServer server;
};

TEST_F(StudioTest, DamagedRecordsStillNameAUserAndATime) {
    Shell::DataCache::CacheOne("CommonTelvantiDataStore", std::make_shared<CommonTelvantiDataStore>());
    const auto totals = std::make_shared<SpecificTelvantiDataStore>();
    totals->totalPlayTime = 1e30f;
    Shell::DataCache::CacheOne("GoogleTelvantiDataStore", totals);
    Restart();
    Start();
    Attributes event = Publish("shot");
    EXPECT_THAT(event["user_id"], SizeIs(32));
    EXPECT_EQ(event["total_play_time"], "1000000000");
}

TEST_F(StudioTest, ExchangesASignedJwtForTheTokenOfItsPublishes) {
    Start();
    Attributes form = Requests(kToken).at(0).fields;
    EXPECT_EQ(form["grant_type"], "urn:ietf:params:oauth:grant-type:jwt-bearer");
    const std::string jwt = form["assertion"];
    ASSERT_THAT(jwt, MatchesRegex(R"([A-Za-z0-9_-]+\.[A-Za-z0-9_-]+\.[A-Za-z0-9_-]+)"));

    const std::size_t first = jwt.find('.');
    const std::size_t second = jwt.rfind('.');
    EXPECT_EQ(TextFromBase64Url(jwt.substr(0, first)), R"({"typ":"JWT","alg":"RS256"})");
    EXPECT_EQ(
        TextFromBase64Url(jwt.substr(first + 1, second - first - 1)),
        R"({"iss":"robot","scope":"publish","aud":")" + server.Url(kToken) + R"(","iat":1748779200,"exp":1748782500})");
    EXPECT_TRUE(account.HasSigned(jwt.substr(0, second), FromBase64Url(jwt.substr(second + 1))));
    EXPECT_EQ(Requests(kProperties).at(0).headers.at("Authorization"), "Bearer secret-one");
}

TEST_F(StudioTest, PublishesOneBatchFiveSecondsAfterItsFirstEvent) {
    Start();
    SendGamePlayEvent("Open_Menu", 2.5f, {{"name", "Home"}, {"skin name", "Melon"}, {"won", true}});
    Pass(3);
    SendGamePlayEvent("second", 1);
    Pass(1.9);
    EXPECT_THAT(Requests(kEvents), IsEmpty());

    Pass(0.1);
    const std::vector<Attributes> batch = Published(kEvents, 1);
    ASSERT_EQ(batch.size(), 2u);
    const auto isGuid = MatchesRegex("[0-9a-f]{32}");
    EXPECT_THAT(batch[0], UnorderedElementsAre(
                              Pair("name", "open menu"), Pair("value", "2.5"), Pair("custom_name", "Home"),
                              Pair("skin_name", "Melon"), Pair("won", "True"), Pair("occurence", "1"),
                              Pair("id", MatchesRegex("1748779200_[0-9a-f]{32}")), Pair("date", "2025-06-01T12:00:00Z"),
                              Pair("app_slug", "golf"), Pair("platform", "android"), Pair("user_id", isGuid),
                              Pair("session_id", isGuid), Pair("session_number", "1"), Pair("session_play_time", "0"),
                              Pair("total_play_time", "0"), Pair("app_version", "1.0.0")));
    EXPECT_EQ(batch[1].at("session_play_time"), "3");
    EXPECT_NE(batch[1].at("id"), batch[0].at("id"));
}

TEST_F(StudioTest, WhileAnalyticsIsRefusedNothingIsRequestedAndOnceAllowedOnlyWhatFollowsIsPublished) {
    SetSendingAllowed(false);
    Init();
    SendGamePlayEvent("refused", 1);
    Pass(10);
    ASSERT_THAT(server.Requests(), IsEmpty());

    SetSendingAllowed(true);
    WaitForLine("userProperty_", "was sent", /*passTime=*/true);
    SendGamePlayEvent("allowed", 1);
    Pass(5);
    EXPECT_THAT(Published(kEvents, 1), ElementsAre(Contains(Pair("name", "allowed"))));
}

TEST_F(StudioTest, ARefusalDropsTheBatchThatWaits) {
    Start();
    SendGamePlayEvent("before", 1);
    Pass(2);
    SetSendingAllowed(false);
    runtime->SetFocus(false);
    Pass(5);
    runtime->SetFocus(true);
    EXPECT_THAT(Requests(kEvents), IsEmpty());

    SetSendingAllowed(true);
    SendGamePlayEvent("after", 1);
    Pass(5);
    EXPECT_THAT(Published(kEvents, 1), ElementsAre(Contains(Pair("name", "after"))));
}

TEST_F(StudioTest, ARefusalDropsWhatWaitsForATokenOrForItsTurnButNotWhatIsOnItsWay) {
    Start();
    server.Answer(":publish", {.manner = Testing::Reply::Manner::Held});
    SendGamePlayEvent("on its way", 1);
    Pass(5);
    Testing::RunUntil(*runtime, [&] { return Requests(kEvents).size() == 1; });
    SendGamePlayEvent("in the queue", 1);
    Pass(5);
    SetSendingAllowed(false);
    server.Answer(":publish");
    server.Release();
    WaitForLine("event [on its way_", "was sent");
    Pass(1);
    EXPECT_THAT(Requests(kEvents), SizeIs(1));

    SetSendingAllowed(true);
    Pass(50 * 60);
    IssueToken("secret-two", Testing::Reply::Manner::Held);
    SendGamePlayEvent("waiting for a token", 1);
    Pass(5);
    Testing::RunUntil(*runtime, [&] { return Requests(kToken).size() == 2; });
    SetSendingAllowed(false);
    server.Release();
    Pass(1);
    EXPECT_THAT(Requests(kEvents), SizeIs(1));

    SetSendingAllowed(true);
    SendGamePlayEvent("allowed again", 1);
    Pass(5);
    EXPECT_THAT(Published(kEvents, 2), ElementsAre(Contains(Pair("name", "allowed again"))));
    EXPECT_EQ(Requests(kEvents).at(1).headers.at("Authorization"), "Bearer secret-two");
}

TEST_F(StudioTest, ABatchThatWaitedForATokenLeavesBeforeOneMadeOnceTheTokenHasCome) {
    Start();
    Pass(50 * 60);
    IssueToken("secret-two", Testing::Reply::Manner::Held);
    SendGamePlayEvent("waited", 1);
    Pass(5);
    Testing::RunUntil(*runtime, [&] { return Requests(kToken).size() == 2; });
    server.Release();
    // A flush in each frame: the first that finds the token held must not overtake the batch that waited for it.
    Testing::RunUntil(*runtime, [&, flushes = 0]() mutable {
        SendGamePlayEvent("flushed " + std::to_string(flushes++), 1);
        runtime->SetFocus(false);
        runtime->SetFocus(true);
        return Requests(kEvents).size() >= 2;
    });
    EXPECT_THAT(MessagesOf(Requests(kEvents).at(0)), ElementsAre(Contains(Pair("name", "waited"))));
}

TEST_F(StudioTest, TheTimerOfABatchThatLeftEarlyPublishesNoLaterOne) {
    struct Case {
        const char* end;
        std::function<void()> endTheBatch;
        std::size_t published;  ///< By the end.
    };
    const Case cases[] = {{"refusal",
                           [] {
                               SetSendingAllowed(false);
                               SetSendingAllowed(true);
                           },
                           0},
                          {"flush",
                           [this] {
                               runtime->SetFocus(false);
                               runtime->SetFocus(true);
                           },
                           1}};
    Start();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.end);
        const std::size_t before = Requests(kEvents).size();
        SendGamePlayEvent("first", 1);
        Pass(2);
        each.endTheBatch();
        SendGamePlayEvent("next", 1);
        Pass(4);
        EXPECT_THAT(Requests(kEvents), SizeIs(before + each.published));
        Pass(1);
        EXPECT_THAT(Published(kEvents, before + each.published + 1), ElementsAre(Contains(Pair("name", "next"))));
    }
}

TEST_F(StudioTest, LosingFocusFlushesAndTenMinutesAwayRenewTheSession) {
    Start();
    SendGamePlayEvent("shot", 1);
    Pass(2);
    runtime->SetFocus(false);
    const std::string session = Published(kEvents, 1).at(0).at("session_id");
    Pass(10);
    runtime->SetFocus(true);
    EXPECT_THAT(Requests(kEvents), SizeIs(1));

    StayAway(599);
    EXPECT_EQ(Publish("shot").at("session_id"), session);
    StayAway(600);
    const Attributes renewed = Publish("shot");
    EXPECT_NE(renewed.at("session_id"), session);
    EXPECT_EQ(renewed.at("session_number"), "1");
}

TEST_F(StudioTest, RenewsTheTokenAfterFiftyMinutes) {
    Start();
    IssueToken("secret-two");
    Pass(50 * 60 - 6);
    Publish("shot");
    EXPECT_EQ(Requests(kEvents).at(0).headers.at("Authorization"), "Bearer secret-one");

    Pass(1);
    SetUserProperty("first", 1, {"GoogleTelvanti"});
    SetUserProperty("second", 2, {"GoogleTelvanti"});
    Published(kProperties, 3);
    EXPECT_THAT(Requests(kToken), SizeIs(2));
    for (const int i : {1, 2}) EXPECT_EQ(Requests(kProperties)[i].headers.at("Authorization"), "Bearer secret-two");
}

TEST_F(StudioTest, AnOutageCostsOneBatchAndIsRetriedEverMoreSlowly) {
    Start();
    server.Answer(":publish", {.status = 503});
    server.Answer(kToken, {.manner = Testing::Reply::Manner::CutOff});
    SendGamePlayEvent("lost", 1);
    Pass(5);
    EXPECT_EQ(WaitForError(), "PushMessage failed : HTTP status 503");
    EXPECT_THAT(TakeInfos(), Not(Contains(EndsWith("was sent"))));

    SendGamePlayEvent("waited", 1);
    SendGamePlayEvent("waited too", 1);
    for (const int delay : {1, 2, 4, 8, 16, 32, 60, 60}) {
        const std::size_t attempts = Requests(kToken).size();
        Pass(delay - 0.2);
        EXPECT_THAT(Requests(kToken), SizeIs(attempts)) << delay;
        runtime->PassTime(0.2);
        EXPECT_THAT(WaitForError(), StartsWith("GetAccessToken failed : "));
    }

    IssueToken("secret-two");
    server.Answer(":publish");
    runtime->PassTime(60);
    Testing::RunUntil(*runtime, PubSubWrapper::IsReady);
    Pass(0.05);
    Pass(5);
    EXPECT_THAT(Published(kEvents, 2),
                ElementsAre(Contains(Pair("name", "waited")), Contains(Pair("name", "waited too"))));
}

TEST_F(StudioTest, ARefusalOrAnAnswerWithNoTokenIsAFailure) {
    const Testing::Reply replies[] = {{R"({"access_token": "secret-one"})", 401}, {"{}"}, {"<html>secret-one"}};
    for (const Testing::Reply& reply : replies) {
        Restart();
        server.Answer(kToken, reply);
        Init();
        EXPECT_THAT(WaitForError(), StartsWith("GetAccessToken failed : "));
        EXPECT_FALSE(PubSubWrapper::IsReady());
    }
}

TEST_F(StudioTest, ARedirectedPublishIsAFailureAndIsNotSentAgain) {
    Start();
    server.Answer(":publish", {.status = 302, .headers = {{"Location", "/elsewhere"}}});
    server.Answer("/elsewhere");
    SendGamePlayEvent("lost", 1);
    Pass(5);
    EXPECT_EQ(WaitForError(), "PushMessage failed : HTTP status 302");
    EXPECT_THAT(TakeInfos(), Not(Contains(EndsWith("was sent"))));
    EXPECT_THAT(Requests(kEvents), SizeIs(1));
    EXPECT_THAT(Requests("/elsewhere"), IsEmpty());
}

TEST_F(StudioTest, ATokenAddressInTheClearIsRefusedBeforeTheKeyLeaves) {
    WriteSettings(std::string("http://") + Testing::kUnknownHost + kToken);
    Init();
    EXPECT_EQ(WaitForError(), std::string("GetAccessToken failed : A POST is sent only over https, not to http://") +
                                  Testing::kUnknownHost);
    EXPECT_FALSE(PubSubWrapper::IsReady());
}

TEST_F(StudioTest, AMessageKeepsWithinTheLimitsOfPubSubAndCostsNoOtherOne) {
    Start();
    const std::size_t fixedAttributes = Publish("bare").size();
    std::string accented = "a";
    for (int i = 0; i < 600; ++i) accented += "\u00e9";
    std::string replaced;
    for (int i = 0; i < 341; ++i) replaced += "\uFFFD";
    EventParameters full;
    for (std::size_t i = fixedAttributes; i < 100; ++i) full["p" + std::to_string(i)] = 1;
    EventParameters crowded = full;
    crowded["one more"] = 1;

    SendGamePlayEvent("long", 1, {{"text", accented}, {"short", "b"}});
    SendGamePlayEvent("crowded", 1, crowded);
    SendGamePlayEvent("wide", 1, {{std::string(257, 'k'), 1}});
    SendGamePlayEvent("after", 1, {{std::string(256, 'k'), std::string(1024, 'v')}});
    SendGamePlayEvent("full", 1, full);
    // Each byte that is no UTF-8 is sent as the three of U+FFFD, and counts as those.
    SendGamePlayEvent("garbled", 1, {{"text", std::string(600, '\xFF')}});
    SendGamePlayEvent("blank", 1, {{"", 1}});
    SendGamePlayEvent("reserved", 1, {{"Google_Id", 1}});
    Pass(5);
    WaitForLine("events", "was sent");

    const std::vector<Attributes> batch = MessagesOf(Requests(kEvents).back());
    ASSERT_EQ(batch.size(), 4u);
    EXPECT_EQ(batch[0].at("text"), accented.substr(0, 1023));
    EXPECT_EQ(batch[0].at("short"), "b");
    EXPECT_EQ(batch[1].at("name"), "after");
    EXPECT_EQ(batch[1].at(std::string(256, 'k')), std::string(1024, 'v'));
    EXPECT_THAT(batch[2], SizeIs(100));
    EXPECT_TRUE(batch[3].at("text") == replaced) << batch[3].at("text").size() << " bytes";
    EXPECT_THAT(TakeWarnings(), ElementsAre(R"(The event "long": the value of "text" is cut to 1023 bytes, )"
                                            "as Pub/Sub takes no more than 1024",
                                            R"(The event "garbled": the value of "text" is cut to 1023 bytes, )"
                                            "as Pub/Sub takes no more than 1024"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"(The event "crowded" is not published: it has 1)"),
                                          StartsWith(R"(The event "wide" is not published: the key "kkk)"),
                                          R"(The event "blank" is not published: it has an empty key, )"
                                          "which Pub/Sub refuses",
                                          R"(The event "reserved" is not published: the key "google_id" begins )"
                                          R"(with "goog", which Pub/Sub keeps for itself)"));
}

TEST_F(StudioTest, EventsThatWaitedForATokenLeaveInRequestsThatPubSubTakes) {
    // A control character takes six bytes in the body: each of these events is half a megabyte there, six times the
    // size of its texts.
    const EventParameters large = [] {
        EventParameters parameters;
        for (int i = 0; i < 100 - 20; ++i) parameters["p" + std::to_string(i)] = std::string(1024, '\x01');
        return parameters;
    }();
    const struct {
        std::size_t count;
        EventParameters parameters;
        std::vector<std::size_t> split;
    } cases[] = {{1613, {}, {1000, 613}}, {24, large, {20, 4}}};
    for (const auto& [count, parameters, split] : cases) {
        Restart();
        server.Answer(kToken, {.status = 503});
        Init();
        for (std::size_t i = 0; i < count; ++i) {
            SendGamePlayEvent("level " + std::to_string(i), 1, EventParameters(parameters));
        }
        EXPECT_THAT(WaitForError(), StartsWith("GetAccessToken failed : "));

        const std::size_t before = Requests(kEvents).size();
        IssueToken("secret-one");
        runtime->PassTime(1);
        Testing::RunUntil(*runtime, PubSubWrapper::IsReady);
        Pass(0.05);
        Pass(5);
        Published(kEvents, before + split.size());
        Pass(100);

        std::vector<ServedRequest> requests = Requests(kEvents);
        ASSERT_THAT(requests, SizeIs(before + split.size())) << count;
        requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(before));
        std::size_t next = 0;
        for (std::size_t i = 0; i < split.size(); ++i) {
            EXPECT_EQ(requests[i].status, 200);
            EXPECT_LE(requests[i].body.size(), 10'000'000u);
            const std::vector<Attributes> messages = MessagesOf(requests[i]);
            ASSERT_THAT(messages, SizeIs(split[i])) << count;
            for (const Attributes& message : messages) EXPECT_EQ(message.at("name"), fmt::format("level {}", next++));
        }
        WaitForLine(fmt::format("(request {0} of {0})", split.size()), "was sent");
    }
}

TEST_F(StudioTest, ARequestOfABatchThatFailsCostsTheOthersNothingAndNoneIsSentTwice) {
    Start();
    server.Enforce(kEvents, [failed = false](const ServedRequest& request) mutable -> std::optional<Testing::Reply> {
        if (auto refusal = RefusalOfPubSub(request)) return refusal;
        if (std::exchange(failed, true)) return std::nullopt;
        return Testing::Reply{.status = 503};
    });
    for (int i = 0; i < 1001; ++i) SendGamePlayEvent("level " + std::to_string(i), 1);
    Pass(5);
    EXPECT_EQ(WaitForError(), "PushMessage failed : HTTP status 503");
    WaitForLine("(request 2 of 2)", "was sent");
    Pass(100);
    SendGamePlayEvent("later", 1);
    Testing::RunUntil(*runtime, PubSubWrapper::IsReady);
    Pass(0.05);
    Pass(5);
    Published(kEvents, 3);

    const std::vector<ServedRequest> requests = Requests(kEvents);
    ASSERT_THAT(requests, SizeIs(3));
    EXPECT_EQ(requests[0].status, 503);
    EXPECT_THAT(MessagesOf(requests[0]), SizeIs(1000));
    EXPECT_THAT(MessagesOf(requests[1]), ElementsAre(Contains(Pair("name", "level 1000"))));
    EXPECT_THAT(MessagesOf(requests[2]), ElementsAre(Contains(Pair("name", "later"))));
}

TEST_F(StudioTest, AKeyThatIsMissingOrDoesNotOpenIsLoggedAndTriedAgain) {
    remove_all(contentFolder.Path() / "resources/PubSubGCP");
    Init();
    EXPECT_EQ(WaitForError(), "Couldn't find the private key for the Telvanti PubSubWrapper, events won't be sent.");

    WriteKey("another");
    runtime->PassTime(1);
    EXPECT_THAT(WaitForError(), HasSubstr("its password is wrong"));
    EXPECT_THAT(server.Requests(), IsEmpty());

    WriteKey(kPassword);
    runtime->PassTime(2);
    Start();
}

TEST_F(StudioTest, WithNoProjectThePublisherStaysOff) {
    EXPECT_THROW(PubSubWrapper::Instance(), std::logic_error);
    remove(contentFolder.Path() / "resources/PubSubSettings.yaml");
    Init();
    SendGamePlayEvent("shot", 1);
    Pass(100);
    Pass(100);
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(StudioTest, IdentityTestGroupAndPropertiesOutlastTheRun) {
    Start();
    const EventParameters properties{{"country", "fr"}, {"big", 2000000001}, {"rate", 0.1f},
                                     {"paid", true},    {"code", "007"},     {"quote", "a \"b\""}};
    for (const auto& [name, value] : properties) SetUserProperty(name, value, {"GoogleTelvanti"});
    EXPECT_THAT(TakeWarnings(), ElementsAre(R"(The key "country" can't be used for an user property, )"
                                            R"(it will be renamed "custom_country".)"));
    const Attributes before = Published(kProperties, 7).at(0);
    const Attributes texts{{"custom_country", "fr"}, {"big", "2000000001"}, {"rate", "0.1"},
                           {"paid", "True"},         {"code", "007"},       {"quote", "a \"b\""}};
    EXPECT_THAT(before, AllOf(IsSupersetOf(texts), Not(Contains(Key("gender"))), Not(Contains(Key("init")))));
    Pass(100);
    Publish("AB_Wind_Strong");

    Restart();
    Start();
    const Attributes after = Published(kProperties, 8).at(0);
    EXPECT_THAT(after, IsSupersetOf(texts));
    EXPECT_THAT(after, IsSupersetOf(Attributes{{"user_id", before.at("user_id")},
                                               {"idfa", device->advertisingId},
                                               {"gender", ""},
                                               {"nb_sessions", "2"},
                                               {"total_play_time", "100"},
                                               {"install_date", "2025-06-01T12:00:00Z"},
                                               {"last_session_date", "2025-06-01T12:00:00Z"}}));
    EXPECT_THAT(
        Publish("ab too many words"),
        IsSupersetOf(Attributes{{"ab_test_name", "wind"}, {"ab_group_name", "strong"}, {"session_number", "2"}}));
}

TEST_F(StudioTest, APropertyThatPubSubRefusesCostsOnlyItselfAndIsLoggedOnceARun) {
    Start();
    const std::string wide(300, 'k');
    for (const std::string& name : {wide, std::string("googly"), std::string(), std::string("kept")}) {
        SetUserProperty(name, 1, {"GoogleTelvanti"});
    }
    SetUserProperty("bio", std::string(2000, 'b'), {"GoogleTelvanti"});
    const auto wideLine = StartsWith(R"(A user property is not published: the key "kkk)");
    const std::string googLine =
        R"(A user property is not published: the key "googly" begins with "goog", which Pub/Sub keeps for itself)";
    const auto published = AllOf(Contains(Pair("kept", "1")), Contains(Pair("bio", std::string(1024, 'b'))),
                                 Not(Contains(Key(wide))), Not(Contains(Key("googly"))), Not(Contains(Key(""))));
    EXPECT_THAT(Published(kProperties, 6).at(0), published);
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(wideLine, googLine,
                                                   "A user property is not published: it has an "
                                                   "empty key, which Pub/Sub refuses"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith(R"(A user property: the value of "bio" is cut to 1024 bytes)")));

    SetUserProperty("more", 2, {"GoogleTelvanti"});
    EXPECT_THAT(Published(kProperties, 7).at(0), AllOf(published, Contains(Pair("more", "2"))));
    Publish("saves");
    Restart();
    Start();
    EXPECT_THAT(Published(kProperties, 8).at(0), AllOf(published, Contains(Pair("more", "2"))));
    // The stored record keeps no empty key.
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(wideLine, googLine));
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
}

TEST_F(StudioTest, ASetOfMoreThanAHundredPropertiesKeepsTheFirstThatFit) {
    Start();
    const std::size_t fixedAttributes = Published(kProperties, 1).at(0).size();
    for (int i = 0; i < 100; ++i) SetUserProperty(fmt::format("p{:02}", i), i, {"GoogleTelvanti"});
    const Attributes set = Published(kProperties, 101).at(0);
    EXPECT_THAT(set, SizeIs(100));
    EXPECT_THAT(set, AllOf(Contains(Key("user_id")), Contains(Key("client_ts"))));
    const std::size_t kept = 100 - fixedAttributes;
    EXPECT_THAT(set, Contains(Key(fmt::format("p{:02}", kept - 1))));
    EXPECT_THAT(set, Not(Contains(Key(fmt::format("p{:02}", kept)))));
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_THAT(errors, SizeIs(100 - kept));
    EXPECT_EQ(errors.front(), fmt::format(R"(A user property is not published: the key "p{:02}" finds no room in the )"
                                          "100 attributes that Pub/Sub takes",
                                          kept));
}

TEST_F(StudioTest, OnlyAWholePurchaseUsesThePurchaseKeys) {
    Start();
    SendTransaction({"coins", "EUR", 2, 19.99, "order"});
    EXPECT_EQ(Published(kProperties, 2).at(0).at("ltv_iap"), "3998");
    EXPECT_THAT(
        Publish("purchase", {{"quantity", 1}, {"date", "mine"}}),
        IsSupersetOf(Attributes{{"name", "custom_purchase"}, {"custom_quantity", "1"}, {"custom_date", "mine"}}));
    EXPECT_THAT(Published(kEvents, 1).at(0), IsSupersetOf(Attributes{{"name", "purchase"},
                                                                     {"value", "0"},
                                                                     {"product_id", "coins"},
                                                                     {"currency_code", "EUR"},
                                                                     {"quantity", "2"},
                                                                     {"unit_price", "1999"},
                                                                     {"iap_total", "3998"},
                                                                     {"transaction_id", "order"}}));
}

}  // namespace
}  // namespace Dravix::Analytics
