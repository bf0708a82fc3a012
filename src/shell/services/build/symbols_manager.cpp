#include "shell/services/build/symbols_manager.h"

#include <stdexcept>

#include "engine/reflect/type_builder.h"
#include "shell/core/collections/serializable_maps.h"
#include "shell/core/json/json_extensions.h"

namespace Dravix::Shell {
namespace {

StringBoolDictionary AllSwitched(const std::vector<std::string>& symbols, bool isActive) {
    StringBoolDictionary switches;
    for (const std::string& symbol : symbols) {
        if (switches.contains(symbol)) throw std::invalid_argument("The symbol " + symbol + " is listed twice.");
        switches[symbol] = isActive;
    }
    return switches;
}

}  // namespace

void SymbolsManager::Describe(Engine::TypeBuilder<SymbolsManager>& type) {
    type.Field("_independentSymbols", &SymbolsManager::_independentSymbols)
        .Field("_dependentSymbols", &SymbolsManager::_dependentSymbols);
}

void SymbolsManager::Init(const JSONObject& json) {
    if (const JSONNode names = json["independentSymbols"]; names.IsArray()) {
        for (const JSONNode& symbol : names.AsArray()) AddIndependentSymbol(symbol.Value());
    }
    if (const JSONNode choices = json["dependentSymbols"]; choices.IsObject()) {
        for (const auto& [key, symbol] : choices.AsObject()) SetDependentSymbol(key, symbol.Value());
    }
}

JSONObject SymbolsManager::ToJSON() const {
    return {{"independentSymbols", DictionnaryExtensions::ConvertToJSON(_independentSymbols)},
            {"dependentSymbols", DictionnaryExtensions::ConvertToJSON(_dependentSymbols)}};
}

void SymbolsManager::AffectIndependentSymbol(const std::string& symbol, bool isActive) {
    if (!symbol.empty()) _independentSymbols[symbol] = isActive;
}

bool SymbolsManager::ContainsIndependentSymbol(const std::string& symbol) const {
    const bool* isActive = _independentSymbols.Find(symbol);
    return isActive && *isActive;
}

void SymbolsManager::AffectIndependentSymbols(const StringBoolDictionary& switches) {
    for (const auto& [symbol, isActive] : switches) AffectIndependentSymbol(symbol, isActive);
}

void SymbolsManager::AddIndependentSymbols(const std::vector<std::string>& symbols) {
    AffectIndependentSymbols(AllSwitched(symbols, true));
}

void SymbolsManager::RemoveIndependentSymbols(const std::vector<std::string>& symbols) {
    AffectIndependentSymbols(AllSwitched(symbols, false));
}

std::string SymbolsManager::GetDependentSymbol(const std::string& key) const {
    const std::string* symbol = _dependentSymbols.Find(key);
    return symbol ? *symbol : std::string();
}

}  // namespace Dravix::Shell
