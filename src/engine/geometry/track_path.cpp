/*
 * Turns the steps of a track's path into cross-sections, split into runs at the gaps. LayOut feeds
 * the steps in order to one Surveyor, which checks each one, samples its curve as stances seen
 * from the step's start, and places them in the world by a position and heading carried from step
 * to step. Width, rails and distance carry over too, so a step depends on those before it. Broken
 * rules surface as std::invalid_argument.
 */
#include "engine/geometry/track_path.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/geometry/polygon.h"
#include "engine/geometry/track_shape.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

void Require(bool holds, const char* rule) {
    if (!holds) throw std::invalid_argument(rule);
}

void Check(const TrackStep& step) {
    const auto sizes = {step.straight, step.ramp, step.kicker, step.gap, step.loop};
    const auto kinds = std::ranges::count_if(sizes, [](auto size) { return size.has_value(); }) +
                       step.corner.has_value() + step.bend.has_value();
    Require(kinds <= 1, "a step is of one kind");
    Require(kinds == 1 || step.width || step.rails, "the step says nothing");
    Require(std::ranges::all_of(sizes, [](auto size) { return size.value_or(1) > 0; }), "its size must be above 0");
    Require(step.width.value_or(1) > 0, "width must be above 0");
    Require(!step.angle || step.bend || step.kicker, "only a bend or a kicker has an angle");
    Require(step.bend || (!step.radius && !step.bank), "only a bend has a radius or a bank");
    Require(!step.cut || step.corner, "only a corner has a cut");
    Require(!step.rise || step.ramp || step.bend || step.gap, "only a ramp, a bend or a gap has a rise");
    Require(!step.ramp || step.rise, "a ramp needs a rise");
    Require(!step.shift || step.straight || step.ramp || step.gap || step.loop, "this kind of step has no shift");
}

float Ease(float t) {
    return glm::smoothstep(0.0f, 1.0f, t);
}

/// The degrees at which a line climbs that eases up by `rise` over `length`.
float EasedPitch(float rise, float length, float t) {
    // The slope of Ease is 6t(1 - t), which is 0 at both ends, so a ramp joins level track without
    // a kink. A rise of 2 over 6 is steepest halfway, at about 26.6 degrees.
    return glm::degrees(std::atan(rise / length * 6 * t * (1 - t)));
}

/// Where the middle of a track is and how it lies, seen from the start of a step. Angles are degrees.
struct Stance {
    Vector3 position;
    float yaw = 0;    ///< To the right.
    float pitch = 0;  ///< Upwards.
    float lean = 0;   ///< To the right, about the lower edge.
};

/// Walks along a path and leaves sections behind.
class Surveyor {
public:
    Surveyor(const TrackShape& track, MeshUse use)
        : _maxTurn(MaxTurn(use)), _railWidth(track.style.railWidth), _width(track.width), _rails(track.rails) {}

    void Take(const TrackStep& step) {
        Check(step);
        // MoveOn drops the kicker's pitch, so track laid straight after it would start level, with
        // a kink. Even a step that only changes the width or the rails is refused.
        Require(!_afterKicker || step.gap, "only a gap can follow a kicker");
        _afterKicker = step.kicker.has_value();
        _rails = step.rails.value_or(_rails);
        _endWidth = step.width.value_or(_width);
        if (step.gap) {
            Gap(step);
        } else {
            // The first step, and the first after a gap, must lay its own near edge. Others go on
            // from the section that the last step left.
            if (_run.empty()) AddSection({}, _width);
            Build(step);
        }
        _width = _endWidth;
    }

    std::vector<TrackRun> Finish() {
        EndRun();
        return std::move(_runs);
    }

private:
    void Build(const TrackStep& step) {
        if (step.straight || step.ramp) return Straight(step);
        if (step.kicker) return Kicker(step);
        if (step.loop) return Loop(step);
        if (step.corner) return Corner(step);
        if (step.bend) return Bend(step);
        // A step of no kind puts a second section on the same spot, so the width changes at once.
        AddSection({}, _endWidth);
    }

    void Straight(const TrackStep& step) {
        const float length = step.straight ? *step.straight : *step.ramp;
        const float rise = step.rise.value_or(0), shift = step.shift.value_or(0);
        Follow(length, EasedTurn(std::hypot(rise, shift), length), false, [=](float t) {
            return Stance{.position = {shift * Ease(t), rise * Ease(t), length * t},
                          .pitch = EasedPitch(rise, length, t)};
        });
    }

