#include "shell/core/json/json_based_class.h"

namespace Dravix::Shell {

std::optional<std::string> JSONBasedClass::GetPageIndex(std::string_view /*pageIndexKey*/) const {
    throw std::logic_error("GetPageIndex is not implemented for this record.");
}

}  // namespace Dravix::Shell
