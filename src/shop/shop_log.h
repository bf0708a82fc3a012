#pragma once

#include <string_view>

#include "shell/core/log/shell_log.h"

namespace Dravix::Shop {

/// A plain line under the shop's tag.
inline void ShopLog(std::string_view text) {
    Shell::ShellLog::Log(Shell::LogSource::Shop, text);
}

}  // namespace Dravix::Shop
