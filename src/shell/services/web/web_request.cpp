/*
 * Turns JSON members into forms and queries, sends requests and reads the answers back as JSON.
 * GET and POST answers both pass through `ParseAnswer`, while `DownloadJSON` parses by itself. An
 * exception thrown inside one of the coroutines reaches its caller as a rejected promise.
 */
#include "shell/services/web/web_request.h"

#include "engine/net/http.h"
#include "engine/net/web_form.h"
#include "engine/reflect/json_serializer.h"
#include "shell/core/log/shell_log.h"
#include "shell/core/text/ascii.h"
#include "shell/services/web/secrets.h"

namespace Dravix::Shell::WebRequest {
namespace {

using namespace Engine;

WebForm FormOf(const JSONObject& members) {
    WebForm form;
    for (const auto& [key, value] : members) {
        // Booleans are written as "True" and "False"; other values are sent as their `Value()`.
        form.fields.emplace_back(key, !value.IsBool() ? value.Value() : value.ToBool() ? "True" : "False");
    }
    return form;
}

/// The tree alone reads much that is not JSON: the sign-in page that a network shows in place of the answer would
/// pass for an object, through the braces of its style sheet.
JSONNode ParseAnswer(const std::string& text) {
    if (Trimmed(text).empty()) return {};
    if (!Engine::JsonSerializer::IsJson(text)) throw JSONParseError("The answer is not JSON");
    return JSON::Parse(text);
}

}  // namespace

Promise<JSONNode> GetRequest(std::string url) {
    HttpResponse response;
    try {
        response = co_await Http::Send({std::move(url)});
    } catch (const HttpError& error) {
        ShellLog::Log(error.what());
        throw;
    }
    co_return ParseAnswer(response.body);
}

Promise<JSONNode> PostRequest(std::string url, JSONObject parameters, int requestTimeout,
                              std::optional<FormFile> file) {
    WebForm form = FormOf(parameters);
    // A POST without parameters still carries one field, so its form is never empty.
    if (form.fields.empty()) form.fields.emplace_back("Fill", "Empty");
    if (file) {
        // Tested before the form is encoded, so nothing is sent for a file that could not be read.
        if (!file->Bytes) throw std::runtime_error("The file " + file->Name + " has no content to send");
        form.file = {"file", file->Name, file->MimeType, {file->Bytes->begin(), file->Bytes->end()}};
    }
    co_return ParseAnswer(co_await Http::Fetch(
        {.url = std::move(url), .body = form.Encode(), .timeoutSeconds = static_cast<double>(requestTimeout)}));
}

Promise<std::string> DownloadTextFile(std::string url) {
    return Http::Fetch({std::move(url)});
}

Promise<JSONObject> DownloadJSON(std::string url) {
    const std::string text = co_await DownloadTextFile(url);
    // Logged before parsing, so that content that fails to parse can be found in the log too.
    ShellLog::Log(LogSource::Web, "Content : " + MaskSecrets(text));
    const JSONNode content = JSON::Parse(text);
    if (content == nullptr) throw JSONParseError("Can't parse content at url : " + url);
    co_return content.AsObject();
}

std::string BuildQueryString(std::string url, const JSONObject& queryStrings) {
    // With the member x=1, "a" and "a?" both become "a?x=1", and "a?y=2" becomes "a?y=2&x=1".
    const std::size_t queryStart = url.find('?');
    if (queryStart == std::string::npos) {
        url += '?';
    } else if (queryStart + 1 < url.size()) {
        url += '&';
    }
    return url + FormOf(queryStrings).Encode().bytes;
}

}  // namespace Dravix::Shell::WebRequest
