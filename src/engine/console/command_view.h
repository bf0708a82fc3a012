#pragma once

#include <memory>

#include "engine/console/view_builder.h"

namespace Engine {
struct Field;
}

namespace Engine::Console {

class Command;

/// Executes the command, and then closes the console unless the command says otherwise.
void Run(Command& command);

/// A command's variables as editable fields, above the button that runs it.
class CommandView final : public ViewBuilder {
public:
    CommandView(std::string title, std::shared_ptr<Command> command)
        : _title(std::move(title)), _command(std::move(command)) {}

    std::string Title() const override { return _title; }
    void OnShow() override { Rebuild(); }

private:
    void Rebuild();
    void AddVariable(const Field& variable);
    void Set(const Field& variable, std::any value);

    std::string _title;
    std::shared_ptr<Command> _command;
};

}  // namespace Engine::Console
