#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/net/http_message.h"

namespace Engine {

/// Frees a handle of libcurl's with the function made for it.
template <auto kFree>
struct CurlDeleter {
    void operator()(auto* handle) const { kFree(handle); }
};

/// One request on its way, and the answer as it comes in. One thread at a time uses it.
class Transfer {
public:
    /// `authorities` are the certificates to trust, as PEM. Empty: the system's.
    Transfer(HttpRequest request, std::string authorities);

    /// The handle that will carry the request out. Null, with a `Failure`, when the request cannot be sent.
    CURL* Open();
    void End(CURLcode result);

    /// Why there is no answer, or empty.
    const std::string& Failure() const { return _failure; }
    HttpResponse TakeResponse() { return std::move(_response); }

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);

    void SetDestination();
    void SetContent();
    void AddHeader(const std::string& name, const std::string& value);
    void Set(CURLoption option, auto value);

    HttpRequest _request;
    std::string _authorities;
    HttpResponse _response;
    std::string _failure;
    std::unique_ptr<curl_slist, CurlDeleter<curl_slist_free_all>> _headers;
    std::unique_ptr<CURL, CurlDeleter<curl_easy_cleanup>> _handle;
};

}  // namespace Engine
