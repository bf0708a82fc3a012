#include "shell/services/language/localized_translate.h"

#include <stdexcept>

#include "shell/core/log/shell_log.h"
#include "shell/core/singletons/shell_static_data.h"
#include "shell/services/language/language_converter.h"
#include "shell/services/requests/api_response.h"
#include "shell/services/web/web_request.h"

namespace Dravix::Shell {
namespace {

std::optional<LocalizedTranslate>& Table() {
    return Engine::PerRun<std::optional<LocalizedTranslate>>();
}

}  // namespace

LocalizedTranslate* LocalizedTranslate::Init(const std::string& route, const std::string& path) {
    if (Table()) return &*Table();
    if (route.empty() && path.empty()) return nullptr;
    try {
        Table().emplace().LoadLocalFile(path);
    } catch (const std::exception& error) {
        ShellLog::LogError(error);
    }
    return &*Table();
}

bool LocalizedTranslate::IsInitialized() {
    return Table().has_value();
}

std::string LocalizedTranslate::GetLocalized(const std::string& key, const std::string& language) {
    if (!Table()) throw std::logic_error("LocalizedTranslate not initialized.");
    const auto word = Table()->_translates.find(key);
    if (word == Table()->_translates.end()) return key;
    return word->second.TryGetTranslation(language.empty() ? LanguageConverter::GetSystemLanguageFormated() : language)
        .value_or(key);
}

Engine::Promise<bool> LocalizedTranslate::LoadBack(std::string route) {
    if (route.empty()) co_return false;
    const APIResponse reply((co_await WebRequest::PostRequest(route)).AsObject());
    if (!reply.IsSuccess()) throw std::runtime_error("The backend sent no translations.");
    _translates.clear();
    FillDictionary(reply.Data);
    co_return true;
}

void LocalizedTranslate::LoadLocalFile(const std::string& path) {
    const JSONNode file = ShellStaticData::Instance().GetJSON(path);
    if (!file.IsObject()) throw std::runtime_error("Invalid Content.");
    FillDictionary(file.AsObject());
}

void LocalizedTranslate::FillDictionary(const JSONObject& js, const std::string& upperKey) {
    for (const auto& [key, value] : js) {
        if (!value.IsObject() || value.Count() == 0) continue;
        if (value[0].IsObject()) {
            FillDictionary(value.AsObject(), key);
            continue;
        }
        const auto [word, isNew] = _translates.try_emplace(upperKey.empty() ? key : upperKey + "_" + key);
        if (!isNew) throw std::invalid_argument("The word " + word->first + " is translated twice.");
        word->second.Init(value.AsObject());
    }
}

}  // namespace Dravix::Shell
