#pragma once

#include <string>
#include <vector>

#include "shell/core/collections/ordered_map.h"
#include "shell/core/json/json.h"
#include "shell/core/singletons/asset_singleton.h"

namespace Dravix::Shell {

/// The build symbols, which switch the framework's packages and choose the backend environment. An independent
/// symbol is on or off by itself; a dependent one is the present choice of a key such as "ENVIRONMENT".
class SymbolsManager final : public AssetSingleton<SymbolsManager> {
public:
    static constexpr const char* CACHE_KEY = "SYMBOLS";
    static constexpr const char* FILE_PATH = "symbols.json";

    static void Describe(Engine::TypeBuilder<SymbolsManager>& type);
    static SymbolsManager& Get() { return Instance(); }

    SymbolsManager() = default;
    explicit SymbolsManager(const JSONObject& json) { Init(json); }

    /// Takes "independentSymbols" as an array of names to switch on, which is not the shape that `ToJSON` writes.
    void Init(const JSONObject& json);
    JSONObject ToJSON() const;
    void Save() const { SaveAssets(); }

    /// An empty symbol is ignored. One that is switched off keeps its entry.
    void AffectIndependentSymbol(const std::string& symbol, bool isActive);
    void AddIndependentSymbol(const std::string& symbol) { AffectIndependentSymbol(symbol, true); }
    void RemoveIndependentSymbol(const std::string& symbol) { AffectIndependentSymbol(symbol, false); }
    bool ContainsIndependentSymbol(const std::string& symbol) const;

    void AffectIndependentSymbols(const OrderedMap<std::string, bool>& switches);
    /// These two throw, and change nothing, when a name is repeated.
    void AddIndependentSymbols(const std::vector<std::string>& symbols);
    void RemoveIndependentSymbols(const std::vector<std::string>& symbols);

    /// An empty symbol selects none.
    void SetDependentSymbol(const std::string& key, std::string symbol) { _dependentSymbols[key] = std::move(symbol); }
    void RemoveDependentSymbol(const std::string& key) { SetDependentSymbol(key, {}); }
    std::string GetDependentSymbol(const std::string& key) const;

private:
    OrderedMap<std::string, bool> _independentSymbols;
    OrderedMap<std::string, std::string> _dependentSymbols;
};

}  // namespace Dravix::Shell
