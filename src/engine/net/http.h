#pragma once

#include <string>

#include "engine/core/promise.h"
#include "engine/net/http_message.h"

namespace Engine {

/// A service that replaces the system's list of certificate authorities, for a host that has none.
struct TrustedAuthorities {
    std::string pem;
};

/// The one way onto the network. Requests run side by side, off the main thread, over connections that are kept
/// alive. "https" means TLS 1.2 or later, with the certificate and the host name checked. Nothing is set up before
/// the first request, and those still under way when the run ends are dropped unanswered. A GET follows redirects. A
/// POST does not, as it would be sent again as a GET: its redirect is its answer. A POST goes only over https, or to
/// this machine, because what is posted may be a secret; and no request to this machine goes through a proxy.
namespace Http {

/// Resolves in a later frame with the answer, whatever its status, or rejects with an `HttpError`.
Promise<HttpResponse> Send(HttpRequest request);

/// `Send` for those who want only the body: a status other than 2xx rejects too.
Promise<std::string> Fetch(HttpRequest request);

/// Settles the promises of the requests that have ended. A step of the frame.
void DeliverAnswers();

}  // namespace Http
}  // namespace Engine
