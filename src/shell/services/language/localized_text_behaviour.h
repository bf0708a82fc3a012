#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Dravix::Shell {

enum class TEXTCASE_TYPE { ORIGINAL_CASE, UPPER_CASE, LOWER_CASE };

inline Engine::EnumNames<TEXTCASE_TYPE> NamesOf(TEXTCASE_TYPE) {
    return {"ORIGINAL_CASE", "UPPER_CASE", "LOWER_CASE"};
}

/// Shows a key's translation on its object's `Text`, on the screen or in the world. While there is no translation
/// table, the text stays as it was authored.
class LocalizedTextBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LocalizedTextBehaviour>& type);

    std::string LocalizedKey;
    TEXTCASE_TYPE CaseType = TEXTCASE_TYPE::ORIGINAL_CASE;
    bool UsesEndedValue = false;       ///< "{0}" in the translation stands for `EndedValue`.
    std::string DefaultValue;          ///< `EndedValue` at the start.
    std::string TextMeshSortingLayer;  ///< For a text in the world: the sorting order to give its canvas, or empty.

    const std::string& EndedValue() const { return _endedValue; }
    void SetEndedValue(std::string value);
    void SetValue(const auto& value) { SetEndedValue(fmt::format("{}", value)); }

    void UpdateText();

private:
    void OnStart() override;

    std::string _endedValue;
    Engine::Ref<Engine::Text> _text;
};

}  // namespace Dravix::Shell
