#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <mutex>
#include <random>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "analytics/analytics_test.h"
#include "analytics/stamps.h"
#include "analytics/studio/pub_sub_wrapper.h"
#include "analytics/studio/telvanti_data_stores.h"
#include "engine/reflect/json_serializer.h"
#include "shell/services/cache/data_cache.h"
#include "support/studio_service.h"

namespace Dravix::Analytics {
namespace {

using namespace AnalyticsCenter;
using namespace testing;
using Testing::ServedRequest;
using Attributes = std::map<std::string, std::string>;

using Testing::StudioService;
constexpr const char* kToken = StudioService::kTokenPath;
constexpr const char* kEvents = StudioService::kEventsPath;
constexpr const char* kProperties = StudioService::kPropertiesPath;
constexpr const char* kPassword = StudioService::kPassword;

/// The studio's client and its publisher, against a service that plays the token endpoint and Pub/Sub.
class StudioTest : public AnalyticsTest {
protected:
    StudioTest() {
        WriteConfig(
            "[{GoogleTelvantiConfig: {debugLogEvents: true}}, {AmplitudeAnalyticsConfig: {amplitudeApiKey: k}}]");
        service.WriteSettings(writer);
        WriteContent("resources/ApplicationSettings.yaml",
                     R"(ApplicationSettings: {selectedApplication: golf, applications: {golf: '{"slug": "golf"}'}})");
        service.WriteKey(writer);
    }

    void SetUp() override {
        AnalyticsTest::SetUp();
        service.SetTime(UnixSeconds());
    }

    ~StudioTest() override {
        EXPECT_EQ(service.BadRequests(), 0);
        EXPECT_EQ(service.PublishesWithAStaleToken(), 0);
    }

    /// Starts the center, and waits until the run's first set of properties has been published.
    void Start() {
        Init();
        WaitForLine("userProperty_", "was sent", /*passTime=*/true);
    }

    /// Starts a new run as `Start` does, and gives the number of publishes of events so far, of this run and the
    /// earlier ones, as the service outlives them.
    std::size_t StartAgain() {
        Restart();
        Start();
        return Requests(kEvents).size();
    }

    std::vector<ServedRequest> Requests(std::string_view target) const {
        std::vector<ServedRequest> requests = server.Requests();
        std::erase_if(requests, [&](const ServedRequest& request) { return request.target != target; });
        return requests;
    }

    static std::vector<Attributes> MessagesOf(const ServedRequest& request) {
        return StudioService::MessagesOf(request);
    }

    /// Waits for the request of that number, counted from 1, with next to no simulated time going by.
    std::vector<Attributes> Published(const char* target, std::size_t number) {
        Testing::RunUntil(*runtime, [&] { return Requests(target).size() >= number; });
        return MessagesOf(Requests(target)[number - 1]);
    }

    /// Waits for the message of that number, counted from 1, over all requests to `target`: what waits for one topic
    /// leaves joined.
    Attributes PublishedMessage(const char* target, std::size_t number) {
        std::vector<Attributes> messages;
        Testing::RunUntil(*runtime, [&] {
            messages.clear();
            for (const ServedRequest& request : Requests(target)) {
                for (Attributes& message : MessagesOf(request)) messages.push_back(std::move(message));
            }
            return messages.size() >= number;
        });
        return messages[number - 1];
    }

    /// Sends an event, and gives its message once the batch has been answered.
    Attributes Publish(const std::string& name, EventParameters parameters = {}) {
        SendGamePlayEvent(name, 1, parameters);
        Pass(5);
        WaitForLine("event", "was sent");
        return MessagesOf(Requests(kEvents).back()).back();
    }

    /// After a failed publish: once the publisher is ready again, an event is published as the events' request of
    /// that number, counted from 1, and nothing follows it, so that what failed was not sent again.
    void ExpectAloneOnceReadyAgain(const std::string& name, std::size_t number) {
        Pass(1);
        Testing::RunUntil(*runtime, PubSubWrapper::IsReady);
        SendGamePlayEvent(name, 1);
        Pass(5);
        EXPECT_THAT(Published(kEvents, number), ElementsAre(Contains(Pair("name", name))));
        Pass(100);
        EXPECT_THAT(Requests(kEvents), SizeIs(number));
    }

    /// Answers `reply` to each publish of events for which `fails` holds, and lets the service judge the others. What
    /// it answers so never counts as taken, even where the reply bears a status of success. With no `fails`, the
    /// service judges all.
    void FailPublishes(std::function<bool(const ServedRequest&)> fails, Testing::Reply reply = {.status = 503}) {
        service.SetFaults([this, fails = std::move(fails), reply](const ServedRequest& request) {
            std::optional<Testing::Reply> answer;
            if (request.target != kEvents) return answer;
            if (fails && fails(request)) answer = reply;
            if (answer && answer->manner == Testing::Reply::Manner::Held) ++held;
            const std::scoped_lock lock(faultsMutex);
            faulted.push_back(answer.has_value());
            return answer;
        });
    }

    static bool Carries(const ServedRequest& request, const std::string& event) {
        return request.body.find(R"("name":")" + event + '"') != std::string::npos;
    }

    /// The player goes on, a level every ten seconds, each ending with the event "level <i>", or with `events` of
    /// them: "level <i> <k>". `atLevel` may change the service as a level begins. What the service takes is noted.
    void PlayLevels(int first, int count, const std::function<void(int)>& atLevel = {}, int events = 1) {
        for (int level = first; level < first + count; ++level) {
            if (atLevel) atLevel(level);
            for (int k = 0; k < events; ++k) {
                const std::string name =
                    events == 1 ? fmt::format("level {}", level) : fmt::format("level {} {}", level, k);
                madeAt[name] = UnixSeconds();
                SendGamePlayEvent(name, 1);
            }
            WaitNoting(10);
        }
    }

    void WaitNoting(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Pass(1);
            AnswerHeldOnceTimeIsUp();
            NoteTaken();
        }
    }

