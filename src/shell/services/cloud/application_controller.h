#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/promise.h"
#include "shell/services/cloud/application.h"
#include "shell/services/web/form_file.h"

/// Selects the application that this build is, and keeps its record in step with the backend.
namespace Dravix::Shell::ApplicationController {

inline constexpr const char* CACHE_KEY = "APPLICATION_";

/// Loads the settings, so that a mistake in them shows when the backend client starts.
void Init(bool isAdmin);

/// The application that was last selected or updated here, or null.
std::shared_ptr<Application> GetApplication();

/// These two give a new record, or null.
std::shared_ptr<Application> GetSelectedApplication();
std::shared_ptr<Application> GetOne(const std::string& appSlug);

/// Null, with nothing changed, for an unknown slug.
std::shared_ptr<Application> SelectApplication(const std::string& appSlug);
void DeselectApplication();

/// Puts the application into the `ApplicationSettings`, under its slug.
void CacheApp(const JSONObject& app, bool selected, bool save);
void CacheApp(const Application& app, bool selected, bool save);
void RemoveAllApplications();

/// Reads `data` into the selected application, keeps the result and sends it to the backend as the member who is
/// logged in. Rejects when no application is selected.
Engine::Promise<std::shared_ptr<Application>> UpdateApplication(JSONObject data, std::optional<FormFile> file = {});

}  // namespace Dravix::Shell::ApplicationController
