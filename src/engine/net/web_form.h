#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/net/http_message.h"

namespace Engine {

/// The text as one piece of a path or a query: all but letters, digits and "-._~" becomes "%XX".
std::string PercentEncode(std::string_view text);

/// The content of a form POST.
///
///     WebForm{{{"grant_type", grant}, {"assertion", token}}}.Encode()
struct WebForm {
    struct File {
        std::string field;
        std::string name;
        std::string mimeType;  ///< Empty: "application/octet-stream".
        std::string bytes;
    };

    std::vector<std::pair<std::string, std::string>> fields;
    std::optional<File> file = {};

    /// URL-encoded fields, or a multipart body when there is a file.
    HttpBody Encode() const;
};

}  // namespace Engine