    /// A publish that `FailPublishes` answers with a held reply is answered only once the client has waited its time
    /// limit for it, as a gateway that gives up on the service at the same time as the client does.
    void AnswerHeldOnceTimeIsUp() {
        constexpr std::int64_t kClientTimeLimit = 100;
        if (held == released) return;
        if (!heldSince) heldSince = UnixSeconds();
        if (UnixSeconds() - *heldSince < kClientTimeLimit) return;
        released = held;
        heldSince.reset();
        server.Release();
    }

    /// What the service took of each event, from the events' request `watchedFrom` on, counted from 0.
    struct Taking {
        int times = 0;
        std::int64_t wait = 0;  ///< In seconds, from its level to its first taking.
    };

    void NoteTaken() {
        const std::vector<ServedRequest> requests = Requests(kEvents);
        const std::scoped_lock lock(faultsMutex);
        for (; watchedFrom < requests.size() && watchedFrom - faultsFrom < faulted.size(); ++watchedFrom) {
            if (faulted[watchedFrom - faultsFrom] || requests[watchedFrom].status != 200) continue;
            for (const Attributes& message : MessagesOf(requests[watchedFrom])) {
                Taking& taking = taken[message.at("name")];
                if (taking.times++ == 0) taking.wait = UnixSeconds() - madeAt[message.at("name")];
            }
        }
    }

    /// Starts watching what the service takes from now on, while nothing is on its way. The service judges every
    /// request until `FailPublishes` says otherwise.
    void Watch() {
        const std::size_t seen = Requests(kEvents).size();
        {
            const std::scoped_lock lock(faultsMutex);
            watchedFrom = faultsFrom = seen;
            faulted.clear();
        }
        taken.clear();
        madeAt.clear();
        FailPublishes({});
    }

    /// Every event played was taken once, and none waited longer than that.
    void ExpectAllTakenOnce(std::int64_t longestWait, const std::set<std::string>& except = {}) {
        for (const auto& [name, made] : madeAt) {
            if (except.contains(name)) continue;
            EXPECT_EQ(taken[name].times, 1) << name;
            EXPECT_LE(taken[name].wait, longestWait) << name;
        }
    }

    /// The lines that gave up a request, and the events that they name.
    static std::pair<std::vector<std::string>, int> GivenUp(const std::vector<std::string>& errors) {
        std::pair<std::vector<std::string>, int> givenUp;
        for (const std::string& error : errors) {
            int events = 0;
            if (error.find("is given up") == std::string::npos) continue;
            givenUp.first.push_back(error);
            if (std::sscanf(error.c_str(), "PubSubWrapper: a request of %d event", &events) == 1) {
                givenUp.second += events;
            }
        }
        return givenUp;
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
        PassTime(seconds);
        Testing::RunUntil(*runtime, [frames = 20]() mutable { return frames-- == 0; });
    }

    /// With no frame, for the run and for the service alike.
    void PassTime(double seconds) {
        runtime->PassTime(seconds);
        service.SetTime(UnixSeconds());
    }

    void StayAway(double seconds) {
        runtime->SetFocus(false);
        PassTime(seconds);
        runtime->SetFocus(true);
    }

    StudioService service;
    Testing::LoopbackServer& server = service.server;

    std::mutex faultsMutex;     ///< Guards `faulted`, which the server's thread fills.
    std::vector<bool> faulted;  ///< For each publish of events since `faultsFrom`: answered by `FailPublishes`.
    std::size_t faultsFrom = 0;
    std::size_t watchedFrom = 0;
    std::map<std::string, Taking> taken;
    std::map<std::string, std::int64_t> madeAt;  ///< In seconds since 1970.
    std::atomic<int> held = 0;                   ///< Publishes that `FailPublishes` answered with a held reply.
    int released = 0;                            ///< Of those, the ones answered.
    std::optional<std::int64_t> heldSince;       ///< When the one held now was first seen, in seconds since 1970.
    const StudioService::Writer writer = [this](std::string_view path, std::string_view text) {
        WriteContent(path, text);
    };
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
    EXPECT_EQ(Testing::TextFromBase64Url(jwt.substr(0, first)), R"({"typ":"JWT","alg":"RS256"})");
    EXPECT_EQ(
        Testing::TextFromBase64Url(jwt.substr(first + 1, second - first - 1)),
        R"({"iss":"robot","scope":"publish","aud":")" + server.Url(kToken) + R"(","iat":1748779200,"exp":1748782500})");
    EXPECT_TRUE(service.account.HasSigned(jwt.substr(0, second), Testing::FromBase64Url(jwt.substr(second + 1))));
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
    service.IssueToken("secret-two", Testing::Reply::Manner::Held);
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
    service.IssueToken("secret-two", Testing::Reply::Manner::Held);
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
    EXPECT_EQ(MessagesOf(Requests(kEvents).at(0)).at(0).at("name"), "waited");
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
    service.IssueToken("secret-two");
    Pass(50 * 60 - 6);
    Publish("shot");
    EXPECT_EQ(Requests(kEvents).at(0).headers.at("Authorization"), "Bearer secret-one");

    Pass(1);
    SetUserProperty("first", 1, {"GoogleTelvanti"});
    SetUserProperty("second", 2, {"GoogleTelvanti"});
    EXPECT_THAT(PublishedMessage(kProperties, 3), Contains(Pair("second", "2")));
    EXPECT_THAT(Requests(kToken), SizeIs(2));
    const std::vector<ServedRequest> requests = Requests(kProperties);
    for (std::size_t i = 1; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].headers.at("Authorization"), "Bearer secret-two");
    }
}

