#include "shell/services/cloud/application_controller.h"

#include <stdexcept>

#include "shell/services/cloud/application_settings.h"
#include "shell/services/cloud/workspace_settings.h"
#include "shell/services/requests/request_handler.h"

namespace Dravix::Shell::ApplicationController {
namespace {

struct State {
    std::shared_ptr<Application> application;
};

}  // namespace

void Init(bool /*isAdmin*/) {
    GetSelectedApplication();
}

std::shared_ptr<Application> GetApplication() {
    return Engine::PerRun<State>().application;
}

std::shared_ptr<Application> GetSelectedApplication() {
    return ApplicationSettings::Instance().GetSelectedApplication();
}

std::shared_ptr<Application> GetOne(const std::string& appSlug) {
    return ApplicationSettings::Instance().GetApplication(appSlug);
}

std::shared_ptr<Application> SelectApplication(const std::string& appSlug) {
    auto app = GetOne(appSlug);
    if (!app) return nullptr;
    Engine::PerRun<State>().application = app;
    CacheApp(*app, /*selected=*/true, /*save=*/true);
    WorkspaceSettings::Get();
    return app;
}

void DeselectApplication() {
    Engine::PerRun<State>().application = nullptr;
    ApplicationSettings::Instance().selectedApplication.clear();
}

void CacheApp(const JSONObject& app, bool selected, bool save) {
    ApplicationSettings& settings = ApplicationSettings::Instance();
    const std::string slug = app["slug"].Value();
    settings.Set(slug, app.ToString());
    if (save) ApplicationSettings::SaveAssets();
    if (selected) settings.selectedApplication = slug;
}

void CacheApp(const Application& app, bool selected, bool save) {
    CacheApp(app.ToJSON(), selected, save);
}

void RemoveAllApplications() {
    ApplicationSettings::Instance().RemoveAllApplications();
}

Engine::Promise<std::shared_ptr<Application>> UpdateApplication(JSONObject data, std::optional<FormFile> file) {
    const auto app = GetSelectedApplication();
    if (!app) throw std::runtime_error("No application is selected.");
    Engine::PerRun<State>().application = app;
    app->Init(data);
    CacheApp(*app, /*selected=*/false, /*save=*/true);

    co_await RequestHandler::PostAsAdmin(
        {.route = "/app-admin/application/update", .parameters = app->ToJSON(), .file = std::move(file)});
    co_return GetApplication();
}

}  // namespace Dravix::Shell::ApplicationController
