/*
 * Implements the four analytics interfaces for the desktop by writing calls to the Outbox, each
 * record carrying the SDK's name, an action and, where there are any, members. MembersOf turns
 * typed parameters into those members. The only state is a flag in Adjust, set by Launch, and one
 * in Facebook, set a frame after Init; neither holds back a record. Calls that expect an answer
 * from Facebook get it at once, as if nobody were logged in. ProvideDesktopAnalytics makes one
 * object of each class and provides it under its interface.
 */
#include "platform/desktop/desktop_analytics.h"

#include <fmt/format.h>

#include "engine/core/per_run.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"
#include "platform/analytics/adjust_sdk.h"
#include "platform/analytics/amplitude_sdk.h"
#include "platform/analytics/facebook_sdk.h"
#include "platform/analytics/game_analytics_sdk.h"
#include "platform/desktop/outbox.h"

namespace Platform {
namespace {

/// Nulls are left out.
Outbox::Members MembersOf(const AnalyticsParameters& parameters) {
    // The members keep the order of the parameters, and a name that occurs twice is added twice.
    Outbox::Members members;
    for (const auto& parameter : parameters) {
        // The lambda is instantiated for every alternative of the variant. The if constexpr
        // discards the branches that do not fit, so no member is ever built from a monostate.
        const auto add = [&]<class Value>(const Value& value) {
            if constexpr (std::same_as<Value, float>) {
                // Only floats take this detour; a bool, int, double or string is passed on as it
                // is.
                members.push_back({parameter.first, WithSameDigits(value)});
            } else if constexpr (!std::same_as<Value, std::monostate>) {
                members.push_back({parameter.first, value});
            }
        };
        std::visit(add, parameter.second);
    }
    return members;
}

class DesktopAdjust final : public AdjustSdk {
    // Only the object's name is recorded; no component is added to it.
    void AttachTo(Engine::SceneObject& host) override { Outbox::Append(kTo, "attach", {{"object", host.name}}); }

    void Launch(const Config& config) override {
        // Nothing sets this back, so the SDK counts as enabled from the first launch on.
        _isEnabled = true;
        // The record holds the environment and the switches, but not the app token.
        Outbox::Append(kTo, "init",
                       {{"environment", config.environment == Environment::Production ? "production" : "sandbox"},
                        {"verboseLog", config.verboseLog},
                        {"sendInBackground", config.sendInBackground},
                        {"eventBuffering", config.eventBuffering},
                        {"launchDeferredDeepLinks", config.launchDeferredDeepLinks}});
    }

    bool IsEnabled() const override { return _isEnabled; }

    void TrackEvent(const Event& event) override {
        // Each event is recorded as a purchase, including one whose revenue is 0. The callback
        // parameters are nested under one member, so their names cannot clash with those beside
        // them.
        Outbox::Append(kTo, "purchase",
                       {{"name", event.token},
                        {"revenue", event.revenue},
                        {"currency", event.currency},
                        {"transactionId", event.transactionId},
                        {"parameters", MembersOf(event.callbackParameters)}});
    }

    static constexpr std::string_view kTo = "adjust";
    bool _isEnabled = false;
};

class DesktopAmplitude final : public AmplitudeSdk {
    void SetLogging(bool on) override { Outbox::Append(kTo, "logging", {{"on", on}}); }
    // The key is ignored, and the record has no members.
    void Init(const std::string& /*apiKey*/) override { Outbox::Append(kTo, "init"); }

    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        Outbox::Append(kTo, "event", {{"name", name}, {"parameters", MembersOf(parameters)}});
    }

    void LogRevenue(const Revenue& revenue) override {
        // Quantity and unit price are recorded side by side, and no total is worked out.
        Outbox::Append(kTo, "purchase",
                       {{"productId", revenue.productId},
                        {"quantity", revenue.quantity},
                        {"price", revenue.price},
                        {"receipt", revenue.receipt},
                        {"signature", revenue.signature},
                        {"type", revenue.type},
                        {"parameters", MembersOf(revenue.eventProperties)}});
    }

    void SetUserProperty(const std::string& name, const AnalyticsValue& value) override {
        // Going through MembersOf handles every type a property can have. A null value is dropped,
        // which leaves a record with the name alone.
        Outbox::Append(kTo, "property", MembersOf({{"name", name}, {"value", value}}));
    }

