/*
 * Runs a state machine whose transitions depend on typed parameters. A setter that finds its
 * parameter raises a flag, and the late update takes the flag down and lets SetState step from
 * state to state until no transition applies. Every such step, and every forced one, goes through
 * ChangeTo, which leaves the old state, enters the new one and then announces the change. OnWake
 * fills the maps from ids to states and parameters, so calls that take a state id find nothing
 * before it has run.
 */
#include "gameflow/game_flow.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "gameflow/game_flow_events.h"
#include "gameflow/game_flow_graph.h"

namespace Dravix::GameFlow {
namespace {

using namespace Engine;
using enum GameFlowParameterType;

/// An evaluation that has changed state this often is going round in a circle.
constexpr int kMostChangesAtOnce = 1000;

// Indexed by the numeric value of GameFlowParameterType, so the words have to stay in the order of
// that enum.
constexpr std::string_view kTypeWords[] = {"float", "int", "bool", "trigger"};

void LogFailure(std::string_view operation, std::string_view reason) {
    Log::Error(fmt::format("[GameFlow] {} failed, {}", operation, reason));
}

// The type has to match as well as the key. GetInt with the name of a bool parameter therefore
// finds nothing, logs a warning and returns 0.
bool Matches(const GameFlowParameter& parameter, GameFlow::Key key, GameFlowParameterType type) {
    const int* id = std::get_if<int>(&key);
    return parameter.type == type && (id ? parameter.id == *id : parameter.name == std::get<std::string_view>(key));
}

template <class Value>
void AddOnce(std::map<int, Value>& map, int id, Value value) {
    // emplace leaves an entry that is already there untouched, so a repeated id has to be reported
    // instead of silently losing the second value.
    if (!map.emplace(id, value).second) throw std::invalid_argument(fmt::format("[GameFlow] Duplicate id {}", id));
}

}  // namespace

void GameStateData::Describe(TypeBuilder<GameStateData>& type) {
    type.Field("name", &GameStateData::name)
        .Field("onEnable", &GameStateData::onEnable)
        .Field("onDisable", &GameStateData::onDisable);
}

void GameFlow::Describe(TypeBuilder<GameFlow>& type) {
    type.Field("graph", &GameFlow::graph)
        .Field("gameStateData", &GameFlow::gameStateData)
        .Field("parameters", &GameFlow::_parameters)
        .Method("ResetTrigger", &GameFlow::ResetTriggerNamed)
        .AfterLoad(&GameFlow::FindStatesInGraph);
}

float GameFlow::GetFloat(Key key) {
    const GameFlowParameter* parameter = Find(key, Float, "GetFloat");
    return parameter ? parameter->valueFloat : 0;
}

int GameFlow::GetInt(Key key) {
    const GameFlowParameter* parameter = Find(key, Int, "GetInt");
    return parameter ? parameter->valueInt : 0;
}

bool GameFlow::GetBool(Key key) {
    const GameFlowParameter* parameter = Find(key, Bool, "GetBool");
    return parameter && parameter->valueBool;
}

void GameFlow::SetFloat(Key key, float value) {
    if (GameFlowParameter* parameter = FindToSet(key, Float, "SetFloat")) parameter->valueFloat = value;
}

void GameFlow::SetInt(Key key, int value) {
    if (GameFlowParameter* parameter = FindToSet(key, Int, "SetInt")) parameter->valueInt = value;
}

void GameFlow::SetBool(Key key, bool value) {
    if (GameFlowParameter* parameter = FindToSet(key, Bool, "SetBool")) parameter->valueBool = value;
}

void GameFlow::SetTrigger(Key key) {
    if (GameFlowParameter* parameter = FindToSet(key, Trigger, "SetTrigger")) parameter->valueBool = true;
}

void GameFlow::ResetTrigger(Key key) {
    // Find is called for its warning when nothing matches. As it is not FindToSet, a reset does
    // not ask for an evaluation.
    if (!Find(key, Trigger, "ResetTrigger")) return;
    for (GameFlowParameter& parameter : _parameters) {
        if (Matches(parameter, key, Trigger)) parameter.valueBool = false;
    }
}

int GameFlow::GetParameterId(std::string_view name) const {
    // Takes the first parameter of that name, whatever its type.
    const auto found = std::ranges::find(_parameters, name, &GameFlowParameter::name);
    if (found != _parameters.end()) return found->id;
    LogFailure("GetParameterId", fmt::format("no parameter found with the name {}", name));
    return -1;
}

bool GameFlow::SetState() {
    for (int changes = 0; changes < kMostChangesAtOnce; ++changes) {
        GameState* next = HasCurrentState() ? _currentState->GetNextState(_parameterIdToState) : nullptr;
        // Each pass takes one step. If A leads to B and B to C, the first two passes change state,
        // the third finds no transition, and the result is true because changes is 2. If the very
        // first pass finds none, changes is 0 and the result is false.
        if (!next || !ChangeTo(*next)) return changes > 0;
    }
    _shouldCheckSetState = false;  // Listeners that keep the cycle going would start it again in every frame.
    LogFailure("SetState", "endless cycle of transitions through state " + _currentState->name + "!");
    return true;
}

bool GameFlow::SetState(int stateId) {
    if (!HasCurrentState()) return false;
    // A single step: the conditions of the state that is reached are not evaluated here.
    if (GameState* next = _currentState->ForceNextState(stateId)) return ChangeTo(*next);
    // Nothing changes from here on; the lookup only picks the message. FindState logs an unknown
    // id itself, and a known state means that no transition leads there.
    if (const GameState* target = FindState(stateId, "SetState")) {
        LogFailure("SetState", "no transition found from states " + _currentState->name + " to " + target->name);
    }
    return false;
}

bool GameFlow::SetState(const GameState* state) {
    if (!state) LogFailure("SetState", "provided state is null!");
    return state && SetState(state->Id());
}

void GameFlow::ResetToEntryState() {
    for (GameFlowParameter& parameter : _parameters) {
        // Only triggers are cleared. Floats, ints and bools keep their values across a reset.
        if (parameter.type == Trigger) parameter.valueBool = false;
    }
    // Drops an evaluation requested before the reset. This comes before Enable, so a setter called
    // while the entry state is being enabled still gets its evaluation.
    _shouldCheckSetState = false;
    if (gameStateData.empty()) return;
    _currentState = _previousState = entryState;
    if (_currentState) _currentState->Enable();
}

ListenerId GameFlow::AddOnEnableStateListener(int stateId, std::function<void()> callback) {
    GameState* state = FindState(stateId, "AddOnEnableStateListener");
    // ListenerId::None tells the caller that the state was not found and nothing was added.
    return state ? state->onEnable.Add(std::move(callback)) : ListenerId::None;
}

ListenerId GameFlow::AddOnDisableStateListener(int stateId, std::function<void()> callback) {
    GameState* state = FindState(stateId, "AddOnDisableStateListener");
    return state ? state->onDisable.Add(std::move(callback)) : ListenerId::None;
}

void GameFlow::RemoveOnEnableStateListener(int stateId, ListenerId listener) {
    if (GameState* state = FindState(stateId, "RemoveOnEnableStateListener")) state->onEnable.Remove(listener);
}

void GameFlow::RemoveOnDisableStateListener(int stateId, ListenerId listener) {
    if (GameState* state = FindState(stateId, "RemoveOnDisableStateListener")) state->onDisable.Remove(listener);
}

void GameFlow::OnWake() {
    for (std::size_t index = 0; index < gameStateData.size(); ++index) {
        const Ref<GameState> state = gameStateData[index].gameState;
        if (!state) {
            Log::Error(fmt::format("[GameFlow] Missing State in GameStateData index {}", index));
            // A missing state costs only its own entry; the others are still set up.
            continue;
        }
        // The callbacks hold an index and not a pointer, because growing the vector may move its
        // elements. If the entry no longer exists, at() throws.
        state->onEnable.Add(Life(), [this, index] { gameStateData.at(index).onEnable.Raise(); });
        state->onDisable.Add(Life(), [this, index] { gameStateData.at(index).onDisable.Raise(); });
        // Throws if two entries use the same state, or two states share an id.
        AddOnce(_stateIdToState, state->Id(), state);
    }
    // The map keeps the addresses of elements in _parameters, so that vector must not grow or
    // shrink afterwards.
    for (GameFlowParameter& parameter : _parameters) AddOnce(_parameterIdToState, parameter.id, &parameter);
    if (!gameStateData.empty()) _currentState = _previousState = entryState;
}

void GameFlow::OnStart() {
    // OnWake only selects the entry state. Enabling it here lets listeners that are added between
    // waking and starting hear of it.
    if (_currentState) _currentState->Enable();
}

void GameFlow::OnLateUpdate() {
    // The flag is taken down before the evaluation, so a setter called during a state change
    // raises it again and gets another evaluation in a later update.
    if (std::exchange(_shouldCheckSetState, false)) SetState();
}

void GameFlow::FindStatesInGraph() {
    if (graph) entryState = graph->EntryState();
    for (GameStateData& data : gameStateData) {
        // Content gives only names, which are resolved here after loading. StateNamed throws for a
        // name the graph does not have.
        if (graph && !data.name.empty()) data.gameState = &graph->StateNamed(data.name);
        if (!data.gameState) data.name = "EmptyState";
    }
}

GameFlowParameter* GameFlow::Find(Key key, GameFlowParameterType type, std::string_view operation) {
    for (GameFlowParameter& parameter : _parameters) {
        if (Matches(parameter, key, type)) return &parameter;
    }
    const int* id = std::get_if<int>(&key);
    Log::Warning(fmt::format("[GameFlow] {} failed, no {} parameter found with the {}", operation,
                             kTypeWords[static_cast<int>(type)],
                             id ? fmt::format("id {}", *id) : fmt::format("name {}", std::get<std::string_view>(key))));
    return nullptr;
}

GameFlowParameter* GameFlow::FindToSet(Key key, GameFlowParameterType type, std::string_view operation) {
    GameFlowParameter* parameter = Find(key, type, operation);
    // Marked even if the new value equals the old one, but not when the lookup failed.
    if (parameter) _shouldCheckSetState = true;
    return parameter;
}

GameState* GameFlow::FindState(int stateId, std::string_view operation) const {
    if (const auto found = _stateIdToState.find(stateId); found != _stateIdToState.end()) return found->second.Get();
    LogFailure(operation, fmt::format("no state found for id {}", stateId));
    return nullptr;
}

bool GameFlow::HasCurrentState() const {
    if (!_currentState) LogFailure("SetState", "_currentState is null!");
    return static_cast<bool>(_currentState);
}

bool GameFlow::ChangeTo(GameState& next) {
    // A transition back to the same state is refused, which also ends the loop in SetState.
    if (&next == _currentState.Get()) {
        LogFailure("SetState", "already in state " + next.name + "!");
        return false;
    }
    _previousState = _currentState;
    // Code that runs in Disable still sees the old state as the current one, while code that runs
    // in Enable already sees the new one. The event comes last, when the new state has been
    // enabled.
    _currentState->Disable();
    _currentState = &next;
    next.Enable();
    GameFlowEvents::TriggerOnGameStateChangedEvent(_currentState.Get(), _previousState.Get());
    return true;
}

}  // namespace Dravix::GameFlow
