#pragma once

namespace Holmira {

class Golfer;

/// The seconds after which all that moves on the current level, and that the ball can meet, is back where it was;
/// 0 when nothing does. It runs frames to time the movers. Throws when the motions have no common period.
double MeasureCoursePeriod(Golfer& golfer);

}  // namespace Holmira
