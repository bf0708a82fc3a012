#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Engine {

/// The storage behind `PerRun`. At most one exists at a time, and that one is the current run's.
class RunSlots {
public:
    RunSlots();
    ~RunSlots();

    static RunSlots* Current();

    void* Get(std::size_t index, std::shared_ptr<void> (*make)());

private:
    struct Owned {
        std::size_t index;
        std::shared_ptr<void> state;
    };

    std::array<std::atomic<void*>, 1024> _states{};
    std::recursive_mutex _making;  ///< Recursive, as one state's constructor may ask for another.
    std::vector<Owned> _oldestFirst;
};

}  // namespace Engine
