/*
 * Each type is one kind of settings entry: its constructor passes a provider name to the shared
 * base and sets the defaults that differ from it. Providers read their entry through Configuration
 * while starting or sending. Kinds with settings of their own also declare Describe, which lists
 * those for reflection.
 */
#pragma once

#include "analytics/analytics_config_template.h"

/// The kinds of settings entry, with their defaults.
namespace Dravix::Analytics {

struct AdjustAnalyticsConfig final : AnalyticsConfigTemplate {
    static void Describe(Engine::TypeBuilder<AdjustAnalyticsConfig>& type);

    // The name is the same text that AdjustProvider::Name returns. Neither use flag is set here,
    // so both keep the base's default.
    AdjustAnalyticsConfig() : AnalyticsConfigTemplate("Adjust") {}

    bool ForProduction = false;  ///< Otherwise the sandbox.
    std::string AdjustAppTokenIOS;
    std::string AdjustIAPEventTokenIOS;
    std::string AdjustAppTokenAndroid;
    std::string AdjustIAPEventTokenAndroid;  ///< The event token of purchases.
};

struct AmplitudeAnalyticsConfig final : AnalyticsConfigTemplate {
    static void Describe(Engine::TypeBuilder<AmplitudeAnalyticsConfig>& type);

    // The flag is a member of the base, so it is assigned in the body; an initializer list can
    // name only the base itself.
    AmplitudeAnalyticsConfig() : AnalyticsConfigTemplate(ProvidersNaming::AMPLITUDE) { _useForGamePlay = true; }

    // AmplitudeProvider does not start while this is empty.
    std::string amplitudeApiKey;
};

struct FacebookAnalyticsConfig final : AnalyticsConfigTemplate {
    FacebookAnalyticsConfig() : AnalyticsConfigTemplate("Facebook") {
        _useForGamePlay = true;
        _linkToMenu = "Facebook/Edit Settings";
    }
};

struct GameAnalyticsConfig final : AnalyticsConfigTemplate {
    GameAnalyticsConfig() : AnalyticsConfigTemplate("GameAnalytics") {
        _useForGamePlay = true;
        _linkToMenu = "Window/GameAnalytics/Select Settings";
    }
};

struct GoogleTelvantiConfig final : AnalyticsConfigTemplate {
    static void Describe(Engine::TypeBuilder<GoogleTelvantiConfig>& type);

    // Of the kinds here, this one alone turns on both flags in its constructor.
    GoogleTelvantiConfig() : AnalyticsConfigTemplate(ProvidersNaming::G_TELVANTI) {
        _useForGamePlay = true;
        _useForUA = true;
    }

    // GoogleTelvanti copies this when it starts, so a later change does not reach a provider that
    // is already running.
    bool debugLogEvents = false;
};

// This build has no provider for those below: they are listed, and receive nothing.

struct EditorAnalyticsProviderConfiguration final : AnalyticsConfigTemplate {
    EditorAnalyticsProviderConfiguration() : AnalyticsConfigTemplate(ProvidersNaming::EDITOR) {}

    void SetUA(bool use) { _useForUA = use; }
    void SetGamePlay(bool use) { _useForGamePlay = use; }
};

struct FirebaseAnalyticsConfig final : AnalyticsConfigTemplate {
    FirebaseAnalyticsConfig() : AnalyticsConfigTemplate("Firebase") {}
};

struct TenjinAnalyticsConfig final : AnalyticsConfigTemplate {
    TenjinAnalyticsConfig() : AnalyticsConfigTemplate("Tenjin") {}
};

struct WebGLAnalyticsConfig final : AnalyticsConfigTemplate {
    WebGLAnalyticsConfig() : AnalyticsConfigTemplate("WebGL") {}
};

}  // namespace Dravix::Analytics
