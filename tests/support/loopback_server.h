#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/promise.h"
#include "engine/core/runtime.h"

namespace Testing {

/// A request as the server saw it.
struct ServedRequest {
    struct File {
        std::string name;
        std::string mimeType;
        std::string bytes;

        bool operator==(const File&) const = default;
    };

    std::string method;
    std::string target;  ///< The path and the query, as sent.
    std::map<std::string, std::string> headers;
    std::string body;                           ///< Empty for a multipart form.
    std::map<std::string, std::string> fields;  ///< Of a form of either kind, decoded.
    std::map<std::string, File> files;
    int clientPort = 0;  ///< The same for requests that share a connection.
    int status = 0;      ///< Of the answer.
};

/// How the server answers.
struct Reply {
    enum class Manner {
        Whole,
        Held,    ///< Says nothing until `LoopbackServer::Release`, if that ever comes.
        CutOff,  ///< Closes the connection half-way through the body.
        Endless  ///< Repeats the body for as long as the client listens.
    };

    std::string body = "{}";
    int status = 200;
    Manner manner = Manner::Whole;
    std::map<std::string, std::string> headers = {};
};

/// A real HTTP server on a free port of this machine, which records what it is asked.
class LoopbackServer {
public:
    /// With `certifiedHost` it speaks TLS, under a certificate for that name which it makes and signs itself.
    explicit LoopbackServer(const std::string& certifiedHost = {});
    ~LoopbackServer();

    /// "localhost:port".
    std::string Host() const;
    std::string Url(std::string_view path = {}) const;

    /// Has the current run trust this server's certificate, and no other.
    void Trust() const;

    /// The reply to every path that ends in `pathEnd`, from now on. The longest match wins. With none, it is 404.
    void Answer(std::string pathEnd, Reply reply = {});

    /// What the service would answer instead of the reply, or nothing when it takes the request.
    using Rule = std::function<std::optional<Reply>(const ServedRequest&)>;

    /// Has every request to a path that ends in `pathEnd` judged by `rule` first, from now on, as `Answer` matches.
    void Enforce(std::string pathEnd, Rule rule);

    /// Lets the replies that are being held go out.
    void Release();

    /// In the order of their arrival, answered or not.
    std::vector<ServedRequest> Requests() const;

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

/// An address that refuses connections.
inline constexpr const char* kRefusingUrl = "http://127.0.0.1:1";

/// A host whose look-up fails without leaving the machine: its first label is too long to ask for.
inline constexpr const char* kUnknownHost =
    "no-name-server-can-be-asked-about-a-label-that-is-as-long-as-this-one.invalid";

/// Runs frames until `isDone`, and throws when that takes a minute. The frames take next to no simulated time, so
/// what a test sees does not depend on the speed of the machine.
void RunUntil(Engine::Runtime& runtime, const std::function<bool()>& isDone);

/// Runs frames until the promise settles. Gives its value, or throws its rejection.
template <class T>
T Await(Engine::Runtime& runtime, const Engine::Promise<T>& promise) {
    RunUntil(runtime, [&promise] { return !promise.IsPending(); });
    return promise.Result();
}

/// The same, but gives the message of the rejection, or "resolved".
template <class T>
std::string AwaitFailure(Engine::Runtime& runtime, const Engine::Promise<T>& promise) {
    return Await(runtime, promise.Then([] { return std::string("resolved"); }).Catch([](const std::exception& error) {
        return std::string(error.what());
    }));
}

}  // namespace Testing
