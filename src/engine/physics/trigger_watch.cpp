/*
 * Keeps a list of visits, each a body's collider inside a trigger, and reports how they begin,
 * last and end. `BeginStep` opens a physics step, and `Update` then runs for each substep: it
 * tests the known visits first and looks for new ones afterwards. Callbacks run in the midst of
 * both passes, so finished visits are only marked there and erased after the loop.
 */
#include "engine/physics/trigger_watch.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/physics/contact_finder.h"
#include "engine/physics/volume.h"

namespace Engine {

void TriggerWatch::BeginStep() {
    _isFirstSubstep = true;
    for (Visit& visit : _visits) visit.toldOfStay = false;
}

void TriggerWatch::Update(const std::vector<Volume*>& volumes) {
    // Leaving comes before entering, so that of two zones side by side the new one has the last word.
    for (Visit& visit : _visits) Continue(visit);
    std::erase_if(_visits, [](const Visit& visit) { return visit.isOver; });
    FindNewVisits(volumes);
    _isFirstSubstep = false;
}

// The lifetimes come first, since the volume of an ended collider must not be touched; such a
// visit ends without an Exit. Switching a collider off does bring one. Stay is told once a step,
// however many substeps there are.
void TriggerWatch::Continue(Visit& visit) {
    if (visit.visitorLife.HasEnded() || visit.triggerLife.HasEnded()) {
        visit.isOver = true;
    } else if (!IsInside(*visit.visitor, *visit.trigger)) {
        visit.isOver = true;
        Tell(visit, TriggerPhase::Exit);
    } else if (!std::exchange(visit.toldOfStay, true)) {
        Tell(visit, TriggerPhase::Stay);
    }
}

void TriggerWatch::FindNewVisits(const std::vector<Volume*>& volumes) {
    // The pairs are gathered before any callback runs, because a callback may change `volumes`.
    _candidates.clear();
    for (Volume* visitor : volumes) {
        const Body* body = visitor->GetBody();
        // A sleeping body is looked at only in the first substep of a step.
        if (!body || (body->IsAsleep() && !_isFirstSubstep) || visitor->IsTrigger()) continue;
        for (Volume* trigger : volumes) {
            if (visitor->WorldBounds().Overlaps(trigger->WorldBounds()) && trigger->IsTrigger()) {
                _candidates.emplace_back(visitor, trigger);
            }
        }
    }
    for (const auto& pair : _candidates) {
        const auto isThisPair = [&](const Visit& visit) { return std::pair(visit.visitor, visit.trigger) == pair; };
        if (std::ranges::any_of(_visits, isThisPair) || !IsInside(*pair.first, *pair.second)) continue;
        _visits.push_back(
            {pair.first, pair.second, pair.first->GetCollider().Life(), pair.second->GetCollider().Life()});
        Tell(_visits.back(), TriggerPhase::Enter);
        // Tests the pair again, as the Enter callback may have moved it: the same substep brings
        // either a Stay or an Exit. Hence the second erasing below.
        Continue(_visits.back());
    }
    std::erase_if(_visits, [](const Visit& visit) { return visit.isOver; });
}

// Both catch up with their transforms before the bounds are compared, and the exact overlap is
// tested last. A collider that has stopped being a trigger counts as left.
bool TriggerWatch::IsInside(Volume& visitor, Volume& trigger) {
    if (!visitor.GetCollider().IsActiveAndEnabled() || !trigger.GetCollider().IsActiveAndEnabled()) return false;
    visitor.Follow();
    trigger.Follow();
    return trigger.IsTrigger() && visitor.MayMeet(trigger) && _finder.Overlap(visitor, trigger);
}

void TriggerWatch::Tell(const Visit& visit, TriggerPhase phase) {
    Collider &visitor = visit.visitor->GetCollider(), &trigger = visit.trigger->GetCollider();
    ComponentCallbacks::TellTrigger(trigger.Owner(), phase, visitor);
    ComponentCallbacks::TellTrigger(visitor.Owner(), phase, trigger);
}

}  // namespace Engine
