#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/core.h>

#include "analytics/analytics_center.h"
#include "engine/core/time.h"
#include "game/ui/end_game_win_menu.h"
#include "golf_test.h"
#include "support/studio_service.h"

namespace Game {
namespace {

using namespace testing;
using Testing::Reply;
using Testing::ServedRequest;
using Testing::StudioService;

/// What the studio's own service hears of a game that is played, through the publisher of the real game.
class StudioAnalyticsTest : public GolfTest {
protected:
    StudioAnalyticsTest() {
        const StudioService::Writer writer = [this](std::string_view path, std::string_view text) {
            WriteContent(path, text);
        };
        service.WriteSettings(writer);
        service.WriteKey(writer);
        WriteContent("resources/Analytics/AnalyticsConfig.yaml",
                     "AnalyticsProviderConfig: {configurations: [{GoogleTelvantiConfig: {}}]}");
        WriteContent("resources/ApplicationSettings.yaml",
                     R"(ApplicationSettings: {selectedApplication: golf, applications: {golf: '{"slug": "golf"}'}})");
        // The service's clock is the game's.
        service.SetTime(std::chrono::system_clock::to_time_t(options.date));
        onFrameEnded.Add([this] { service.SetTime(std::chrono::system_clock::to_time_t(Engine::Time::Now())); });
    }

    ~StudioAnalyticsTest() override {
        EXPECT_EQ(service.BadRequests(), 0);
        EXPECT_EQ(service.PublishesWithAStaleToken(), 0);
    }

    /// How often each event that reached the service was taken, by its id.
    std::map<std::string, int> TakenCounts() const {
        std::map<std::string, int> counts;
        for (const ServedRequest& request : service.server.Requests()) {
            if (request.target != StudioService::kEventsPath || request.status == 400) continue;
            for (const auto& message : StudioService::MessagesOf(request)) {
                counts[message.at("id")] += request.status == 200 ? 1 : 0;
            }
        }
        return counts;
    }

    /// Sends one more event once the game is over, and runs until the service has taken it: all that was sent
    /// before it has then had its turn. Each frame leaves the loopback service the real time that its answers take
    /// on a busy machine. False when that takes more than ten minutes of game time.
    bool WaitUntilTheLastIsTaken() {
        Dravix::Analytics::AnalyticsCenter::SendGamePlayEvent("run over", 1);
        return WaitUntil(
            [this] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return std::ranges::any_of(service.server.Requests(), [](const ServedRequest& request) {
                    return request.target == StudioService::kEventsPath && request.status == 200 &&
                           request.body.find(R"("name":"run over")") != std::string::npos;
                });
            },
            600);
    }

