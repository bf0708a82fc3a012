#pragma once

namespace Dravix::Shell {

/// Whether something that is rescaled fits inside its box, or covers it.
enum class RESCALE_MODE { FIT, COVER };

}  // namespace Dravix::Shell
