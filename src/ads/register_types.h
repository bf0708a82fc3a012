#pragma once

namespace Dravix::Ads {

void RegisterTypes();

}  // namespace Dravix::Ads