TEST_F(StudioTest, AnOutageCostsNothingAndIsRetriedEverMoreSlowly) {
    Start();
    server.Answer(":publish", {.status = 503});
    service.AnswerTokenRequests({.manner = Testing::Reply::Manner::CutOff});
    SendGamePlayEvent("kept", 1);
    Pass(5);
    EXPECT_EQ(WaitForError(), "PushMessage failed : HTTP status 503");
    EXPECT_THAT(TakeInfos(), Not(Contains(EndsWith("was sent"))));

    SendGamePlayEvent("waited", 1);
    SendGamePlayEvent("waited too", 1);
    for (const int delay : {1, 2, 4, 8, 16, 32, 60, 60}) {
        const std::size_t attempts = Requests(kToken).size();
        Pass(delay - 0.2);
        EXPECT_THAT(Requests(kToken), SizeIs(attempts)) << delay;
        PassTime(0.2);
        EXPECT_THAT(WaitForError(), StartsWith("GetAccessToken failed : "));
    }

    service.IssueToken("secret-two");
    server.Answer(":publish");
    PassTime(60);
    Testing::RunUntil(*runtime, PubSubWrapper::IsReady);
    Pass(0.05);
    Pass(5);
    // What waited meanwhile leaves joined to it, in its order.
    EXPECT_THAT(Published(kEvents, 2),
                ElementsAre(Eq(MessagesOf(Requests(kEvents)[0])[0]), Contains(Pair("name", "waited")),
                            Contains(Pair("name", "waited too"))));
    Pass(100);
    const std::vector<ServedRequest> requests = Requests(kEvents);
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_EQ(requests[1].headers.at("Authorization"), "Bearer secret-two");
}

TEST_F(StudioTest, ARefusalOrAnAnswerWithNoTokenIsAFailure) {
    const Testing::Reply replies[] = {{R"({"access_token": "secret-one"})", 401}, {"{}"}, {"<html>secret-one"}};
    for (const Testing::Reply& reply : replies) {
        Restart();
        service.AnswerTokenRequests(reply);
        Init();
        EXPECT_THAT(WaitForError(), StartsWith("GetAccessToken failed : "));
        EXPECT_FALSE(PubSubWrapper::IsReady());
    }
}

TEST_F(StudioTest, ARequestRefusedForWhatItCarriesIsDroppedWithItsErrorLine) {
    Start();
    server.Answer("/elsewhere");
    const Testing::Reply refusals[] = {{.status = 302, .headers = {{"Location", "/elsewhere"}}},
                                       {.status = 400},
                                       {.status = 403},
                                       {.status = 404},
                                       {.status = 413}};
    for (const Testing::Reply& refusal : refusals) {
        SCOPED_TRACE(refusal.status);
        const std::size_t before = Requests(kEvents).size();
        service.SetFaults([&, refused = false](const ServedRequest& request) mutable -> std::optional<Testing::Reply> {
            if (request.target != kEvents || std::exchange(refused, true)) return std::nullopt;
            return refusal;
        });
        SendGamePlayEvent("refused", 1);
        Pass(5);
        EXPECT_EQ(WaitForError(), "PushMessage failed : HTTP status " + std::to_string(refusal.status));
        ExpectAloneOnceReadyAgain("next", before + 2);
    }
    EXPECT_THAT(Requests("/elsewhere"), IsEmpty());
}

TEST_F(StudioTest, ATokenAddressInTheClearIsRefusedBeforeTheKeyLeaves) {
    service.WriteSettings(writer, std::string("http://") + Testing::kUnknownHost + kToken);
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
        service.AnswerTokenRequests({.status = 503});
        Init();
        for (std::size_t i = 0; i < count; ++i) {
            SendGamePlayEvent("level " + std::to_string(i), 1, EventParameters(parameters));
        }
        EXPECT_THAT(WaitForError(), StartsWith("GetAccessToken failed : "));

        const std::size_t before = Requests(kEvents).size();
        service.IssueToken("secret-one");
        PassTime(1);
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

TEST_F(StudioTest, ARequestThatMayYetBeTakenIsSentAgainAsItWasBeforeAnyLaterOne) {
    // What the first of a batch's two requests meets. An answer that is cut off may come from a service that took
    // the request: the receiver then sees its messages twice, with the same ids.
    const struct {
        const char* fault;
        std::optional<Testing::Reply> reply;  ///< None: the token has expired before its time.
    } cases[] = {{"a token that has expired", std::nullopt},
                 {"an answer cut off", Testing::Reply{.manner = Testing::Reply::Manner::CutOff}},
                 {"408", Testing::Reply{.status = 408}},
                 {"429", Testing::Reply{.status = 429}},
                 {"500", Testing::Reply{.status = 500}},
                 {"503", Testing::Reply{.status = 503}}};
    for (const auto& [fault, reply] : cases) {
        SCOPED_TRACE(fault);
        const std::size_t before = StartAgain();
        service.SetFaults([&, failed = false](const ServedRequest& request) mutable -> std::optional<Testing::Reply> {
            if (request.target != kEvents || std::exchange(failed, true)) return std::nullopt;
            if (reply) return reply;
            const std::string token = request.headers.at("Authorization").substr(std::strlen("Bearer "));
            service.Expire(token);
            service.IssueToken(token + "-renewed");
            return std::nullopt;
        });
        for (int i = 0; i < 1001; ++i) SendGamePlayEvent("level " + std::to_string(i), 1);
        Pass(5);
        EXPECT_THAT(WaitForError(), StartsWith("PushMessage failed : "));
        Pass(1);
        WaitForLine("(request 2 of 2)", "was sent");

        std::vector<ServedRequest> requests = Requests(kEvents);
        requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(before));
        ASSERT_THAT(requests, SizeIs(3));
        EXPECT_EQ(requests[1].body, requests[0].body);
        EXPECT_EQ(requests[1].status, 200);
        EXPECT_THAT(MessagesOf(requests[1]), SizeIs(1000));
        EXPECT_THAT(MessagesOf(requests[2]), ElementsAre(Contains(Pair("name", "level 1000"))));
        service.SetFaults({});
    }
}

TEST_F(StudioTest, ARefusalDropsWhatFailedAndWasKept) {
    // The publish fails before the refusal, or is on its way as the refusal comes and fails after it.
    for (const bool onItsWay : {false, true}) {
        SCOPED_TRACE(onItsWay ? "on its way" : "failed before");
        const std::size_t before = StartAgain();
        using Manner = Testing::Reply::Manner;
        server.Answer(":publish", {.status = 503, .manner = onItsWay ? Manner::Held : Manner::Whole});
        SendGamePlayEvent("kept", 1);
        Pass(5);
        Testing::RunUntil(*runtime, [&] { return Requests(kEvents).size() == before + 1; });
        if (onItsWay) SetSendingAllowed(false);
        server.Answer(":publish");
        server.Release();
        EXPECT_EQ(WaitForError(), "PushMessage failed : HTTP status 503");
        if (!onItsWay) SetSendingAllowed(false);
        SetSendingAllowed(true);
        ExpectAloneOnceReadyAgain("allowed again", before + 2);
    }
}