    static constexpr std::string_view kTo = "amplitude";
};

/// It takes a frame to start, has no views of its own, and nobody can log in to it.
class DesktopFacebook final : public FacebookSdk {
    void Init(std::function<void()> onComplete, std::function<void(bool)> /*onHideGame*/) override {
        Outbox::Append(kTo, "init");
        // The record is written at once, but the routine resumes in a later frame and uses this
        // object then, so the object must live at least that long.
        FinishStarting(std::move(onComplete)).Start({});
    }

    // The callback is taken by value so that it lives in the coroutine's own frame; a reference
    // could dangle once Init has returned.
    Engine::Routine FinishStarting(std::function<void()> onComplete) {
        co_await Engine::NextFrame();
        // The flag is set before the callback runs, so a callback that asks IsInitialized gets
        // true.
        _isInitialized = true;
        onComplete();
    }

    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { Outbox::Append(kTo, "activate"); }

    void LogAppEvent(const std::string& name, float value, const AnalyticsParameters& parameters) override {
        Outbox::Append(kTo, "event",
                       {{"name", name}, {"value", WithSameDigits(value)}, {"parameters", MembersOf(parameters)}});
    }

    void LogPurchase(float amount, const std::string& currency, const AnalyticsParameters& parameters) override {
        Outbox::Append(
            kTo, "purchase",
            {{"amount", WithSameDigits(amount)}, {"currency", currency}, {"parameters", MembersOf(parameters)}});
    }

    void LogIn(const std::vector<std::string>& readPermissions,
               std::function<void(const std::optional<std::string>&)> onAnswer) override {
        // The permissions become one text: "email" and "user_friends" give "email,user_friends",
        // and an empty list gives an empty text.
        Outbox::Append(kTo, "login", {{"permissions", fmt::to_string(fmt::join(readPermissions, ","))}});
        // The answer arrives before LogIn returns, so the caller must have everything its callback
        // uses ready beforehand.
        onAnswer(std::nullopt);
    }

    void LogOut() override { Outbox::Append(kTo, "logout"); }

    void GraphGet(const std::string& route, const GraphParameters& parameters,
                  std::function<void(const GraphResult&)> onAnswer) override {
        // The braces build an AnalyticsParameters from the map's range, turning each string into a
        // variant. The members come out sorted by key, as the map holds them.
        Outbox::Append(kTo, "graph",
                       {{"route", route}, {"parameters", MembersOf({parameters.begin(), parameters.end()})}});
        // The error text is what marks the failure: cancelled and hasDictionary stay false and
        // rawText stays empty. This too is called before GraphGet returns.
        onAnswer({.error = "Nobody is logged in"});
    }

    static constexpr std::string_view kTo = "facebook";
    bool _isInitialized = false;
};

// This class keeps no state, so events are recorded whether or not Initialize was called.
class DesktopGameAnalytics final : public GameAnalyticsSdk {
    void AttachTo(Engine::SceneObject& host) override { Outbox::Append(kTo, "attach", {{"object", host.name}}); }
    void Initialize() override { Outbox::Append(kTo, "init"); }

    void NewDesignEvent(const std::string& name, float value) override {
        Outbox::Append(kTo, "event", {{"name", name}, {"value", WithSameDigits(value)}});
    }

    void NewBusinessEvent(const BusinessEvent& event) override {
        // The amount stays a whole number of cents, 199 for 1.99, so it needs no WithSameDigits.
        Outbox::Append(kTo, "purchase",
                       {{"currency", event.currency},
                        {"amount", event.amount},
                        {"itemType", event.itemType},
                        {"itemId", event.itemId},
                        {"cartType", event.cartType},
                        {"receipt", event.receipt},
                        {"signature", event.signature}});
    }

    static constexpr std::string_view kTo = "gameanalytics";
};

}  // namespace

void ProvideDesktopAnalytics() {
    // Naming the interface as the template argument matters: the desktop classes are in an unnamed
    // namespace, so code elsewhere can only ask for the interface.
    Engine::Provide<AdjustSdk>(std::make_shared<DesktopAdjust>());
    Engine::Provide<AmplitudeSdk>(std::make_shared<DesktopAmplitude>());
    Engine::Provide<FacebookSdk>(std::make_shared<DesktopFacebook>());
    Engine::Provide<GameAnalyticsSdk>(std::make_shared<DesktopGameAnalytics>());
}

}  // namespace Platform