    StudioService service;
};

TEST_F(StudioAnalyticsTest, EveryEventOfALongRunThatTheServiceSawIsTakenOnceTheFaultsStopAndNoneTwice) {
    // Each token expires at its fourth publish. The three renewals after each expiry are refused, and every fifth
    // publish meets a service that is unavailable.
    struct Faults {
        std::map<std::string, int> publishesByToken;
        int renewalsToRefuse = 0;
        int publishes = 0;
        std::atomic<int> expiries = 0;  ///< These three are read by the test too.
        std::atomic<int> refusedRenewals = 0;
        std::atomic<int> unavailable = 0;
    };
    auto faults = std::make_shared<Faults>();
    service.SetFaults([this, faults](const ServedRequest& request) -> std::optional<Reply> {
        if (request.target == StudioService::kTokenPath) {
            if (faults->renewalsToRefuse == 0) return std::nullopt;
            --faults->renewalsToRefuse;
            ++faults->refusedRenewals;
            return Reply{.status = 503};
        }
        if (++faults->publishes % 5 == 0) {
            ++faults->unavailable;
            return Reply{.status = 503};
        }
        const auto bearer = request.headers.find("Authorization");
        if (bearer == request.headers.end()) return std::nullopt;
        const std::string token = bearer->second.substr(std::string_view("Bearer ").size());
        if (++faults->publishesByToken[token] == 4) {
            service.Expire(token);
            service.IssueToken("token-" + std::to_string(++faults->expiries));
            faults->renewalsToRefuse = 3;
        }
        return std::nullopt;
    });

    Start();
    for (int level = 0; level < 40; ++level) {
        SCOPED_TRACE(Level());
        UI::EndGameWinMenu::SetLevelCountSinceFreeSkinPopup(0);  // No chest of skins stands in the way.
        ASSERT_NO_THROW(FinishLevel());
    }
    service.SetFaults({});
    EXPECT_TRUE(WaitUntilTheLastIsTaken());
    Wait(60);

    const std::map<std::string, int> counts = TakenCounts();
    EXPECT_THAT(counts, SizeIs(Gt(400u)));
    EXPECT_THAT(counts, Each(Pair(_, 1)));
    EXPECT_GE(faults->expiries, 4);
    EXPECT_GE(faults->refusedRenewals, 9);
    EXPECT_GE(faults->unavailable, 4);
    EXPECT_THAT(TakeErrors(), Each(AnyOf("PushMessage failed : HTTP status 401", "PushMessage failed : HTTP status 503",
                                         "GetAccessToken failed : HTTP status 503")));
}

TEST_F(StudioAnalyticsTest, ARequestThatThePathAlwaysRefusesCostsOnlyItsOwnEventsInALongRun) {
    // A gateway on the way answers 503 to the events of one batch, every time they come, alone or joined to
    // others, while the service takes all others.
    struct Doomed {
        std::mutex mutex;
        std::set<std::string> ids;  ///< Of the first request that carries the fourth level's start.
    };
    auto doomed = std::make_shared<Doomed>();
    service.SetFaults([doomed](const ServedRequest& request) -> std::optional<Reply> {
        if (request.target != StudioService::kEventsPath) return std::nullopt;
        const std::scoped_lock lock(doomed->mutex);
        if (doomed->ids.empty() && request.body.find(R"("name":"start game")") != std::string::npos &&
            request.body.find(R"("level":"3")") != std::string::npos) {
            for (const auto& message : StudioService::MessagesOf(request)) doomed->ids.insert(message.at("id"));
        }
        const bool carries = std::ranges::any_of(
            doomed->ids, [&](const std::string& id) { return request.body.find(id) != std::string::npos; });
        if (!carries) return std::nullopt;
        return Reply{.status = 503};
    });

    Start();
    for (int level = 0; level < 30; ++level) {
        SCOPED_TRACE(Level());
        UI::EndGameWinMenu::SetLevelCountSinceFreeSkinPopup(0);
        ASSERT_NO_THROW(FinishLevel());
    }
    EXPECT_TRUE(WaitUntilTheLastIsTaken());

    std::map<std::string, int> counts = TakenCounts();
    std::set<std::string> ids;
    {
        const std::scoped_lock lock(doomed->mutex);
        ids = doomed->ids;
    }
    ASSERT_THAT(ids, Not(IsEmpty()));
    for (const std::string& id : ids) EXPECT_EQ(counts.at(id), 0);
    std::erase_if(counts, [&](const auto& count) { return ids.contains(count.first); });
    EXPECT_THAT(counts, SizeIs(Gt(300u)));
    EXPECT_THAT(counts, Each(Pair(_, 1)));
    const auto givenUp = MatchesRegex(
        fmt::format("PubSubWrapper: a request of {} events? is given up: it failed [0-9]+ times, the last with "
                    "HTTP status 503, and 6 of them after the service had taken another",
                    ids.size()));
    EXPECT_THAT(TakeErrors(),
                AllOf(Contains(givenUp).Times(1), Each(AnyOf(givenUp, "PushMessage failed : HTTP status 503"))));
}

}  // namespace
}  // namespace Game