TEST_F(StudioTest, ARequestThatNeverPassesIsGivenUpOnceOthersAreTakenAndCostsThemNothing) {
    // What one body meets every time, while the service takes every other.
    const struct {
        const char* fault;
        Testing::Reply reply;
    } cases[] = {{"503", {.status = 503}},
                 {"502", {.status = 502}},
                 {"429", {.status = 429}},
                 {"an answer cut off", {.manner = Testing::Reply::Manner::CutOff}}};
    for (const auto& [fault, reply] : cases) {
        SCOPED_TRACE(fault);
        StartAgain();
        Watch();
        std::atomic<int> sends = 0;
        FailPublishes(
            [&](const ServedRequest& request) {
                if (!Carries(request, "doomed")) return false;
                ++sends;
                return true;
            },
            reply);
        SendGamePlayEvent("doomed", 1);
        WaitNoting(5);
        PlayLevels(0, 12);
        WaitNoting(10 * 60);

        const auto [lines, events] = GivenUp(TakeErrors());
        ASSERT_THAT(lines, ElementsAre(StartsWith("PubSubWrapper: a request of 1 event is given up: it failed ")));
        EXPECT_THAT(lines[0], HasSubstr("and 6 of them after the service had taken another"));
        // Nothing is sent again once it is given up.
        EXPECT_THAT(lines[0], HasSubstr(fmt::format("it failed {} times,", sends.load())));
        ExpectAllTakenOnce(3 * 60);
        service.SetFaults({});
    }
}

TEST_F(StudioTest, RequestsThatNeverPassOneAfterTheOtherCostNoOtherOne) {
    // Bodies in a row that never pass, or one that fails three times in a short outage and then one that never
    // passes.
    const struct {
        const char* what;
        std::vector<std::string> doomed;
        int outage;  ///< Failures of "first" before it passes.
    } cases[] = {{"two that never pass", {"first", "second"}, 0},
                 {"three that never pass", {"first", "second", "third"}, 0},
                 {"a short outage, then one that never passes", {"second"}, 3}};
    for (const auto& [what, doomed, outage] : cases) {
        SCOPED_TRACE(what);
        StartAgain();
        Watch();
        std::atomic<int> outageLeft = outage;
        FailPublishes([&, doomed = doomed](const ServedRequest& request) {
            if (Carries(request, "first") && outageLeft > 0) return outageLeft-- > 0;
            return std::ranges::any_of(doomed, [&](const std::string& event) { return Carries(request, event); });
        });
        for (const char* event : {"first", "second", "third"}) {
            madeAt[event] = UnixSeconds();
            SendGamePlayEvent(event, 1);
            WaitNoting(5);
        }
        PlayLevels(0, 18);
        WaitNoting(10 * 60);

        const auto [lines, events] = GivenUp(TakeErrors());
        EXPECT_THAT(lines, SizeIs(doomed.size()));
        EXPECT_EQ(events, static_cast<int>(doomed.size()));
        ExpectAllTakenOnce(3 * 60, {doomed.begin(), doomed.end()});
        for (const std::string& event : doomed) EXPECT_EQ(taken[event].times, 0) << event;
        service.SetFaults({});
    }
}

TEST_F(StudioTest, AnOutageThatEndsUnsteadilyGivesNothingUp) {
    // A level every ten seconds while the service is down, then takes one publish or half a minute of them, is
    // down again, and then comes back for good.
    enum class Service { Down, TakesOne, Up };
    const struct {
        const char* outage;
        std::vector<std::pair<int, Service>> changes;  ///< At the start of these levels.
    } cases[] = {{"down 3 minutes, one publish taken, down 20 s",
                  {{0, Service::Down}, {18, Service::TakesOne}, {20, Service::Up}}},
                 {"down 6 minutes, with half a minute up in the middle",
                  {{0, Service::Down}, {18, Service::Up}, {21, Service::Down}, {36, Service::Up}}},
                 {"three flaps of one publish",
                  {{0, Service::Down},
                   {6, Service::TakesOne},
                   {12, Service::TakesOne},
                   {18, Service::TakesOne},
                   {24, Service::Up}}}};
    for (const auto& [outage, changes] : cases) {
        SCOPED_TRACE(outage);
        StartAgain();
        Watch();
        std::atomic<Service> state = Service::Up;
        FailPublishes([&](const ServedRequest&) {
            if (state == Service::TakesOne) {
                state = Service::Down;
                return false;
            }
            return state == Service::Down;
        });
        PlayLevels(0, 40, [&](int level) {
            for (const auto& [at, change] : changes) {
                if (at == level) state = change;
            }
        });
        WaitNoting(10 * 60);
        EXPECT_THAT(GivenUp(TakeErrors()).first, IsEmpty());
        ExpectAllTakenOnce(10 * 60);
        service.SetFaults({});
    }
}

TEST_F(StudioTest, AServiceThatFailsAtRandomGivesUpNextToNothing) {
    const struct {
        int oneIn;
        double mostGivenUp;  ///< Of the events.
    } cases[] = {{2, 0.01}, {3, 0}};
    constexpr int kLevels = 300;
    for (const auto& [oneIn, mostGivenUp] : cases) {
        SCOPED_TRACE(oneIn);
        StartAgain();
        Watch();
        FailPublishes([chance = std::mt19937(7), oneIn](const ServedRequest&) mutable {
            return std::uniform_int_distribution(1, oneIn)(chance) == 1;
        });
        PlayLevels(0, kLevels);
        FailPublishes({});
        WaitNoting(10 * 60);
        const auto [lines, events] = GivenUp(TakeErrors());
        EXPECT_LE(events, mostGivenUp * kLevels) << testing::PrintToString(lines);
        int takenOnce = 0;
        for (const auto& [name, taking] : taken) takenOnce += taking.times == 1 ? 1 : 0;
        EXPECT_EQ(takenOnce + events, kLevels);
    }
}

