#pragma once

namespace Dravix::DevConsole {

void RegisterTypes();

}  // namespace Dravix::DevConsole
