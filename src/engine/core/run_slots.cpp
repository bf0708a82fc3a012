#include "engine/core/run_slots.h"

#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

/// The one mutable global: every other "static" is reached through it.
std::atomic<RunSlots*> current = nullptr;

}  // namespace

RunSlots::RunSlots() {
    if (current) throw std::logic_error("Only one Runtime can exist at a time");
    current = this;
}

RunSlots::~RunSlots() {
    // A destructor may ask for a state that has gone already. It is then made anew, and goes in its turn.
    for (;;) {
        std::unique_lock lock(_making);
        if (_oldestFirst.empty()) break;
        Owned youngest = std::move(_oldestFirst.back());
        _oldestFirst.pop_back();
        lock.unlock();
        youngest.state.reset();
        _states[youngest.index] = nullptr;
    }
    current = nullptr;
}

RunSlots* RunSlots::Current() {
    return current;
}

void* RunSlots::Get(std::size_t index, std::shared_ptr<void> (*make)()) {
    std::atomic<void*>& slot = _states.at(index);
    if (void* state = slot) return state;

    const std::scoped_lock lock(_making);
    if (!slot) {
        std::shared_ptr<void> state = make();
        slot = state.get();
        _oldestFirst.push_back({index, std::move(state)});
    }
    return slot;
}

std::size_t Detail::NewRunSlot() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

void* Detail::RunSlot(std::size_t index, std::shared_ptr<void> (*make)()) {
    RunSlots* slots = current;
    if (!slots) throw std::logic_error("No Runtime exists");
    return slots->Get(index, make);
}

void Detail::ThrowMissingService(const std::type_info& type) {
    throw NullReferenceError("No " + DottedName(type) + " has been provided");
}

}  // namespace Engine