TEST_F(StudioTest, ABacklogOfSmallBatchesLeavesInAsFewRequestsAsPubSubTakes) {
    // Forty levels while no token is given or every publish fails: of fourteen events each, as a level of the game
    // makes, which leave in one request, or of thirty, which leave in two, as one takes at most a thousand.
    const struct {
        bool noToken;
        int eventsPerLevel;
        std::size_t requests;
    } cases[] = {{true, 14, 1}, {true, 30, 2}, {false, 14, 1}, {false, 30, 2}};
    for (const auto& [noToken, eventsPerLevel, expected] : cases) {
        SCOPED_TRACE(
            fmt::format("{}, {} events a level", noToken ? "no token" : "every publish fails", eventsPerLevel));
        StartAgain();
        Pass(50 * 60);  // The token held must be renewed.
        Watch();
        if (noToken) {
            service.AnswerTokenRequests({.status = 503});
        } else {
            FailPublishes([](const ServedRequest&) { return true; });
        }
        PlayLevels(0, 40, {}, eventsPerLevel);
        const std::size_t before = Requests(kEvents).size();
        service.IssueToken("secret-one");
        FailPublishes({});
        WaitNoting(5 * 60);

        std::vector<ServedRequest> requests = Requests(kEvents);
        requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(before));
        std::vector<std::size_t> sizes;
        for (const ServedRequest& request : requests) sizes.push_back(MessagesOf(request).size());
        // Once publishes fail, the newest batches go past the older ones to see whether the service takes any, and
        // the request that it takes first after the outage may be one of those.
        EXPECT_THAT(sizes, SizeIs(AllOf(Ge(expected), Le(noToken ? expected : expected + 1))))
            << testing::PrintToString(sizes);
        EXPECT_THAT(sizes, Each(Le(1000u)));
        EXPECT_THAT(TakeErrors(),
                    Each(AnyOf(StartsWith("PushMessage failed : "), StartsWith("GetAccessToken failed : "))));
        ExpectAllTakenOnce(10 * 60);
    }
}

TEST_F(StudioTest, APoisonedBatchInAJoinedRequestCostsOnlyItsOwnEvents) {
    // Levels wait for a token, and the service never takes a body that holds one event of one level's batch; then
    // the player goes on, which gives up that batch, or plays no more, so that nothing else is published.
    const struct {
        const char* what;
        int waiting;  ///< Levels made without a token.
        int events;   ///< Of each level.
        std::set<std::string> poisoned;
        int after;            ///< Levels played once the token has come.
        const char* givenUp;  ///< The start of its line, or none.
    } cases[] = {{"the player goes on",
                  10,
                  3,
                  {"level 4 0", "level 4 1", "level 4 2"},
                  20,
                  "PubSubWrapper: a request of 3 events is given up: "},
                 {"nothing follows", 3, 1, {"level 1"}, 0, nullptr}};
    for (const auto& [what, waiting, events, poisoned, after, givenUp] : cases) {
        SCOPED_TRACE(what);
        StartAgain();
        Pass(50 * 60);
        Watch();
        service.AnswerTokenRequests({.status = 503});
        std::atomic<std::size_t> mostCarried = 0;  ///< Of the requests that carried a poisoned event.
        FailPublishes([&](const ServedRequest& request) {
            const bool carries =
                std::ranges::any_of(poisoned, [&](const std::string& event) { return Carries(request, event); });
            if (carries) mostCarried = std::max(mostCarried.load(), MessagesOf(request).size());
            return carries;
        });
        PlayLevels(0, waiting, {}, events);
        service.IssueToken("secret-one");
        PlayLevels(waiting, after, {}, events);
        WaitNoting(10 * 60);

        // It left joined to all that waited with it.
        EXPECT_GE(mostCarried, static_cast<std::size_t>(waiting * events));
        const std::vector<std::string> lines = GivenUp(TakeErrors()).first;
        if (givenUp) {
            EXPECT_THAT(lines, ElementsAre(StartsWith(givenUp)));
        } else {
            EXPECT_THAT(lines, IsEmpty());
        }
        // Those that waited for the token waited for it too.
        ExpectAllTakenOnce(7 * 60, poisoned);
        for (const std::string& event : poisoned) EXPECT_EQ(taken[event].times, 0) << event;
        service.SetFaults({});
    }
}

TEST_F(StudioTest, AJoinedRequestRefusedForWhatItCarriesCostsOnlyTheBatchThatIsRefusedAlone) {
    // Three levels wait for a token, and the service refuses every body that holds the second.
    Start();
    Pass(50 * 60);
    Watch();
    service.AnswerTokenRequests({.status = 503});
    FailPublishes([](const ServedRequest& request) { return Carries(request, "level 1"); }, {.status = 400});
    PlayLevels(0, 3);
    const std::size_t before = Requests(kEvents).size();
    service.IssueToken("secret-one");
    PlayLevels(3, 3);
    WaitNoting(5 * 60);

    ExpectAllTakenOnce(5 * 60, {"level 1"});
    EXPECT_EQ(taken["level 1"].times, 0);
    // Once joined, and once alone.
    const std::vector<ServedRequest> requests = Requests(kEvents);
    EXPECT_EQ(std::ranges::count_if(requests.begin() + static_cast<std::ptrdiff_t>(before), requests.end(),
                                    [](const ServedRequest& request) { return Carries(request, "level 1"); }),
              2);
    EXPECT_THAT(
        TakeErrors(),
        AllOf(Contains("PushMessage failed : HTTP status 400").Times(2),
              Each(AnyOf(StartsWith("PushMessage failed : HTTP status 400"), StartsWith("GetAccessToken failed : ")))));
}

