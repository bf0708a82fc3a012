#pragma once

#include <any>
#include <typeinfo>

namespace Dravix::Shell {

/// Converts between bools, numbers and texts, also to a `std::optional` of one. A fraction is rounded, halves to even.
/// Throws for a number out of range and for a text that does not parse. Any other value is returned as it is.
std::any ChangeType(std::any value, const std::type_info& target);

}  // namespace Dravix::Shell
