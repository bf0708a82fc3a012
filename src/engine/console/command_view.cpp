/*
 * Edits a command's variables through reflection. Showing the view builds a control for each
 * described field from its current value, and each edit goes through `Set`, which writes the field
 * and then tells the command. The button at the end runs the command on the same object.
 */
#include "engine/console/command_view.h"

#include <charconv>

#include "engine/console/command.h"
#include "engine/console/console.h"
#include "engine/reflect/type_registry.h"

namespace Engine::Console {

void Run(Command& command) {
    command.Execute();
    // The flag is read after the command has run, so `Execute` can still change it.
    if (command.closeAfterExecuted) Close();
}

void CommandView::Rebuild() {
    ClearNodes();
    for (const Field& variable : Reflect(*_command).type->fields) AddVariable(variable);
    root.CollapseChildren();
    root.AddButton("Execute", [this](const Node&) { Run(*_command); });
}

void CommandView::AddVariable(const Field& variable) {
    const std::any value = Reflect(*_command).Get(variable);
    const ValueType& type = *variable.valueType;
    if (type.id == typeid(bool)) {
        root.AddCheckbox(variable.name, std::any_cast<bool>(value), [this, &variable](bool on) { Set(variable, on); });
    } else if (type.id == typeid(int)) {
        root.AddNumericInput(variable.name, type.text(value), [this, &variable](std::string_view text) {
            int number = 0;
            const auto [stop, error] = std::from_chars(text.begin(), text.end(), number);
            // The whole text must be a number that fits an int. Input such as "12a", a lone minus
            // or nothing leaves the variable as it was.
            if (error == std::errc() && stop == text.end()) Set(variable, number);
        });
    } else {
        Node& list = root.AddCategory(variable.name + "\n<alpha=#99><noparse>" + type.text(value));
        for (const std::any& choice : _command->Choices(variable.name)) {
            list.AddButton("<noparse>" + type.text(choice), [this, &variable, choice](const Node&) {
                Set(variable, choice);
                // The list's label holds the value as text from when it was built, so it must be
                // made anew. This also folds the lists and asks for their choices again.
                Rebuild();
            });
        }
    }
}

void CommandView::Set(const Field& variable, std::any value) {
    // Written first, so that the command sees the new value when it is told of the change.
    Reflect(*_command).Set(variable, std::move(value));
    _command->OnValueChanged(variable.name);
}

}  // namespace Engine::Console
