/*
 * Brings a new runtime to the point where the game's scene is loaded. Types and desktop services
 * come first, then the objects that outlive a scene change, then the game itself. Staff also get
 * the console, which captures the log from before the scenes load.
 */
#include "app/start_up.h"

#include "ads/register_types.h"
#include "analytics/register_types.h"
#include "consent/register_types.h"
#include "devconsole/register_types.h"
#include "engine/console/console.h"
#include "engine/register_types.h"
#include "engine/scene/scenes.h"
#include "game/register_types.h"
#include "gameflow/register_types.h"
#include "shell/core/register_types.h"
#include "shell/services/device/dravixer_checker.h"
#include "shell/services/device/online_logger.h"
#include "shell/services/register_types.h"
#include "shop/register_types.h"

namespace Holmira {
namespace {

void RegisterTypes() {
    Engine::RegisterTypes();
    Dravix::Shell::RegisterCoreTypes();
    Dravix::GameFlow::RegisterTypes();
    Dravix::Shell::RegisterServiceTypes();
    Dravix::Analytics::RegisterTypes();
    Dravix::Consent::RegisterTypes();
    Dravix::Ads::RegisterTypes();
    Dravix::Shop::RegisterTypes();
    Dravix::DevConsole::RegisterTypes();
    Game::RegisterTypes();
}

void LoadKeptObjects() {
    // The roots are held in a separate vector, so the loop does not depend on the scene's own list
    // while KeepAcrossScenes works on its objects.
    const std::vector<Engine::SceneObject*> roots = Engine::Scenes::Load("kept").Roots();
    for (Engine::SceneObject* root : roots) root->KeepAcrossScenes();
}

}  // namespace

void StartUp(const Platform::DesktopOptions& options) {
    RegisterTypes();
    Platform::ProvideDesktopServices(options);

    Dravix::Shell::OnlineLogger::InstantiateOnGameStart();
    const bool isStaff = Dravix::Shell::DravixerChecker::IsDravixer();
    // Captured before any scene loads, so that the console, loaded last, can show what was logged
    // meanwhile.
    if (isStaff) Engine::Console::CaptureLog();

    LoadKeptObjects();
    Engine::Scenes::Load("game");

    Dravix::Shell::DravixerChecker::OnGameStartStatic();
    if (isStaff) Engine::Console::LoadScene();
}

}  // namespace Holmira
