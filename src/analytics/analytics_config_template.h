#pragma once

#include <string>
#include <utility>

#include "engine/content/asset.h"

namespace Dravix::Analytics {

namespace ProvidersNaming {
inline constexpr const char* AMPLITUDE = "Amplitude";
inline constexpr const char* G_TELVANTI = "GoogleTelvanti";
inline constexpr const char* EDITOR = "EditorProvider";
}  // namespace ProvidersNaming

/// The settings entry of one provider. Each kind of provider has a subclass.
class AnalyticsConfigTemplate : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<AnalyticsConfigTemplate>& type);

    /// Serves a subclass that has no fields of its own.
    template <class Subclass>
    static void Describe(Engine::TypeBuilder<Subclass>& type) {
        type.template Base<AnalyticsConfigTemplate>();
    }

    /// That of the provider which it configures.
    const std::string& Name() const { return _name; }
    /// Where the build tools open the vendor's own settings.
    const std::string& LinkToMenu() const { return _linkToMenu; }
    bool UseForGamePlay() const { return _useForGamePlay; }
    /// Whether the provider gets user-acquisition events.
    bool UseForUA() const { return _useForUA; }

protected:
    explicit AnalyticsConfigTemplate(std::string providerName) : _name(std::move(providerName)) {}

    std::string _name;
    std::string _linkToMenu;
    bool _useForGamePlay = false;
    bool _useForUA = false;
};

}  // namespace Dravix::Analytics
