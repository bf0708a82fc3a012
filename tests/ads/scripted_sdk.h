/*
 * Stands in for the ads SDK: commands are noted as text in `calls`, and readiness is read from
 * `loaded`. Load only notes the request, so nothing becomes ready until the test calls FinishLoad,
 * or FailLoad for a failure. Show takes the format out of `loaded` and raises `displayed` at once,
 * so another FinishLoad is needed before that format is ready again.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/mediation_sdk.h"

namespace Testing {

/// An ads SDK that notes each call, and answers only when the test says so.
class ScriptedSdk final : public Platform::MediationSdk {
public:
    std::vector<std::string> calls;
    std::set<Format> loaded;

    void FinishLoad(Format format) {
        // Marked before the event is raised, so that a listener that asks IsReady from inside it
        // gets true.
        loaded.insert(format);
        EventsOf(format).loaded.Raise("unit");
    }
    void FailLoad(Format format) { EventsOf(format).loadFailed.Raise("unit", -1000); }

    void SetSdkKey(const std::string&) override { calls.push_back("key"); }
    void Initialize() override { calls.push_back("initialize"); }
    void ShowMediationDebugger() override { calls.push_back("debugger"); }
    // std::to_string writes a bool as a digit: true is noted as "age restricted 1".
    void SetAgeRestricted(bool on) override { calls.push_back("age restricted " + std::to_string(on)); }
    void SetDoNotSell(bool on) override { calls.push_back("do not sell " + std::to_string(on)); }
    void SetUserConsent(bool on) override { calls.push_back("consent " + std::to_string(on)); }

    void Load(Format, const std::string& adUnit) override { calls.push_back("load " + adUnit); }
    bool IsReady(Format format, const std::string&) const override { return loaded.contains(format); }
    void Show(Format format, const std::string& adUnit) override {
        calls.push_back("show " + adUnit);
        loaded.erase(format);
        EventsOf(format).displayed.Raise(adUnit);
    }

    void CreateBanner(const std::string&, BannerPlace place) override {
        calls.push_back(place == BannerPlace::TopCenter ? "banner at top" : "banner at bottom");
    }
    void ShowBanner(const std::string&) override { calls.push_back("show banner"); }
    void HideBanner(const std::string&) override { calls.push_back("hide banner"); }
};

}  // namespace Testing
