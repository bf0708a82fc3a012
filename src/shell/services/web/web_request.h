#pragma once

#include <optional>
#include <string>

#include "engine/core/promise.h"
#include "shell/core/json/json.h"
#include "shell/services/web/form_file.h"

/// Web requests as promises. A network failure or an HTTP error status rejects with an `Engine::HttpError`, and an
/// answer that should be JSON and is not strict JSON with a `JSONParseError`. An empty answer, or one that holds no
/// object or array (such as `true`), reads as none. Nothing is retried.
namespace Dravix::Shell::WebRequest {

inline constexpr int kDefaultTimeout = 5000;  ///< Seconds.

/// An HTTP error status is no failure here: its body is read as any other.
Engine::Promise<JSONNode> GetRequest(std::string url);

/// Posts a form with one field for each member of `parameters`, and with the file as its part "file".
Engine::Promise<JSONNode> PostRequest(std::string url, JSONObject parameters = nullptr,
                                      int requestTimeout = kDefaultTimeout, std::optional<FormFile> file = {});

Engine::Promise<std::string> DownloadTextFile(std::string url);

/// None when the file holds an array.
Engine::Promise<JSONObject> DownloadJSON(std::string url);

/// The URL with the members added to its query, percent-encoded.
std::string BuildQueryString(std::string url, const JSONObject& queryStrings);

}  // namespace Dravix::Shell::WebRequest
