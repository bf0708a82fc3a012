#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace Engine::Console {

/// Keeps the newest lines of the log from the moment that it is made. The run has one: `PerRun<LogCapture>()`.
class LogCapture final : public Object {
public:
    static constexpr std::size_t kMostLines = 500;
    static constexpr std::size_t kLongestLine = 2000;  ///< Bytes.

    LogCapture();

    /// The oldest first. An exception counts as an error.
    const std::deque<LogLine>& Lines() const { return _lines; }
    int Count(LogLevel level) const;
    void Clear();

    /// Changes whenever the lines do.
    std::uint64_t Version() const { return _version; }

private:
    void Keep(const LogLine& line);

    std::deque<LogLine> _lines;
    std::uint64_t _version = 1;
};

}  // namespace Engine::Console
