#pragma once

#include <utility>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/scene/component_callbacks.h"

namespace Engine {

class ContactFinder;
class Volume;

/// Knows which bodies are in which triggers, and tells their components. Each pair is tested just before it is
/// told, so a callback may move, destroy or switch off anything without stale news following it.
class TriggerWatch {
public:
    explicit TriggerWatch(ContactFinder& finder) : _finder(finder) {}

    /// Lets every pair hear of its stay once more.
    void BeginStep();

    /// For each substep. `volumes` may change during the call.
    void Update(const std::vector<Volume*>& volumes);

private:
    struct Visit {
        Volume* visitor;
        Volume* trigger;
        Lifetime visitorLife;
        Lifetime triggerLife;
        bool toldOfStay = false;
        bool isOver = false;
    };

    void Continue(Visit& visit);
    void FindNewVisits(const std::vector<Volume*>& volumes);
    bool IsInside(Volume& visitor, Volume& trigger);
    static void Tell(const Visit& visit, TriggerPhase phase);

    ContactFinder& _finder;
    std::vector<Visit> _visits;
    std::vector<std::pair<Volume*, Volume*>> _candidates;
    bool _isFirstSubstep = true;
};

}  // namespace Engine
