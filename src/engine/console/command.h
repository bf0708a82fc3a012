#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/reflect/describe.h"

namespace Engine::Console {

/// An entry of the console's menu. The menu makes one of each registered type that has a `kMenuPath`, and shows its
/// described fields as variables: flags, whole numbers, and whatever has `Choices`.
///
///     type.Base<Command>().Attribute(kMenuPath, "Shop/Unlock All").Field("markItemsAsNew", &Self::markItemsAsNew);
class Command {
public:
    static constexpr const char* kMenuPath = "menuPath";

    virtual ~Command() = default;

    /// These two run in turn whenever the command is chosen in the menu.
    virtual void InitDefaultVariableValue() {}
    virtual void OnVariableValueLoaded() {}

    virtual void Execute() {}
    virtual void OnValueChanged(const std::string& /*varName*/) {}

    /// The values of a variable's drop-down list, each exactly of the variable's type. None: it has no list.
    virtual std::vector<std::any> Choices(const std::string& /*varName*/) const { return {}; }

    bool closeAfterExecuted = true;
};

}  // namespace Engine::Console
