#include "shell/core/reflection/class_fields_data.h"

#include "shell/core/log/shell_log.h"
#include "shell/core/reflection/type_names.h"

namespace Dravix::Shell {

ClassFieldsData::ClassFieldsData(std::string memberName, std::any value, const Engine::ValueType& type)
    : name(std::move(memberName)), _type(&type) {
    SetValue(std::move(value));
}

void ClassFieldsData::SetValue(std::any value) {
    if (value.has_value() && value.type() != _type->id) throw std::bad_any_cast();
    _value = std::move(value);
}

std::string ClassFieldsData::ValueText() const {
    return _value.has_value() ? _type->text(_value) : "null";
}

std::string ClassFieldsData::ToString() const {
    return fmt::format("{} {} = {}", ShortName(_type->id), name, ValueText());
}

void ClassFieldsData::LogMismatch(const std::type_info& requested) const {
    ShellLog::LogError(LogSource::Shop,
                       fmt::format(R"(Data is of type "{0}" and the requested type is "{1}"... returning default({0}))",
                                   FullName(_type->id), FullName(requested)));
}

}  // namespace Dravix::Shell
