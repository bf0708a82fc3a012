#pragma once

#include "engine/core/per_run.h"

namespace Dravix::Shell {

/// A plain object of which a run has one, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return Engine::PerRun<T>(); }
};

}  // namespace Dravix::Shell
