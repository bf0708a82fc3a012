#pragma once

namespace Dravix::Consent {

void RegisterTypes();

}  // namespace Dravix::Consent