TEST_F(StudioTest, ABacklogLeavesInTheOrderInWhichItWasMade) {
    // Thirty-four levels of thirty events wait for a token, then one of five: the thirty-fourth batch no longer fits
    // in the first request, and the last, which would, does not pass it.
    Start();
    Pass(50 * 60);
    Watch();
    service.AnswerTokenRequests({.status = 503});
    PlayLevels(0, 34, {}, 30);
    PlayLevels(34, 1, {}, 5);
    const std::size_t before = Requests(kEvents).size();
    service.IssueToken("secret-one");
    WaitNoting(5 * 60);

    std::vector<std::string> published;
    const std::vector<ServedRequest> requests = Requests(kEvents);
    for (std::size_t i = before; i < requests.size(); ++i) {
        for (const Attributes& message : MessagesOf(requests[i])) published.push_back(message.at("name"));
    }
    std::vector<std::string> made;
    for (int level = 0; level < 35; ++level) {
        for (int k = 0; k < (level < 34 ? 30 : 5); ++k) made.push_back(fmt::format("level {} {}", level, k));
    }
    EXPECT_EQ(published, made);
    ExpectAllTakenOnce(10 * 60);
    EXPECT_THAT(TakeErrors(), Each(StartsWith("GetAccessToken failed : ")));
}

TEST_F(StudioTest, APoisonedBatchAnsweredOnlyAtTheTimeLimitHoldsNoLaterOneForLong) {
    // Ten levels wait for a token, and a gateway answers a body that holds the fifth level only once the client's
    // time limit has passed; the player goes on.
    Start();
    Pass(50 * 60);
    Watch();
    service.AnswerTokenRequests({.status = 503});
    FailPublishes([](const ServedRequest& request) { return Carries(request, "level 4"); },
                  {.status = 504, .manner = Testing::Reply::Manner::Held});
    PlayLevels(0, 10);
    service.IssueToken("secret-one");
    PlayLevels(10, 100);
    WaitNoting(20 * 60);

    const auto [lines, events] = GivenUp(TakeErrors());
    EXPECT_THAT(lines, ElementsAre(StartsWith("PubSubWrapper: a request of 1 event is given up: ")));
    ExpectAllTakenOnce(20 * 60, {"level 4"});
    // Its first three failures in a row cost what was made meanwhile three of its time limits, as an outage would.
    // From then on it lets the others go first, and none waits for more than one of its tries.
    std::int64_t firstTaken = std::numeric_limits<std::int64_t>::max();
    for (const auto& [name, made] : madeAt) {
        if (name != "level 4") firstTaken = std::min(firstTaken, made + taken[name].wait);
    }
    for (const auto& [name, made] : madeAt) {
        if (made >= firstTaken) EXPECT_LE(taken[name].wait, 2 * 60) << name;
    }
}

TEST_F(StudioTest, ALongOutageCostsNothingHoweverLongItLasts) {
    // Half an hour of play, a level every ten seconds, while every publish fails, or nothing can be reached.
    const struct {
        const char* outage;
        bool tokensToo;
        Testing::Reply reply;
    } cases[] = {{"every publish answered 503", false, {.status = 503}},
                 {"nothing answers whole", true, {.manner = Testing::Reply::Manner::CutOff}}};
    for (const auto& [outage, tokensToo, reply] : cases) {
        SCOPED_TRACE(outage);
        const std::size_t before = StartAgain();
        // An answer cut off may have a status of success, so what was taken is counted from the end of the outage.
        std::atomic<std::size_t> failedPublishes = 0;
        service.SetFaults([&](const ServedRequest& request) -> std::optional<Testing::Reply> {
            if (request.target == kEvents) ++failedPublishes;
            if (request.target == kEvents || tokensToo) return reply;
            return std::nullopt;
        });
        constexpr int kLevels = 180;
        for (int i = 0; i < kLevels; ++i) {
            SendGamePlayEvent("level " + std::to_string(i), 1);
            Pass(10);
        }
        service.SetFaults({});
        const auto takenCounts = [&] {
            std::map<std::string, int> counts;
            const std::vector<ServedRequest> requests = Requests(kEvents);
            for (std::size_t i = before; i < requests.size(); ++i) {
                const bool taken = i >= before + failedPublishes && requests[i].status == 200;
                for (const Attributes& message : MessagesOf(requests[i])) counts[message.at("name")] += taken ? 1 : 0;
            }
            return counts;
        };
        Testing::RunUntil(*runtime, [&] {
            PassTime(1);
            return std::ranges::count_if(takenCounts(), [](const auto& count) { return count.second > 0; }) == kLevels;
        });
        Pass(10 * 60);
        const std::map<std::string, int> counts = takenCounts();
        EXPECT_THAT(counts, SizeIs(kLevels));
        EXPECT_THAT(counts, Each(Pair(_, 1)));
        EXPECT_THAT(TakeErrors(),
                    Each(AnyOf(StartsWith("PushMessage failed : "), StartsWith("GetAccessToken failed : "))));
    }
}

TEST_F(StudioTest, ARefusalDuringTheWaitForARetrySendsNothingAtAllUntilConsentComesBack) {
    Start();
    server.Answer(":publish", {.status = 503});
    SendGamePlayEvent("kept", 1);
    Pass(5);
    EXPECT_EQ(WaitForError(), "PushMessage failed : HTTP status 503");
    const std::size_t seen = server.Requests().size();
    SetSendingAllowed(false);
    for (int i = 0; i < 20; ++i) Pass(30);
    EXPECT_THAT(server.Requests(), SizeIs(seen));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    server.Answer(":publish");
    SetSendingAllowed(true);
    SendGamePlayEvent("allowed again", 1);
    Pass(5);
    Testing::RunUntil(*runtime, [&] { return Requests(kEvents).size() == 2; });
    EXPECT_THAT(MessagesOf(Requests(kEvents).back()), ElementsAre(Contains(Pair("name", "allowed again"))));
}

TEST_F(StudioTest, ARefusalWhileTheKeyIsReadSendsNoTokenRequest) {
    Init();  // The publisher reads its key in the background before it asks for a token.
    SetSendingAllowed(false);
    for (int i = 0; i < 10; ++i) Pass(1);
    EXPECT_THAT(server.Requests(), IsEmpty());
    EXPECT_THAT(TakeErrors(), IsEmpty());

    SetSendingAllowed(true);
    SendGamePlayEvent("allowed again", 1);
    Pass(5);
    EXPECT_THAT(Published(kEvents, 1), ElementsAre(Contains(Pair("name", "allowed again"))));
}