    void Kicker(const TrackStep& step) {
        const float angle = step.angle.value_or(20), length = *step.kicker;
        Require(angle > 0 && angle <= 80, "a kicker's angle is above 0 and at most 80");
        // A parabola, whose last stretch is straight so that the ball leaves at the very angle.
        constexpr float kCurved = 0.75f;
        const float slope = std::tan(glm::radians(angle));
        // The slope grows evenly over the first 3/4 of the length and then holds. The end is 0.625
        // * length * slope high: about 0.91 for a length of 4 at 20 degrees.
        Follow(length, glm::degrees(slope) / kCurved, false, [=](float t) {
            const float curved = std::min(t, kCurved);
            const float height = length * slope * (curved * curved / (2 * kCurved) + t - curved);
            return Stance{.position = {0, height, length * t},
                          .pitch = glm::degrees(std::atan(slope * curved / kCurved))};
        });
    }

    void Loop(const TrackStep& step) {
        const float radius = *step.loop;
        // The loop comes back to where it began, so it has to move sideways by a track and two
        // rails: 6 + 2 * 0.6 = 7.2 with the default sizes.
        const float shift = step.shift.value_or(std::max(_width, _endWidth) + 2 * _railWidth);
        Follow(2 * std::numbers::pi_v<float> * radius, 360, false, [=](float t) {
            const float angle = std::fmod(360 * t, 360.0f);
            const Vector3 round = AngleAxis(-angle, kRight) * -kUp + kUp;
            return Stance{.position = round * radius + kRight * shift * Ease(t), .pitch = angle};
        });
    }

    void Bend(const TrackStep& step) {
        const float angle = step.angle.value_or(90), radius = step.radius.value_or(_width);
        const float bank = step.bank.value_or(0), rise = step.rise.value_or(0);
        Require(angle > 0 && angle <= 1080, "a bend's angle is above 0 and at most 1080");
        // A tighter bend would carry the inner edge past the centre of the arc and fold the
        // surface.
        Require(radius >= std::max(_width, _endWidth) / 2, "a bend's radius is at least half the width");
        Require(std::abs(bank) <= 80, "a bank is at most 80");
        const float side = *step.bend == Turn::Right ? 1 : -1;
        const float length = glm::radians(angle) * radius;
        // Up to 180 degrees, the lean grows until the middle and then falls. A 360-degree bend
        // uses its first and last quarters for that and holds the full bank between them.
        const float leaning = std::min(0.5f, 90 / angle);  // The share of the bend over which it leans in, and out.
        // The most demanding of turn, climb and twist sets the spacing. A 90-degree bend banked by
        // 30 counts as 3 * 30 / 0.5 = 180 degrees.
        const float turn = std::max({angle, EasedTurn(rise, length), 3 * std::abs(bank) / leaning});
        Follow(length, turn, bank != 0 || rise != 0, [=](float t) {
            const Vector3 round = AngleAxis(side * angle * t, kUp) * -kRight + kRight;
            return Stance{.position = round * side * radius + kUp * rise * Ease(t),
                          .yaw = side * angle * t,
                          .pitch = EasedPitch(rise, length, t),
                          .lean = side * bank * Ease(std::min(t, 1 - t) / leaning)};
        });
    }

    /// The sections fan out from the inner corner to the outer sides.
    void Corner(const TrackStep& step) {
        // For a right corner with both widths 6 and a cut of 2, the inner corner is at (3, 0) and
        // the outer points are (-3, 4), (-1, 6) and (3, 6), in x and z.
        const float cut = step.cut.value_or(0);
        Require(cut >= 0 && cut <= std::min(_width, _endWidth), "a cut is at most the width");
        const float side = *step.corner == Turn::Right ? 1 : -1;
        const float inner = side * _width / 2;
        const auto level = [this](Vector2 at) {
            return RimPoint{Place({at.x, 0, at.y}), kUp, {at.x, _distance + at.y}};
        };
        for (const Vector2& outer :
             {Vector2(-inner, _endWidth - cut), Vector2(side * cut - inner, _endWidth), Vector2(inner, _endWidth)}) {
            _run.push_back({level(outer), level({inner, 0}), _rails});
            if (side < 0) std::swap(_run.back().left, _run.back().right);
        }
        // The next step starts at the middle of the side that the track leaves through. The last
        // section is then laid again in the same place, with v counted afresh along the new
        // heading.
        MoveOn({.position = {inner, 0, _endWidth / 2}, .yaw = side * 90});
        _distance = 0;
        AddSection({}, _endWidth);
    }

    void Gap(const TrackStep& step) {
        EndRun();
        MoveOn({.position = {step.shift.value_or(0), step.rise.value_or(0), *step.gap}});
    }

