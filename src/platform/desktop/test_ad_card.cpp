/*
 * Runs the card's countdown as a routine that starts on enable, then swaps the two child objects
 * and raises `earned`. `Close` does not look at how far the countdown has come.
 */
#include "platform/desktop/test_ad_card.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace Platform {

void TestAdCard::Describe(Engine::TypeBuilder<TestAdCard>& type) {
    type.Field("rewardSeconds", &TestAdCard::rewardSeconds)
        .Field("countdown", &TestAdCard::countdown)
        .Field("whileCounting", &TestAdCard::whileCounting)
        .Field("onceEarned", &TestAdCard::onceEarned)
        .Method("Close", &TestAdCard::Close);
}

void TestAdCard::Close() {
    Owner().Destroy();
    closed.Raise();
}

void TestAdCard::OnEnable() {
    if (rewardSeconds > 0) StartRoutine(CountDown());
}

Engine::Routine TestAdCard::CountDown() {
    // With `rewardSeconds` at 3 the text reads 3, 2 and 1 for a second each, and never 0.
    for (int left = rewardSeconds; left > 0; --left) {
        countdown->SetText(std::to_string(left));
        co_await Engine::Seconds(1);  // Game time: an ad is not being watched in the background.
    }
    whileCounting->SetActive(false);
    onceEarned->SetActive(true);
    earned.Raise();
}

}  // namespace Platform
