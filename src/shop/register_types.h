#pragma once

namespace Dravix::Shop {

void RegisterTypes();

}  // namespace Dravix::Shop
