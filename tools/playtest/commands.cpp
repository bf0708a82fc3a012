/*
 * Reads one text command, runs it against the game and answers with a JSON object on a single
 * line. The first word picks a handler from a table, and the handler gets the trimmed rest of the
 * line. Handlers report trouble by throwing, which the dispatcher turns into an error object, so a
 * bad command does not end the session. The JSON type is the ordered one, so the members come out
 * in the order written here.
 */
#include "playtest/commands.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "driver/arguments.h"
#include "driver/golfer.h"
#include "engine/scene/transform.h"
#include "engine/storage/preferences.h"
#include "game/gameplay/ball.h"
#include "shell/core/text/ascii.h"

namespace Holmira {
namespace {

using namespace Engine;
using Dravix::Shell::Trimmed;
using Json = nlohmann::ordered_json;

// At 60 frames a second this is 6e8 frames, which still fits an int.
constexpr double kLongestWaitSeconds = 1e7;
constexpr double kLongestDragPixels = 1e6;

/// Takes the first word off a trimmed text.
std::string_view TakeWord(std::string_view& text) {
    // The text must not begin with a blank, or the word would be empty. With no blank in it, the
    // search gives npos, the word is the whole text and the rest is empty.
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    text = Trimmed(text.substr(word.size()));
    return word;
}

void Expect(bool holds, std::string_view usage) {
    if (!holds) throw std::invalid_argument(fmt::format("Usage: {}", usage));
}

Json Done() {
    return {{"ok", true}};
}

Json Wait(Golfer& golfer, std::string_view rest) {
    const auto seconds = ParseNumber<double>(rest);
    // Written as what must hold, so that a NaN, which fails every comparison, is refused too.
    Expect(seconds >= 0 && seconds <= kLongestWaitSeconds, "wait SECONDS");
    golfer.Wait(seconds);
    return Done();
}

Json Shoot(Golfer& golfer, std::string_view rest) {
    // Two statements, because taking the first word shortens `rest`, which the next line needs to
    // hold only the second number.
    const auto x = ParseNumber<float>(TakeWord(rest));
    const auto y = ParseNumber<float>(rest);
    Expect(std::hypot(x, y) <= kLongestDragPixels, "shoot DX DY");
    golfer.Shoot({x, y});
    return Done();
}

Json Solve(Golfer& golfer, std::string_view rest) {
    golfer.Solve(rest.empty() ? 0 : ParseNumber<int>(rest));
    return Done();
}

Json Tap(Golfer& golfer, std::string_view rest) {
    golfer.Tap(rest);
    return Done();
}

Json Focus(Golfer& golfer, std::string_view rest) {
    Expect(rest == "0" || rest == "1", "focus 0|1");
    golfer.SetFocus(rest == "1");
    return Done();
}

Json Get(Golfer& /*golfer*/, std::string_view rest) {
    Expect(!rest.empty(), "get KEY");
    const std::optional<Preferences::Value> value = Preferences::Find(rest);
    // The answer has the JSON type of the stored value, and null when the key is absent.
    return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

Json Set(Golfer& golfer, std::string_view rest) {
    const std::string_view key = TakeWord(rest);
    Expect(!key.empty(), "set KEY VALUE");
    // Text that parses as an int is stored as one, and anything else, also an empty value, as a
    // string. So `set a 5` is read back as 5 and `set a five` as "five".
    if (const std::optional<int> number = TryParseNumber<int>(rest)) {
        Preferences::SetInt(key, *number);
    } else {
        Preferences::SetString(key, std::string(rest));
    }
    // Written out at once, so that the value does not depend on the quit callbacks, which a hard
    // restart leaves out. The answer then reads it back.
    Preferences::Flush();
    return Get(golfer, key);
}

Json Restart(Golfer& golfer, std::string_view rest) {
    Expect(rest.empty() || rest == "hard", "restart [hard]");
    // After the kill nothing is running, so `Start` has nothing to quit in good order. Without it,
    // `Start` does the orderly quit itself.
    if (rest == "hard") golfer.Kill();
    golfer.Start();
    return Done();
}

Json Level(Golfer& golfer, std::string_view rest) {
    Expect(!rest.empty(), "level NAME");
    golfer.StartOn(std::string(rest));
    return Done();
}

Json Screenshot(Golfer& golfer, std::string_view rest) {
    Expect(!rest.empty(), "screenshot FILE");
    // The whole rest is the file name, which may therefore contain blanks.
    SavePng(golfer.Screenshot(), rest);
    return Done();
}

Json Look(Golfer& golfer, std::string_view rest) {
    Expect(rest.empty(), "look");
    const Vector3 ball = golfer.Ball().GetTransform().Position();
    // To thousandths, so 1.23456 is shown as 1.235.
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    return {{"state", golfer.StateName()},
            {"level", golfer.Level()},
            {"ball", {rounded(ball.x), rounded(ball.y), rounded(ball.z)}},
            {"traveling", golfer.Ball().IsTraveling},
            {"buttons", golfer.Buttons()},
            {"texts", golfer.Texts()},
            {"errors", golfer.TakeErrors()}};
}

// Lookup and handler both run inside the try, so an unknown name is answered in the same way as a
// failing command. An empty line counts as the unknown command ''.
Json Answer(Golfer& golfer, std::string_view line) {
    static const std::map<std::string_view, Json (*)(Golfer&, std::string_view)> kCommands{
        {"wait", Wait}, {"shoot", Shoot},     {"solve", Solve}, {"tap", Tap},   {"focus", Focus},          {"get", Get},
        {"set", Set},   {"restart", Restart}, {"level", Level}, {"look", Look}, {"screenshot", Screenshot}};
    try {
        const std::string_view name = TakeWord(line);
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw std::invalid_argument(fmt::format("Unknown command '{}'", name));
        return command->second(golfer, line);
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

}  // namespace

std::string RunCommand(Golfer& golfer, std::string_view line) {
    // The indent of -1 keeps the answer on one line. Bytes that are no UTF-8 are replaced, since
    // the dump would otherwise throw, and here that is outside the dispatcher's try.
    return Answer(golfer, Trimmed(line)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Holmira
