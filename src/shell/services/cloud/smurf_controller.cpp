#include "shell/services/cloud/smurf_controller.h"

#include "engine/core/per_run.h"
#include "engine/net/web_form.h"
#include "shell/core/text/ascii.h"
#include "shell/services/cloud/service_addresses.h"
#include "shell/services/requests/request_handler.h"

namespace Dravix::Shell::SmurfController {
namespace {

using Engine::PerRun;
using Engine::Promise;

struct State {
    RecordList<Smurf> smurves;
    std::optional<Promise<>> initPromise;
};

Promise<APIResponse> Post(const std::string& path, JSONObject parameters = nullptr) {
    const std::string& baseUrl = ServiceAddresses::Instance().identitiesUrl;
    if (baseUrl.empty()) {
        return Promise<APIResponse>::Rejected(std::runtime_error("This build has no identities service"));
    }
    return RequestHandler::PostAsAdmin({baseUrl + path, std::move(parameters)});
}

Promise<APIResponse> PostForApp(const std::string& verb, const std::string& appSlug, JSONObject parameters) {
    return Post("/dravix." + Engine::PercentEncode(appSlug) + "/app-admin/app_version/" + verb + "/smurf",
                std::move(parameters));
}

JSONObject::Member PlatformMember(PLATFORM platform) {
    return {"platform", ToLower(Engine::NameOf(platform))};
}

std::shared_ptr<Smurf> SmurfOf(const APIResponse& response) {
    return JSONExtensions::ConvertInto<Smurf>(response.Data["smurf"].AsObject());
}

Promise<> LoadList() {
    const APIResponse response = co_await Post("/dravix/org-admin/smurves/get/all");
    PerRun<State>().smurves = JSONExtensions::ConvertInto<GetAllSmurvesData>(response.Data)->Smurves;
}

}  // namespace

Promise<> Init() {
    auto& initPromise = PerRun<State>().initPromise;
    if (!initPromise) initPromise = LoadList();
    return *initPromise;
}

bool IsInitialized() {
    const auto& initPromise = PerRun<State>().initPromise;
    return initPromise && initPromise->IsResolved();
}

const RecordList<Smurf>& Smurves() {
    return PerRun<State>().smurves;
}

Promise<RecordList<Smurf>> GetAll(bool force) {
    if (!PerRun<State>().initPromise) co_await Init();
    if (force || !IsInitialized()) co_await LoadList();
    co_return Smurves();
}

Promise<RecordList<Smurf>> Refresh() {
    return GetAll(true);
}

Promise<std::shared_ptr<Smurf>> GetAppSmurf(const std::string& appSlug, PLATFORM platform) {
    return PostForApp("get", appSlug, {PlatformMember(platform), {"entityId", appSlug}}).Then(SmurfOf);
}

Promise<APIResponse> Set(const std::string& smurfId, const std::string& appSlug, PLATFORM platform) {
    return PostForApp("set", appSlug, {{"smurf_id", smurfId}, PlatformMember(platform)});
}

Promise<std::shared_ptr<Smurf>> Choose(const std::string& appSlug, PLATFORM platform) {
    return PostForApp("choose", appSlug, {PlatformMember(platform)}).Then(SmurfOf);
}

}  // namespace Dravix::Shell::SmurfController
