#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "gameflow/game_flow_parameter.h"
#include "gameflow/game_state.h"
#include "shell/core/singletons/persistent_singleton.h"

namespace Dravix::GameFlow {

class GameFlowGraph;

/// A state that the scene uses, and what the scene does when it is entered and left.
struct GameStateData {
    static void Describe(Engine::TypeBuilder<GameStateData>& type);

    std::string name;  ///< Content names the state here.
    Engine::Ref<GameState> gameState;
    Engine::Event<> onEnable;
    Engine::Event<> onDisable;
};

/// Runs the graph of screen states. Setters only store; at the end of a frame in which one was called, the flow
/// follows every transition whose conditions hold. A trigger stays set until a transition uses it up.
/// Whatever cannot be found is a line in the log, and changes nothing.
class GameFlow final : public Shell::PersistentSingleton<GameFlow> {
public:
    /// A parameter's name or its id.
    using Key = std::variant<std::string_view, int>;

    static void Describe(Engine::TypeBuilder<GameFlow>& type);

    std::shared_ptr<GameFlowGraph> graph;
    std::vector<GameStateData> gameStateData;  ///< Read when the flow wakes.
    Engine::Ref<GameState> entryState;

    const std::vector<GameFlowParameter>& Parameters() const { return _parameters; }
    Engine::Ref<GameState> CurrentState() const { return _currentState; }
    Engine::Ref<GameState> PreviousState() const { return _previousState; }

    float GetFloat(Key key);
    int GetInt(Key key);
    bool GetBool(Key key);
    void SetFloat(Key key, float value);
    void SetInt(Key key, int value);
    void SetBool(Key key, bool value);
    void SetTrigger(Key key);
    void ResetTrigger(Key key);

    /// -1 when there is no parameter of that name.
    int GetParameterId(std::string_view name) const;

    /// Follows the graph as far as the parameters lead. True when the state changed.
    bool SetState();

    /// Takes one transition to that state, whatever its conditions.
    bool SetState(int stateId);
    bool SetState(const GameState* state);

    /// For a scene that starts over: back in the entry state with no trigger set. As at the start, only the entry
    /// state's own listeners are told.
    void ResetToEntryState();

    Engine::ListenerId AddOnEnableStateListener(int stateId, std::function<void()> callback);
    Engine::ListenerId AddOnDisableStateListener(int stateId, std::function<void()> callback);
    void RemoveOnEnableStateListener(int stateId, Engine::ListenerId listener);
    void RemoveOnDisableStateListener(int stateId, Engine::ListenerId listener);

private:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void FindStatesInGraph();
    void ResetTriggerNamed(const std::string& name) { ResetTrigger(name); }
    GameFlowParameter* Find(Key key, GameFlowParameterType type, std::string_view operation);
    GameFlowParameter* FindToSet(Key key, GameFlowParameterType type, std::string_view operation);
    GameState* FindState(int stateId, std::string_view operation) const;
    bool HasCurrentState() const;
    bool ChangeTo(GameState& next);

    std::vector<GameFlowParameter> _parameters;
    Engine::Ref<GameState> _currentState;
    Engine::Ref<GameState> _previousState;
    std::map<int, Engine::Ref<GameState>> _stateIdToState;
    ParametersById _parameterIdToState;
    bool _shouldCheckSetState = false;
};

}  // namespace Dravix::GameFlow
