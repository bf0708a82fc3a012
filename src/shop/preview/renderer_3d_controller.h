#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"
#include "shop/preview/render_object_data.h"

namespace Engine {
class Camera;
class RawImage;
}  // namespace Engine

namespace Dravix::Shop {

/// Shows 3D objects in the UI. It lines their instances up far from the game, and in each frame one camera draws each
/// of them into a texture of its own. It is kept across scenes. Unknown ids and unset templates are ignored.
class Renderer3DController : public Engine::Component {
public:
    using Renderer = std::shared_ptr<RenderObjectData>;
    using Settings = std::shared_ptr<CameraSettings>;

    static constexpr int STARTING_OFFSET_3D_OBJECTS = 200;
    static constexpr int OFFSET_X_ON_PAGE = 50;
    static constexpr int OFFSET_Y_BETWEEN_STATUSES = 50;

    static void Describe(Engine::TypeBuilder<Renderer3DController>& type);

    /// The controller on the object called `id`, or a new one, set up with the three flags.
    template <class Controller = Renderer3DController, Engine::Search search = Engine::Search::IncludeInactive>
    static Controller& GetOrCreate3DRenderer(const std::string& id, bool reuseExistingObjects,
                                             bool destroyNonrenderedObjects, bool checkIfRawImageIsVisibleOnScreen) {
        Controller* found = nullptr;
        for (Controller* each : Engine::Scenes::FindAll<Controller>(search)) {
            if (!found && each->Name() == id) found = each;
        }
        Controller& controller = found ? *found : Engine::SceneObject::Create(id).AddComponent<Controller>();
        controller.SetupRenderer(reuseExistingObjects, destroyNonrenderedObjects, checkIfRawImageIsVisibleOnScreen);
        return controller;
    }

    bool ready = true;  ///< Off: nothing is drawn.
    bool useSpecificLayer = false;
    Engine::Layer rendererLayer;
    bool ReuseExistingObjects = true;
    bool DestroyNonrenderedObjects = false;  ///< An object that no display shows is destroyed, not switched off.
    bool CheckIfRawImageIsVisibleOnScreen = false;
    bool forceObjectRotationOnEverySnap = false;
    int rendererIndex = -1;  ///< Its row. Unless it is given one, it takes the next when it wakes.

    void SetupRenderer(bool reuseExistingObjects, bool destroyNonrenderedObjects,
                       bool checkIfRawImageIsVisibleOnScreen);

    /// Made on first use.
    Engine::Camera& renderCamera();

    void StartRendering(const std::string& id, Engine::RawImage& rawImage);
    /// Registers the renderer first, unless its id already stands for its object.
    void StartRendering(const Renderer& renderer, Engine::RawImage& rawImage);
    void StartRendering(const std::string& id, const Engine::Template<>& templateObject, Engine::Vector2 size,
                        Engine::RawImage& rawImage, bool forceCreate = false, Settings settings = nullptr);
    void StartRendering(const Engine::Template<>& templateObject, Engine::Vector2 size, Engine::RawImage& rawImage,
                        bool forceCreate = false, Settings settings = nullptr);
    /// Answers the renderer's id, or an empty one.
    std::string StartRenderingWithID(const Engine::Template<>& templateObject, Engine::Vector2 size,
                                     Engine::RawImage& rawImage, bool forceCreate = false, Settings settings = nullptr);
    void StopRendering(const std::string& id, Engine::RawImage& rawImage);
    void StopRendering(const Renderer& renderer, Engine::RawImage& rawImage);

    /// With no settings given, new default ones are made, so that a search by template finds nothing.
    virtual Renderer GetOrCreateRendererFor(const std::string& id, const Engine::Template<>& templateObject,
                                            Engine::Vector2 size, bool forceCreate, Settings settings);
    virtual Renderer GetOrCreateRendererFor(const Engine::Template<>& templateObject, Engine::Vector2 size,
                                            bool forceCreate, Settings settings);
    /// These two go by `ReuseExistingObjects`.
    Renderer GetOrCreateRendererFor(const std::string& id, const Engine::Template<>& templateObject,
                                    Engine::Vector2 size, Settings settings = nullptr);
    Renderer GetOrCreateRendererFor(const Engine::Template<>& templateObject, Engine::Vector2 size,
                                    Settings settings = nullptr);

    /// It replaces a renderer that has the same id (see `AddRenderer`).
    Renderer CreateRendererFor(const std::string& id, const Engine::Template<>& templateObject, Settings settings,
                               Engine::Vector2 size);
    Renderer CreateRendererFor(const Engine::Template<>& templateObject, Settings settings, Engine::Vector2 size);

    Renderer GetRenderer(const std::string& id) const;
    /// The first one of that template with that very settings object, or with any when none is given.
    Renderer GetRendererFor(const Engine::Template<>& templateObject, const Settings& settings = nullptr) const;
    std::vector<Renderer> GetAllRenderers() const;
    std::vector<Renderer> GetActiveRenderers() const;
    int RendererCount() const { return static_cast<int>(_activeRenderers.size()); }

    /// Under its id. One that it replaces is switched off, unless it stands for the same object.
    void AddRenderer(const Renderer& renderer);
    void RemoveRenderer(const std::string& id);
    void EnableRenderer(const std::string& id, bool enable) const;
    void DisableRenderer(const std::string& id) const { EnableRenderer(id, false); }
    /// Destroys every renderer's object, and forgets them all.
    void ClearAll();

    Engine::Vector3 GetPositionToCreateObject() const;
    void ForceRender(const Renderer& renderer);

    /// For the renderers. The camera is active only while one of them is on.
    void OnRendererStatusUpdate();
    void StopDrawingInto(const std::shared_ptr<Engine::RenderTexture>& texture) const;

protected:
    /// Makes the instance, and registers the renderer.
    virtual Renderer SubCreateRendererFor(Renderer renderer, const Engine::Template<>& templateObject,
                                          Settings settings, Engine::Vector2 size);
    /// A random number that no renderer has as its id.
    std::string NewId() const;

    void OnWake() override;

private:
    void OnLateUpdate() override;

    static void Display(const Renderer& renderer, Engine::RawImage& rawImage);

    std::map<std::string, Renderer> _activeRenderers;
    Engine::Ref<Engine::Camera> _renderCamera;
    std::shared_ptr<Engine::RenderTexture> _defaultTexture;  ///< The idle camera's: with none it would fill the screen.
};

}  // namespace Dravix::Shop
