#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

/// Names with their values, in the order in which they are sent. A name may come more than once.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What a POST carries.
struct HttpBody {
    std::string contentType;
    std::string bytes;
};

/// A POST when it has a body, else a GET.
struct HttpRequest {
    std::string url;  ///< Begins with "http://" or "https://".
    HttpHeaders headers = {};
    std::optional<HttpBody> body = {};
    double timeoutSeconds = 100;  ///< By the wall clock, for the whole exchange. 0 or less sets no limit.
};

/// A request that got no answer, or none that could be used.
class HttpError final : public std::runtime_error {
public:
    /// The message when the host's name cannot be looked up: the usual sign of a device that is offline.
    static constexpr const char* kUnknownHost = "Cannot resolve destination host";

    using runtime_error::runtime_error;
};

/// A server's whole answer, whatever its status.
struct HttpResponse {
    /// An answer that unpacks to more fails its request.
    static constexpr std::size_t kLargestBody = std::size_t{64} << 20;

    int status = 0;
    std::string body;
};

}  // namespace Engine
