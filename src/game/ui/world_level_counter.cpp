/*
 * Writes the level's number or puts the special level's text in its place, and fades out at aiming
 * and in again after a reset or a lost ball. Mode and fade are independent: SetMode switches the
 * two text objects, while Show and Hide change the alpha of the whole.
 */
#include "game/ui/world_level_counter.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/game_events.h"

namespace Game {

using namespace Engine;

void WorldLevelCounter::Describe(TypeBuilder<WorldLevelCounter>& type) {
    type.Field("transitionTime", &WorldLevelCounter::transitionTime)
        .Field("levelNumber", &WorldLevelCounter::levelNumber)
        .Field("specialLevelText", &WorldLevelCounter::specialLevelText)
        .Method("Show", &WorldLevelCounter::Show)
        .Method("Hide", &WorldLevelCounter::Hide)
        .Method("HideImmediate", &WorldLevelCounter::HideImmediate);
}

void WorldLevelCounter::SetNumber(int index) {
    levelNumber->SetText(std::to_string(index));
}

void WorldLevelCounter::SetMode(Mode mode) {
    // A cast can give the enum a value outside its list, which would turn both texts off.
    if (mode != Mode::Number && mode != Mode::SpecialLevel) throw std::out_of_range("mode");
    levelNumber->Owner().SetActive(mode == Mode::Number);
    specialLevelText->Owner().SetActive(mode == Mode::SpecialLevel);
}

void WorldLevelCounter::OnWake() {
    GameEvents& events = GameEvents::Get();
    events.OnStartAiming.Add(this, &WorldLevelCounter::Hide);
    events.OnClickedResetButton.Add(this, &WorldLevelCounter::Show);
    events.OnBallEnteredLoseTrigger.Add(this, &WorldLevelCounter::Show);
}

}  // namespace Game