    /// As far as a line would turn if it kept the sharpest curve that easing by `offset` over `length` has.
    static float EasedTurn(float offset, float length) {
        // Ease curves most at its ends, where its second derivative is 6 in size. A rise of 2 over
        // 6 gives 2 radians, about 115 degrees.
        return std::min(glm::degrees(6 * std::abs(offset) / length), 360.0f);
    }

    /// Lays sections along `stanceAt`, from 0 to 1, closely enough for a curve of `turn` degrees.
    void Follow(float length, float turn, bool twisted, const auto& stanceAt) {
        constexpr float kStripWidthPerDegree = 1 / 7.5f;
        const int pieces = PiecesOf(turn, _maxTurn);
        for (int i = 1; i <= pieces; ++i) {
            const float t = static_cast<float>(i) / pieces;
            _distance += length / pieces;
            AddSection(stanceAt(t), Lerp(_width, _endWidth, t));
            // The last section keeps one strip, as the next step starts from it and may be flat.
            // The target width of a strip is 1 for drawing and 0.5 for the ball.
            if (twisted && i < pieces) _run.back().strips = PiecesOf(_width, _maxTurn * kStripWidthPerDegree);
        }
        MoveOn(stanceAt(1));
    }

    void AddSection(const Stance& stance, float width) {
        const Quaternion unleaned = AngleAxis(_heading + stance.yaw, kUp) * AngleAxis(-stance.pitch, kRight);
        const Quaternion rotation = unleaned * AngleAxis(-stance.lean, kForward);
        const Vector3 half = rotation * kRight * (width / 2), up = rotation * kUp;
        // Puts the lower edge back where it was before leaning. With a width of 6 and a lean of 30
        // degrees, the middle rises by 3 * sin(30) = 1.5. Without a lean, the sign is 0 and
        // nothing moves.
        const Vector3 lift = (unleaned * kRight * (width / 2) - half) * glm::sign(stance.lean);
        const Vector3 middle = Place(stance.position) + lift;
        _run.push_back(
            {{middle - half, up, {-width / 2, _distance}}, {middle + half, up, {width / 2, _distance}}, _rails});
    }

    Vector3 Place(Vector3 offset) const { return _position + AngleAxis(_heading, kUp) * offset; }

    void MoveOn(const Stance& stance) {
        // The position has to move first, since Place turns the offset by the old heading. Pitch
        // and lean are not carried on: every step but a kicker ends with both at 0.
        _position = Place(stance.position);
        _heading += stance.yaw;
    }

    void EndRun() {
        // This refuses an empty path, a gap at either end and two gaps in a row. Generate relies
        // on it when it reads the second section of the first run.
        Require(_run.size() >= 2, "a path starts and ends with track, and has some between its gaps");
        _runs.push_back(std::exchange(_run, {}));
    }

    const float _maxTurn;
    const float _railWidth;

    // At the start of the current step.
    Vector3 _position;
    float _heading = 0;
    float _width;

    float _endWidth = 0;
    // The v of the latest section, in world units. It restarts after a corner and leaves out gaps.
    float _distance = 0;
    Rails _rails;
    bool _afterKicker = false;
    TrackRun _run;
    std::vector<TrackRun> _runs;
};

}  // namespace

void TrackStep::Describe(TypeBuilder<TrackStep>& type) {
    type.Field("straight", &TrackStep::straight)
        .Field("ramp", &TrackStep::ramp)
        .Field("kicker", &TrackStep::kicker)
        .Field("gap", &TrackStep::gap)
        .Field("loop", &TrackStep::loop)
        .Field("corner", &TrackStep::corner)
        .Field("bend", &TrackStep::bend)
        .Field("angle", &TrackStep::angle)
        .Field("radius", &TrackStep::radius)
        .Field("bank", &TrackStep::bank)
        .Field("cut", &TrackStep::cut)
        .Field("rise", &TrackStep::rise)
        .Field("shift", &TrackStep::shift)
        .Field("width", &TrackStep::width)
        .Field("rails", &TrackStep::rails)
        .AfterLoad(&Check);
}

std::vector<TrackRun> LayOut(const TrackShape& track, MeshUse use) {
    Require(track.width > 0, "width must be above 0");
    Surveyor surveyor(track, use);
    for (std::size_t i = 0; i < track.path.size(); ++i) {
        try {
            surveyor.Take(track.path[i]);
        } catch (const std::invalid_argument& mistake) {
            // Steps count from 1 here. Errors from Finish name no step, as they arise after the
            // last one.
            throw std::invalid_argument(fmt::format("step {} of the path: {}", i + 1, mistake.what()));
        }
    }
    return surveyor.Finish();
}

}  // namespace Engine
