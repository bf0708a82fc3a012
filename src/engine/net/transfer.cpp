#include "engine/net/transfer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ranges>
#include <string_view>

namespace Engine {
namespace {

constexpr long kMostRedirects = 10;
constexpr long kNameCacheSeconds = 60;
constexpr double kLongestTimeoutSeconds = 24 * 60 * 60;

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < ' '; });
}

/// libcurl would guess a missing scheme, and would take the first piece of the path for a missing host.
bool NamesSchemeAndHost(std::string_view url) {
    const std::size_t schemeEnd = url.find("://");
    return schemeEnd != std::string_view::npos && url.find_first_of(":/") == schemeEnd &&
           !url.substr(schemeEnd).starts_with(":///");
}

/// 127.0.0.0/8, "localhost" and "[::1]", as libcurl reads the host: it writes every IPv4 address as four decimals.
bool IsLoopback(const std::string& host) {
    if (curl_strequal(host.c_str(), "localhost") || host == "[::1]") return true;
    int parts = 0;
    for (const auto part : std::views::split(std::string_view(host), '.')) {
        const std::string_view digits(part.begin(), part.end());
        const char* const last = digits.data() + digits.size();
        unsigned value = 0;
        const auto [end, error] = std::from_chars(digits.data(), last, value);
        if (error != std::errc() || end != last || value > 255 || (parts++ == 0 && value != 127)) return false;
    }
    return parts == 4;
}

/// What is posted may be a secret, so it travels over https, unless it stays on this machine.
void RequireTlsForPost(const std::string& url) {
    const std::unique_ptr<CURLU, CurlDeleter<curl_url_cleanup>> parsed(curl_url());
    char* scheme = nullptr;
    char* host = nullptr;
    const bool readable = parsed && curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
                          curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
                          curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK;
    const std::unique_ptr<char, CurlDeleter<curl_free>> ownScheme(scheme), ownHost(host);
    if (!readable) throw HttpError("Malformed URL");
    if (std::string_view(scheme) == "https" || IsLoopback(host)) return;
    throw HttpError(std::string("A POST is sent only over https, not to ") + scheme + "://" + host);
}

/// The hosts that a proxy of the environment does not stand before: this machine, in every form that `IsLoopback`
/// takes, and those that the environment names. A request to this machine may carry a secret in the clear, and the
/// proxy may be on another one. Setting the list makes libcurl ignore the environment's, so that one is added to it.
std::string HostsWithoutProxy() {
    // As libcurl reads them, an empty no_proxy gives way to NO_PROXY.
    const char* named = std::getenv("no_proxy");
    if (!named || !*named) named = std::getenv("NO_PROXY");
    const std::string_view environment = named ? named : "";
    if (environment == "*") return "*";  // Only as the whole list does it mean every host.
    std::string hosts = "localhost,127.0.0.0/8,::1";
    if (!environment.empty()) hosts.append(",").append(environment);
    return hosts;
}

const char* FailureText(CURLcode result) {
    switch (result) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpError::kUnknownHost;
        case CURLE_COULDNT_CONNECT: return "Cannot connect to destination host";
        case CURLE_OPERATION_TIMEDOUT: return "The request timed out";
        case CURLE_PEER_FAILED_VERIFICATION: return "The server's certificate is not trusted";
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_WRITE_ERROR: return "The answer is too large";
        default: return curl_easy_strerror(result);
    }
}

}  // namespace

Transfer::Transfer(HttpRequest request, std::string authorities)
    : _request(std::move(request)), _authorities(std::move(authorities)) {}

void Transfer::Set(CURLoption option, auto value) {
    if (const CURLcode result = curl_easy_setopt(_handle.get(), option, value)) throw HttpError(FailureText(result));
}

CURL* Transfer::Open() {
    try {
        _handle.reset(curl_easy_init());
        SetDestination();
        SetContent();
        Set(CURLOPT_TIMEOUT_MS,
            std::lround(std::ceil(std::clamp(_request.timeoutSeconds, 0.0, kLongestTimeoutSeconds) * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // A name look-up cannot be interrupted, so it is left behind, not waited for.
        return _handle.get();
    } catch (const HttpError& error) {
        _failure = error.what();
        return nullptr;
    }
}

void Transfer::SetDestination() {
    const std::string& url = _request.url;
    if (!NamesSchemeAndHost(url) || HasControlCharacter(url)) throw HttpError("Malformed URL");
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A POST's redirect is not followed: libcurl would send it again as a GET, and lose the body behind an answer
    // that looks like a success.
    if (_request.body) {
        RequireTlsForPost(url);
    } else {
        Set(CURLOPT_REDIR_PROTOCOLS_STR, curl_strnequal(url.c_str(), "https", 5) ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
    }
    // Checked at each connection, so also after a redirect.
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_DNS_CACHE_TIMEOUT, kNameCacheSeconds);

    Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!_authorities.empty()) {
        curl_blob pem{_authorities.data(), _authorities.size(), CURL_BLOB_NOCOPY};
        Set(CURLOPT_CAINFO_BLOB, &pem);
        Set(CURLOPT_CAPATH, nullptr);
    }
}

void Transfer::SetContent() {
    for (const auto& [name, value] : _request.headers) AddHeader(name, value);
    if (const auto& body = _request.body) {
        AddHeader("Content-Type", body->contentType);
        AddHeader("Expect", "");  // Removes the header, and with it a round trip before every large body.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->bytes.size()));
        Set(CURLOPT_POSTFIELDS, body->bytes.data());
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());

    Set(CURLOPT_ACCEPT_ENCODING, "");
    Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HttpResponse::kLargestBody));
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
}

void Transfer::AddHeader(const std::string& name, const std::string& value) {
    const std::string line = name + ": " + value;
    if (HasControlCharacter(line)) throw HttpError("Malformed header");
    curl_slist* first = curl_slist_append(_headers.get(), line.c_str());
    if (!first) throw HttpError(FailureText(CURLE_OUT_OF_MEMORY));
    if (!_headers) _headers.reset(first);
}

std::size_t Transfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    std::string& body = static_cast<Transfer*>(self)->_response.body;
    if (count > HttpResponse::kLargestBody - body.size()) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, count);
    return count;
}

void Transfer::End(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(_handle.get(), CURLINFO_RESPONSE_CODE, &status);
    _handle.reset();
    _response.status = static_cast<int>(status);
    if (result != CURLE_OK) {
        _failure = FailureText(result);
        _response = {};
    }
}

}  // namespace Engine
