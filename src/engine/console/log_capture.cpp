/*
 * Copies log lines into a bounded queue and raises a version at each change, which viewers compare
 * with their own.
 */
#include "engine/console/log_capture.h"

#include <algorithm>

namespace Engine::Console {

LogCapture::LogCapture() {
    Log::Stream().Add(this, &LogCapture::Keep);
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::ranges::count(_lines, level, &LogLine::level));
}

void LogCapture::Clear() {
    _lines.clear();
    ++_version;
}

void LogCapture::Keep(const LogLine& line) {
    if (_lines.size() == kMostLines) _lines.pop_front();
    // Levels above `Error` become `Error`, so `LogView` can index its three looks by level.
    _lines.push_back({std::min(line.level, LogLevel::Error), line.text.substr(0, kLongestLine)});
    ++_version;
}

}  // namespace Engine::Console
