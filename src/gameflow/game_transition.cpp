/*
 * Decides whether a transition may be taken and where it leads. ShouldTrigger looks up each
 * condition's parameter by id in the caller's map and hands the pair to Holds, which picks a check
 * by the parameter's type. Although the method is const, a call that returns true can change the
 * parameters, because it resets the triggers it used. ForceTrigger ignores the conditions and
 * compares the target's id alone.
 */
#include "gameflow/game_transition.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/content/value_reader.h"
#include "engine/core/log.h"
#include "gameflow/game_state.h"

namespace Dravix::GameFlow {

using namespace Engine;
using Mode = GameTransitionConditionMode;

GameTransitionCondition GameTransitionCondition::FromContent(const ContentNode& node) {
    // A bare name keeps the default mode If, which suits a Bool or a Trigger; a Float or an Int
    // refuses that mode.
    if (node.IsText()) return {.parameterId = GameFlowParameter::IdOf(node.Text())};
    const auto items = node.Items();
    if (items.size() != 2 && items.size() != 3) node.Fail("expected a name, [name, mode] or [name, mode, threshold]");
    // Without a threshold the comparison is with 0, so [Lives, Greater] holds for an Int from 1
    // upwards.
    return {.parameterId = GameFlowParameter::IdOf(items[0].Text()),
            .mode = ReadValue<Mode>(items[1]),
            .threshold = items.size() == 3 ? ReadValue<float>(items[2]) : 0};
}

GameState* GameTransition::Target() const {
    Node* target = GetValue(output);
    return target ? &dynamic_cast<GameState&>(*target) : nullptr;
}

bool GameTransition::ShouldTrigger(const ParametersById& parametersById) const {
    if (conditions.empty()) return false;

    // Triggers are collected first and cleared only once every condition has been gone through. If
    // A is set and B is not, the call returns false and A stays set for the next transition that
    // tests it.
    std::vector<GameFlowParameter*> triggers;
    for (const GameTransitionCondition& condition : conditions) {
        const auto found = parametersById.find(condition.parameterId);
        if (found == parametersById.end()) {
            Log::Warning(
                fmt::format("[GameFlow] No parameter found with id {} for transition {}", condition.parameterId, name));
            // An unknown id does not count against the transition; the other conditions decide.
            continue;
        }
        if (!Holds(condition, *found->second)) return false;
        if (found->second->type == GameFlowParameterType::Trigger) triggers.push_back(found->second);
    }
    for (GameFlowParameter* trigger : triggers) trigger->valueBool = false;
    return true;
}

bool GameTransition::ForceTrigger(int stateId) const {
    const GameState* target = Target();
    return target && target->Id() == stateId;
}

bool GameTransition::CheckCondition(float value, float threshold, Mode mode) const {
    if (mode == Mode::Greater) return value > threshold;
    if (mode == Mode::Less) return value < threshold;
    // Equals and NotEquals are refused for floats, as are If and IfNot.
    return RefuseMode(mode, "a float");
}

bool GameTransition::CheckCondition(int value, float threshold, Mode mode) const {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4, so Equals with 2.5 holds for
    // 2. A double represents every 32-bit int exactly, which a float does not above 2^24.
    const double whole = std::nearbyint(threshold);
    if (mode == Mode::Greater) return value > whole;
    if (mode == Mode::Less) return value < whole;
    if (mode == Mode::Equals) return value == whole;
    if (mode == Mode::NotEquals) return value != whole;
    return RefuseMode(mode, "an int");
}

bool GameTransition::CheckCondition(bool value, Mode mode) const {
    if (mode == Mode::If) return value;
    if (mode == Mode::IfNot) return !value;
    return RefuseMode(mode, "an bool");
}

void GameTransition::OnCreateConnection(NodePort& from, NodePort& to) {
    // Connect calls this on both owners after the link is made. For two transitions the first call
    // breaks the link, and the second finds nothing left to disconnect.
    if (dynamic_cast<GameTransition*>(&from.Owner()) && dynamic_cast<GameTransition*>(&to.Owner())) from.Disconnect(to);
}

bool GameTransition::Holds(const GameTransitionCondition& condition, const GameFlowParameter& parameter) const {
    switch (parameter.type) {
        case GameFlowParameterType::Float:
            return CheckCondition(parameter.valueFloat, condition.threshold, condition.mode);
        case GameFlowParameterType::Int: return CheckCondition(parameter.valueInt, condition.threshold, condition.mode);
        case GameFlowParameterType::Bool: return CheckCondition(parameter.valueBool, condition.mode);
        case GameFlowParameterType::Trigger: return parameter.valueBool;
    }
    return false;
}

bool GameTransition::RefuseMode(Mode mode, std::string_view kindOfValue) const {
    Log::Error(fmt::format("[GameFlow] Check for transition {} failed. {} is not a valid mode for {} condition.", name,
                           NameOf(mode), kindOfValue));
    // The false goes back through CheckCondition and Holds, so one unsuitable mode keeps the
    // transition from being taken.
    return false;
}

}  // namespace Dravix::GameFlow
