#pragma once

#include <cstdint>
#include <string>

/// What tells one event, session or install from another.
namespace Dravix::Analytics {

/// Whole seconds since 1970, UTC.
std::int64_t UnixSeconds();

/// Now, as in "2026-03-01T09:05:00Z".
std::string UtcDate();

/// A random GUID as 32 lower-case hexadecimal digits. It does not depend on the run's seed.
std::string NewGuid();

/// The same in five groups with hyphens between them.
std::string NewHyphenatedGuid();

}  // namespace Dravix::Analytics
