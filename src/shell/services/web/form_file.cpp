/*
 * Builds the file part of a form from raw bytes, a picture or a path on disk. Pictures are first
 * turned into PNG bytes and then go through the constructor for bytes, so they get their MIME type
 * from the name like the rest.
 */
#include "shell/services/web/form_file.h"

#include "engine/core/ref.h"
#include "engine/storage/files.h"
#include "shell/core/images/image_extensions.h"
#include "shell/core/log/shell_log.h"

namespace Dravix::Shell {
namespace {

std::string MimeTypeOf(std::string_view name) {
    // Without a dot `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name counts as the
    // extension.
    const std::string_view extension = name.substr(name.rfind('.') + 1);
    if (extension == "png") return "image/png";
    if (extension == "json") return "text/json";
    return extension == "assetbundle" ? "text" : "";
}

Engine::Bytes PngOf(const Engine::Texture* texture) {
    const auto readable = ImageExtensions::DecompressTexture2D(texture);
    if (!readable) throw Engine::NullReferenceError("The picture cannot be read");
    return ImageExtensions::GetBytes(*readable);
}

}  // namespace

FormFile::FormFile(Engine::Bytes bytes, std::string name, std::string mimeType)
    : Bytes(std::move(bytes)),
      Name(std::move(name)),
      MimeType(mimeType.empty() ? MimeTypeOf(Name) : std::move(mimeType)) {}

FormFile::FormFile(const Engine::Sprite& sprite, std::string name)
    : FormFile(PngOf(ImageExtensions::GetSpecificTexture(&sprite, true).get()), std::move(name)) {}

FormFile::FormFile(const Engine::Texture& texture, std::string name) : FormFile(PngOf(&texture), std::move(name)) {}

// Relies on `Path` being declared before `Name`, and `Name` before `MimeType`: "shots/a.png" gives
// "a.png", then "image/png".
FormFile::FormFile(std::string path, const std::string& name)
    : Path(std::move(path)), Name(name.empty() ? Path.substr(Path.rfind('/') + 1) : name), MimeType(MimeTypeOf(Name)) {
    if (const std::optional<std::string> content = Engine::Files::Read(Path)) {
        Bytes.emplace(content->begin(), content->end());
    } else {
        ShellLog::Log("Could not read the file", Path);
    }
}

}  // namespace Dravix::Shell
