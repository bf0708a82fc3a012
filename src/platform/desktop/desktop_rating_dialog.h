#pragma once

#include "engine/scene/component.h"
#include "platform/rating_dialog.h"

namespace Engine {
class Text;
}

namespace Platform {

/// The root of "templates/desktop/rating_dialog".
class RatingCard final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RatingCard>& type);

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> message;
    Engine::Ref<Engine::Text> rate;
    Engine::Ref<Engine::Text> remind;
    Engine::Ref<Engine::Text> declined;

    Engine::Promise<std::string> Ask(const RatingTexts& texts);
    /// Answers, and takes the card away.
    void Press(int button);

private:
    Engine::Promise<std::string> _answer;
};

/// Draws the dialog over the game.
class DesktopRatingDialog final : public RatingDialog {
public:
    Engine::Promise<std::string> ShowRatePopup(const RatingTexts& texts) override;
    void OpenAppRatingPage(const std::string& appLink) override;
};

}  // namespace Platform
