#pragma once

#include <optional>
#include <string>

#include "engine/crypto/bytes.h"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace Dravix::Shell {

/// The file part of a form POST. Where no MIME type is given, it follows from the name's extension.
struct FormFile {
    FormFile(Engine::Bytes bytes, std::string name, std::string mimeType = {});

    /// The picture, as PNG.
    FormFile(const Engine::Sprite& sprite, std::string name);
    FormFile(const Engine::Texture& texture, std::string name);

    /// The name is by default the last piece of the path. A file that cannot be read is logged.
    explicit FormFile(std::string path, const std::string& name = {});

    std::string Path;
    std::optional<Engine::Bytes> Bytes;  ///< Unset when the file could not be read: posting it then fails.
    std::string Name;
    std::string MimeType;
};

}  // namespace Dravix::Shell
