#pragma once

#include "engine/core/enum_names.h"

namespace Engine {

/// A way to get from 0 to 1. "In" starts gently, "Out" ends gently, and "InOut" does both.
enum class Ease {
    // clang-format off
    Linear,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InSine,    OutSine,    InOutSine,
    InCirc,    OutCirc,    InOutCirc,
    InExpo,    OutExpo,    InOutExpo,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
    // clang-format on
};
EnumNames<Ease> NamesOf(Ease);

/// The eased share of the way at `progress`, from 0 to 1. The elastic and back eases overshoot.
float Evaluate(Ease ease, float progress);

/// The "Out" and "InOut" forms of an "In" curve.
float MirrorOut(float (*easeIn)(float), float progress);
float MirrorInOut(float (*easeIn)(float), float progress);

}  // namespace Engine