TEST_F(StudioTest, APublishHandedOverAfterARefusalReturnsAndSendsNothing) {
    // With a token that serves, or one that must be renewed first.
    for (const bool renew : {false, true}) {
        SCOPED_TRACE(renew ? "a token to renew" : "a fresh token");
        StartAgain();
        if (renew) Pass(50 * 60);
        const std::size_t seen = server.Requests().size();
        SetSendingAllowed(false);
        PubSubWrapper::SendEvents({{.name = "refused", .value = 1}}, false);
        PubSubWrapper::SetUserProperty({{"refused", 1}});
        Pass(100);
        EXPECT_THAT(server.Requests(), SizeIs(seen));

        SetSendingAllowed(true);
        const std::size_t events = Requests(kEvents).size();
        SendGamePlayEvent("allowed again", 1);
        Pass(5);
        EXPECT_THAT(Published(kEvents, events + 1), ElementsAre(Contains(Pair("name", "allowed again"))));
    }
}

TEST_F(StudioTest, MoreThanTheBoundPublishedInAllDropsNothing) {
    // Each of these events is half a megabyte in the body, and leaves in a batch of its own: 40 of them are 20 MB.
    EventParameters large;
    for (int i = 0; i < 100 - 20; ++i) large["p" + std::to_string(i)] = std::string(1024, '\x01');
    Start();
    for (int i = 0; i < 40; ++i) {
        SendGamePlayEvent("level " + std::to_string(i), 1, EventParameters(large));
        Pass(5);
        Published(kEvents, i + 1);
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
    const std::vector<ServedRequest> requests = Requests(kEvents);
    ASSERT_THAT(requests, SizeIs(40));
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(requests[i].status, 200);
        EXPECT_THAT(MessagesOf(requests[i]), ElementsAre(Contains(Pair("name", "level " + std::to_string(i)))));
    }
}

TEST_F(StudioTest, ARefusedTokenIsNoFailureOfTheRequest) {
    // A body refused for its bearer more often than it takes to give one up, while the service takes others.
    StartAgain();
    Watch();
    std::atomic<int> refusals = 10;
    FailPublishes([&](const ServedRequest& request) { return Carries(request, "level 0") && refusals-- > 0; },
                  {.status = 401});
    PlayLevels(0, 20);
    WaitNoting(10 * 60);
    EXPECT_THAT(GivenUp(TakeErrors()).first, IsEmpty());
    EXPECT_LT(refusals, 0);
    ExpectAllTakenOnce(10 * 60);
}

TEST_F(StudioTest, ABacklogMadeWhileNoTokenIsHeldStaysWithinTheBound) {
    // Each of these events is half a megabyte in the body, as a control character is written in six bytes, and
    // each leaves in a batch of its own.
    EventParameters large;
    for (int i = 0; i < 100 - 20; ++i) large["p" + std::to_string(i)] = std::string(1024, '\x01');
    service.AnswerTokenRequests({.status = 503});
    Init();
    EXPECT_EQ(WaitForError(), "GetAccessToken failed : HTTP status 503");
    constexpr int kLevels = 40;
    int dropped = 0;
    for (int i = 0; i < kLevels; ++i) {
        SendGamePlayEvent("level " + std::to_string(i), 1, EventParameters(large));
        Pass(5);
        for (const std::string& error : TakeErrors()) {
            if (error.starts_with("PubSubWrapper: the oldest request that waited, of 1 event, is dropped")) ++dropped;
        }
    }
    EXPECT_GT(dropped, 0);
    EXPECT_THAT(server.Requests(), Each(Field(&ServedRequest::target, kToken)));

    service.IssueToken("secret-one");
    Testing::RunUntil(*runtime, [&] {
        PassTime(1);
        const std::vector<ServedRequest> requests = Requests(kEvents);
        return !requests.empty() && MessagesOf(requests.back()).back().at("name") == "level 39";
    });
    std::vector<std::string> published;
    for (const ServedRequest& request : Requests(kEvents)) {
        for (const Attributes& message : MessagesOf(request)) published.push_back(message.at("name"));
    }
    ASSERT_THAT(published, SizeIs(kLevels - dropped));
    for (std::size_t i = 0; i < published.size(); ++i) {
        EXPECT_EQ(published[i], "level " + std::to_string(dropped + static_cast<int>(i)));
    }
}

TEST_F(StudioTest, WhatWaitsIsKeptWithinItsBoundByDroppingTheOldest) {
    // Each of these events is half a megabyte in the body, as a control character is written in six bytes: the
    // batch goes as two requests of ten megabytes, which together pass the bound.
    EventParameters large;
    for (int i = 0; i < 100 - 20; ++i) large["p" + std::to_string(i)] = std::string(1024, '\x01');
    Start();
    for (int i = 0; i < 40; ++i) SendGamePlayEvent("level " + std::to_string(i), 1, EventParameters(large));
    Pass(5);
    EXPECT_EQ(WaitForError(),
              "PubSubWrapper: the oldest request that waited, of 20 events, is dropped, as more than 16000000 bytes "
              "wait");
    WaitForLine("(request 2 of 2)", "was sent");
    const std::vector<ServedRequest> requests = Requests(kEvents);
    ASSERT_THAT(requests, SizeIs(1));
    const std::vector<Attributes> messages = MessagesOf(requests[0]);
    ASSERT_THAT(messages, SizeIs(20));
    EXPECT_EQ(messages.front().at("name"), "level 20");
}

