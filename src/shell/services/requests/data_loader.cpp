#include "shell/services/requests/data_loader.h"

#include "engine/core/per_run.h"
#include "engine/net/http_message.h"
#include "shell/core/singletons/shell_static_data.h"
#include "shell/services/cache/data_cache.h"
#include "shell/services/requests/request_handler.h"
#include "shell/services/requests/requests_pool.h"

namespace Dravix::Shell::DataLoader {
namespace {

using Detail::Conversion;
using Engine::Promise;

Promise<APIResponse> Send(const LoadRequest& request) {
    if (!request.adminUse) {
        return RequestHandler::Post(request.route, request.parameters, request.needSDKInitialized, request.file);
    }
    return RequestHandler::PostAsAdmin({.route = request.route,
                                        .parameters = request.parameters,
                                        .target = {request.serverUrl, request.useOrgSlug, request.useAppSlug},
                                        .file = request.file});
}

/// The part of the reply that was asked for. `refusal` is what the offline gate says.
Promise<JSONNode> Fetch(LoadRequest request, const char* refusal) {
    if (!PassesOfflineGate(request.route, request.adminUse)) throw std::runtime_error(refusal);
    try {
        if (request.poolRequest) co_await FlushRequestsPool(false);
        const JSONNode data = (co_await Send(request)).Data;
        co_return request.dataKey.empty() ? data : JSONNode(data[request.dataKey]);
    } catch (const Engine::HttpError& error) {
        if (request.poolRequest && std::string_view(error.what()) == Engine::HttpError::kUnknownHost) {
            Engine::PerRun<RequestsPool>().AddRequest({request.route, request.parameters, request.useAppSlug});
        }
        throw;
    }
}

bool IsReset(const LoadRequest& request) {
    return request.adminUse && request.forceReset;
}

/// Valid or expired. Null when there is none with anything in it to use.
std::shared_ptr<CachedData> EntryOf(const LoadRequest& request) {
    if (request.cacheKey.empty()) return nullptr;
    const auto entry = DataCache::GetCachedData(request.cacheKey, request.environment);
    return entry && entry->Data.IsArray() ? entry : nullptr;
}

JSONNode StaticDataOf(const LoadRequest& request) {
    return IsReset(request) ? nullptr : ShellStaticData::Instance().GetJSON(request.pathInStreamingAssets);
}

void Cache(const LoadRequest& request, const JSONArray& array) {
    if (request.cacheKey.empty()) return;
    DataCache::CacheJSONArray(
        request.cacheKey, array,
        {.time = request.nbCacheTime, .timeUnit = request.timeUnit, .environment = request.environment});
}

/// Each new record that is the same as an old one updates that one, and gives it its place.
void KeepKnownRecords(const JSONArray& fresh, const RecordList<JSONBasedClass>& known) {
    for (int i = 0; i < fresh.Count(); ++i) {
        const auto record = fresh[i].AsRecord();
        for (const auto& old : known) {
            if (!record || !record->IsSame(*old)) continue;
            old->Update(*record);
            fresh[i] = old;
            break;
        }
    }
}

Promise<JSONArray> RefreshArray(LoadRequest request, bool isList, Conversion conversion) {
    const JSONArray fresh = conversion.ofPlain(co_await GetInternetArray(request, isList));
    if (const auto entry = EntryOf(request)) {
        KeepKnownRecords(fresh, JSONExtensions::SetIntoList<JSONBasedClass>(conversion.ofEntry(*entry)));
    }
    Cache(request, fresh);
    co_return fresh;
}

Promise<JSONObject> RefreshObject(LoadRequest request, JSONObject (*normalise)(const JSONObject&)) {
    request.file.reset();
    const JSONObject fresh = co_await GetInternetObject(request);
    if (fresh == nullptr) throw std::runtime_error("The reply holds no object where one was expected");
    Cache(request, JSONArray::Of({normalise(fresh)}));
    co_return fresh;
}

}  // namespace

Promise<JSONArray> Detail::LoadArray(LoadRequest request, bool isList, Conversion conversion) {
    JSONArray atHand = nullptr;
    if (const auto entry = IsReset(request) ? nullptr : EntryOf(request)) {
        atHand = conversion.ofEntry(*entry);
        if (entry->IsValid()) co_return atHand;
    } else if (const JSONNode builtIn = StaticDataOf(request); builtIn.IsArray()) {
        atHand = conversion.ofPlain(builtIn.AsArray());
        Cache(request, atHand);
    }

    const Promise<JSONArray> refresh = RefreshArray(std::move(request), isList, conversion);
    if (atHand == nullptr) co_return co_await refresh;
    refresh.IgnoreFailure();
    co_return atHand;
}

Promise<JSONObject> Detail::LoadObject(LoadRequest request, JSONObject (*normalise)(const JSONObject&)) {
    const auto entry = IsReset(request) ? nullptr : EntryOf(request);
    if (entry && entry->IsValid() && entry->FirstObject() != nullptr) co_return entry->FirstObject();

    const JSONNode builtIn = StaticDataOf(request);
    if (!builtIn.IsObject()) co_return co_await RefreshObject(std::move(request), normalise);
    Cache(request, JSONArray::Of({normalise(builtIn.AsObject())}));
    RefreshObject(std::move(request), normalise).IgnoreFailure();
    co_return builtIn.AsObject();
}

Promise<JSONArray> GetJSONArray(LoadRequest request) {
    const Conversion none{[](CachedData& entry) { return entry.GetJSONArray(); },
                          [](const JSONArray& plain) { return plain; }};
    return Detail::LoadArray(std::move(request), true, none);
}

Promise<JSONArray> GetInternetArray(LoadRequest request, bool isList) {
    const JSONNode wanted = co_await Fetch(request, "OFFLINE SELECTED");
    if (!isList) co_return JSONArray::Of({wanted.AsObject()});
    if (request.dataKey.empty()) throw std::invalid_argument("dataKey should be defined");

    const JSONArray list = wanted.AsArray();
    if (list == nullptr) throw std::runtime_error("The reply holds no list where one was expected");
    co_return list;
}

Promise<JSONObject> GetInternetObject(LoadRequest request) {
    co_return (co_await Fetch(std::move(request), "SETUP NO INTERNET")).AsObject();
}

Promise<bool> FlushRequestsPool(bool isSDKInit) {
    return Engine::PerRun<RequestsPool>().Flush(isSDKInit);
}

bool PassesOfflineGate(const std::string& route, bool adminUse) {
    return adminUse || route.find("public") != std::string::npos;
}

}  // namespace Dravix::Shell::DataLoader
