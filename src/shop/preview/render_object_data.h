#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/template.h"
#include "shop/preview/camera_settings.h"

namespace Engine {
class RectTransform;
class RenderTexture;
}  // namespace Engine

namespace Dravix::Shop {

class Renderer3DController;

/// One previewed object: its instance, the texture that it is drawn into, and the UI images that show that.
class RenderObjectData : public std::enable_shared_from_this<RenderObjectData> {
public:
    RenderObjectData(std::string rendererId, Renderer3DController& controller);
    virtual ~RenderObjectData() = default;

    std::string id;
    bool enabled = false;
    std::shared_ptr<CameraSettings> cameraSettings;
    Engine::Ref<Engine::SceneObject> object3D;
    Engine::Template<> object3DTemplate;
    bool alreadyRendered = false;  ///< The object has been given its rotation.
    Engine::Ref<Renderer3DController> rendererController;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    std::vector<Engine::Ref<Engine::RectTransform>> rectTransforms;  ///< The displays.

    /// What is switched, framed and destroyed: the instance, or something around it.
    virtual Engine::Ref<Engine::SceneObject> rootObject() const { return object3D; }

    bool IsReadyToRender(bool checkIfVisibleOnScreen) const;

    /// Switching it off also lets its texture and its displays go.
    void Enable(bool enable);
    void Disable() { Enable(false); }

    /// The texture is a square with a power of two as its side, and only ever grows.
    void CreateRenderTextureIfNeeded(Engine::Vector2 size);
    /// Takes the texture from the camera. With none given it is its own, which it then forgets.
    void ReleaseRenderTexture(std::shared_ptr<Engine::RenderTexture> texture = nullptr);

    void AddRenderDisplay(const Engine::Ref<Engine::RectTransform>& rect);
    /// `RemoveRenderDisplayAction` follows one frame later, so that a display can be swapped for another.
    void RemoveRenderDisplay(const Engine::Ref<Engine::RectTransform>& rect);
    /// Switches it off, or destroys it, unless some display still shows its object.
    void RemoveRenderDisplayAction();
};

}  // namespace Dravix::Shop