TEST_F(StudioTest, ATokenIsRenewedBeforeTheEndThatItsAnswerGivesInAnyForm) {
    // Five minutes before its end, or half-way through a shorter life. A life that is no number, or less than a
    // second, leaves the end of the JWT, 55 minutes.
    const struct {
        std::int64_t seconds;
        std::string life;  ///< As the answer writes it. Empty: the seconds.
        int renewedAfter;
    } cases[] = {{20 * 60, "", 15 * 60},          {20, "", 10},
                 {20 * 60, R"("1200")", 15 * 60}, {20 * 60, "1200.5", 15 * 60},
                 {20 * 60, "12e2", 15 * 60},      {3600, R"("soon")", 50 * 60},
                 {3600, "null", 50 * 60},         {3600, "0", 50 * 60},
                 {3600, "-5", 50 * 60},           {3600, "0.4", 50 * 60},
                 {3600, R"("0")", 50 * 60}};
    for (const auto& [seconds, life, renewedAfter] : cases) {
        SCOPED_TRACE(life.empty() ? std::to_string(seconds) : life);
        Restart();
        service.IssueToken("secret-one", Testing::Reply::Manner::Whole, seconds, life);
        Start();
        service.IssueToken("secret-two");
        Pass(renewedAfter - 6);
        Publish("before");
        EXPECT_EQ(Requests(kEvents).back().headers.at("Authorization"), "Bearer secret-one");
        Pass(1);
        Publish("after");
        EXPECT_EQ(Requests(kEvents).back().headers.at("Authorization"), "Bearer secret-two");
    }
}

TEST_F(StudioTest, ATokenThatEndsBeforeItComesIsFetchedAgainOnlyAfterTheBackOff) {
    // Its answer takes two seconds, and it lives for one.
    service.IssueToken("secret-one", Testing::Reply::Manner::Held, 1);
    Init();
    for (const int delay : {0, 1, 2, 4}) {
        const std::size_t attempts = Requests(kToken).size();
        if (delay > 0) {
            Pass(delay - 0.2);
            EXPECT_THAT(Requests(kToken), SizeIs(attempts)) << delay;
            PassTime(0.2);
        }
        Testing::RunUntil(*runtime, [&] { return Requests(kToken).size() == attempts + 1; });
        PassTime(2);
        server.Release();
        EXPECT_EQ(WaitForError(), "GetAccessToken failed : the token ended before it came");
    }
    EXPECT_THAT(Requests(kProperties), IsEmpty());

    service.IssueToken("secret-two");
    PassTime(8);
    WaitForLine("userProperty_", "was sent");
    EXPECT_EQ(Requests(kProperties).at(0).headers.at("Authorization"), "Bearer secret-two");
}

TEST_F(StudioTest, AfterARenewalThatFailedNothingIsPostedUntilTheNextToken) {
    service.IssueToken("secret-one", Testing::Reply::Manner::Whole, 20 * 60);
    Start();
    service.AnswerTokenRequests({.status = 503});
    Pass(20 * 60 + 10);
    SendGamePlayEvent("waited", 1);
    Pass(5);
    for (const int delay : {0, 1, 2, 4}) {
        PassTime(delay);
        EXPECT_EQ(WaitForError(), "GetAccessToken failed : HTTP status 503");
    }
    EXPECT_THAT(Requests(kEvents), IsEmpty());

    service.IssueToken("secret-two");
    PassTime(8);
    const std::vector<Attributes> batch = Published(kEvents, 1);
    EXPECT_THAT(batch, ElementsAre(Contains(Pair("name", "waited"))));
    EXPECT_EQ(Requests(kEvents).at(0).headers.at("Authorization"), "Bearer secret-two");
}

TEST_F(StudioTest, AKeyThatIsMissingOrDoesNotOpenIsLoggedAndTriedAgain) {
    remove_all(contentFolder.Path() / "resources/PubSubGCP");
    Init();
    EXPECT_EQ(WaitForError(), "Couldn't find the private key for the Telvanti PubSubWrapper, events won't be sent.");

    service.WriteKey(writer, "another");
    PassTime(1);
    EXPECT_THAT(WaitForError(), HasSubstr("its password is wrong"));
    EXPECT_THAT(server.Requests(), IsEmpty());

    service.WriteKey(writer);
    PassTime(2);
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
    const Attributes before = PublishedMessage(kProperties, 7);
    const Attributes texts{{"custom_country", "fr"}, {"big", "2000000001"}, {"rate", "0.1"},
                           {"paid", "True"},         {"code", "007"},       {"quote", "a \"b\""}};
    EXPECT_THAT(before, AllOf(IsSupersetOf(texts), Not(Contains(Key("gender"))), Not(Contains(Key("init")))));
    Pass(100);
    Publish("AB_Wind_Strong");

    Restart();
    Start();
    const Attributes after = PublishedMessage(kProperties, 8);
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

TEST_F(StudioTest, APropertySetWithNoBatchAfterItOutlastsAKill) {
    Start();
    SetUserProperty("shop item balls", "melon", {"GoogleTelvanti"});
    WaitForLine("userProperty_", "was sent");
    EXPECT_THAT(Requests(kProperties).at(1).body, HasSubstr(R"("shop item balls":"melon")"));
    RunFrames();
    RestartHard();
    Start();
    EXPECT_THAT(Published(kProperties, 3).at(0), Contains(Pair("shop item balls", "melon")));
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
    EXPECT_THAT(PublishedMessage(kProperties, 6), published);
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(wideLine, googLine,
                                                   "A user property is not published: it has an "
                                                   "empty key, which Pub/Sub refuses"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith(R"(A user property: the value of "bio" is cut to 1024 bytes)")));

    SetUserProperty("more", 2, {"GoogleTelvanti"});
    EXPECT_THAT(PublishedMessage(kProperties, 7), AllOf(published, Contains(Pair("more", "2"))));
    Publish("saves");
    Restart();
    Start();
    EXPECT_THAT(PublishedMessage(kProperties, 8), AllOf(published, Contains(Pair("more", "2"))));
    // The stored record keeps no empty key.
    EXPECT_THAT(TakeErrors(), UnorderedElementsAre(wideLine, googLine));
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
}

TEST_F(StudioTest, ASetOfMoreThanAHundredPropertiesKeepsTheFirstThatFit) {
    Start();
    const std::size_t fixedAttributes = Published(kProperties, 1).at(0).size();
    for (int i = 0; i < 100; ++i) SetUserProperty(fmt::format("p{:02}", i), i, {"GoogleTelvanti"});
    const Attributes set = PublishedMessage(kProperties, 101);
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
