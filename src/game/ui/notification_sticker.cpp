/*
 * Lights the sticker when a mode is unlocked and puts it out when the mode view closes, by fading
 * its alpha.
 */
#include "game/ui/notification_sticker.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "game/game_events.h"

namespace Game {

using namespace Engine;

void NotificationSticker::Describe(TypeBuilder<NotificationSticker>& type) {
    type.Field("image", &NotificationSticker::image)
        .Method("Show", &NotificationSticker::Show)
        .Method("Hide", &NotificationSticker::Hide);
}

void GameModeNotificationSticker::Describe(TypeBuilder<GameModeNotificationSticker>& type) {
    type.Base<NotificationSticker>();
}

// The sticker keeps no flag of its own, so each event calls for a fade again, even at the same
// alpha.
void GameModeNotificationSticker::OnEnable() {
    Listen(GameEvents::Get().OnGameModeUnlocked, &NotificationSticker::Show);
    Listen(GameEvents::Get().OnCloseGameModeView, &NotificationSticker::Hide);
}

}  // namespace Game
