#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/sprite.h"
#include "shell/core/json/json.h"

namespace Dravix::Shell {

/// A picture as a record: its PNG in Base64, and the query of the URL that it came from. Each form of the picture
/// is made from the other when it is first needed.
class CachedImage final : public JSONBasedClass {
public:
    static inline const Engine::Vector2 PIVOT{0.5f, 0.5f};

    CachedImage() = default;
    explicit CachedImage(const JSONObject& json) { Init(json); }
    CachedImage(std::string suffix, std::shared_ptr<Engine::Sprite> sprite)
        : _suffix(std::move(suffix)), _sprite(std::move(sprite)) {}

    bool SuffixEquals(const std::string& suffix) const { return _suffix == suffix; }

    /// These throw when the record holds no picture that can be read.
    std::shared_ptr<Engine::Sprite> GetSprite() const;
    const std::string& GetBase64() const;

    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override { return {{"suffix", _suffix}, {"image64", GetBase64()}}; }

private:
    std::string _suffix;
    mutable std::string _image64;
    mutable std::shared_ptr<Engine::Sprite> _sprite;
};

/// The whole picture of a PNG or JPEG file. Throws when the bytes are neither.
std::shared_ptr<Engine::Sprite> DecodeSprite(std::span<const std::uint8_t> file, Engine::Vector2 pivot);

}  // namespace Dravix::Shell
