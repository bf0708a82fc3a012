/*
 * Builds the parameters that transitions test from content, and hashes names into the ids by which
 * conditions find them.
 */
#include "gameflow/game_flow_parameter.h"

#include <fmt/core.h>

#include "engine/content/value_reader.h"
#include "engine/crypto/crc32.h"

namespace Dravix::GameFlow {

using namespace Engine;

// Members are initialised in the order of their declaration, so name must stay declared before id:
// IdOf reads the member, the argument having been moved from.
GameFlowParameter::GameFlowParameter(std::string parameterName, GameFlowParameterType parameterType)
    : name(std::move(parameterName)), id(IdOf(name)), type(parameterType) {}

GameFlowParameter GameFlowParameter::FromContent(const ContentNode& node) {
    if (node.IsText()) return {node.Text(), GameFlowParameterType::Trigger};

    // Field names are checked before any value is read, so a misspelt "valeu" is reported rather
    // than leaving the default in place.
    for (const ContentNode& entry : node.Entries()) {
        if (entry.Key() != "name" && entry.Key() != "type" && entry.Key() != "value") entry.Fail("no such field");
    }
    GameFlowParameter parameter(node.Require("name").Text(), ReadValue<GameFlowParameterType>(node.Require("type")));
    const ContentNode* value = node.Find("value");
    if (!value) return parameter;
    if (parameter.type == GameFlowParameterType::Float) {
        parameter.valueFloat = ReadValue<float>(*value);
    } else if (parameter.type == GameFlowParameterType::Int) {
        parameter.valueInt = ReadValue<int>(*value);
    } else {
        // Bool and Trigger share this branch, so a trigger written with a value can start out set.
        parameter.valueBool = value->Bool();
    }
    return parameter;
}

int GameFlowParameter::IdOf(std::string_view parameterName) {
    // Half of the range turns negative: a CRC of 0xFFFFFFFF becomes -1.
    return static_cast<int>(Crc32(parameterName));
}

std::string GameFlowParameter::ToString() const {
    return fmt::format("[GameFlowParameter name={}, id={}]", name, id);
}

}  // namespace Dravix::GameFlow
