#pragma once

#include "game/ui/fading_group.h"

namespace Game::UI {

/// The screen of one flow state. The `MenuManager` shows and hides it.
class MenuPanel : public FadingGroup {
public:
    static void Describe(Engine::TypeBuilder<MenuPanel>& type);

    float transitionTime = 0.5f;  ///< Seconds.
    int StateId = 0;

    void Initialize();
    void SetValue(bool activate);
    void SetValueImmediate(bool activate);

private:
    virtual int SetStateId() const = 0;
    virtual void OnActivate(bool /*immediate*/) {}
    virtual void OnDeactivate(bool /*immediate*/) {}
};

}  // namespace Game::UI
