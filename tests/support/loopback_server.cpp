/*
 * Runs a real HTTP or TLS server on a thread of its own, and lets a test script its answers and
 * look at what arrived. Each request is read in full, judged by the longest matching rule, matched
 * with a reply if no rule refused it, recorded, and only then answered. The test's thread and the
 * server's threads share the rules, replies and records under the listener's mutex. `RunUntil`
 * keeps the engine's frames going meanwhile, so that a client in the same process can make
 * progress.
 */
#include "support/loopback_server.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/core/per_run.h"
#include "engine/net/http.h"
#include "support/self_signed.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;

/// Reads the body itself, because the server would refuse a form of more than a few kilobytes.
ServedRequest Read(const httplib::Request& request, const httplib::ContentReader* content) {
    // `content` is null for a request without a body to read. The headers go into a plain map, so
    // of a repeated header one value is kept.
    ServedRequest served;
    served.method = request.method;
    served.target = request.target;
    served.headers = {request.headers.begin(), request.headers.end()};
    served.clientPort = request.remote_port;
    if (!content) return served;

    // Where `receive` appends the next bytes. A form's parts each redirect it as they begin;
    // otherwise it stays on the body. Map entries do not move when others are added, so the
    // pointer holds.
    std::string* destination = &served.body;
    const auto receive = [&destination](const char* bytes, std::size_t count) {
        destination->append(bytes, count);
        return true;
    };
    const auto beginPart = [&](const httplib::MultipartFormData& part) {
        destination = part.filename.empty() ? &served.fields[part.name]
                                            : &(served.files[part.name] = {part.filename, part.content_type, {}}).bytes;
        return true;
    };
    request.is_multipart_form_data() ? (*content)(beginPart, receive) : (*content)(receive);

    // The look-up adds an empty Content-Type if the client sent none, so whoever reads a posted
    // request later finds the key. The match is exact: with a charset appended, the fields stay
    // undecoded.
    if (served.headers["Content-Type"] == "application/x-www-form-urlencoded") {
        httplib::Params fields;
        httplib::detail::parse_query_text(served.body, fields);
        served.fields = {fields.begin(), fields.end()};
    }
    return served;
}

/// The value of the longest key that ends `path`, or null.
template <class Value>
const Value* LongestMatch(const std::map<std::string, Value>& values, const std::string& path) {
    // Tries the whole path first and then ever shorter endings, so the first hit is the longest.
    // For "/a/b:publish", the key "b:publish" is found before ":publish". The last try is the
    // empty ending, which makes an empty key match any path.
    for (std::size_t start = 0; start <= path.size(); ++start) {
        if (const auto match = values.find(path.substr(start)); match != values.end()) return &match->second;
    }
    return nullptr;
}

void Write(const Reply& reply, httplib::Response& response) {
    constexpr const char* kType = "application/octet-stream";
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (reply.manner == Reply::Manner::CutOff) {
        // The full length is announced but half is sent: 1 byte of the default "{}". Returning
        // false then drops the connection. The body is copied into the provider, which runs after
        // this function has returned.
        response.set_content_provider(reply.body.size(), kType,
                                      [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;
                                      });
    } else if (reply.manner == Reply::Manner::Endless) {
        // The stream has no `done` call, so it ends only when a write fails because the client has
        // gone.
        response.set_chunked_content_provider(kType, [body = reply.body](std::size_t, httplib::DataSink& sink) {
            return sink.write(body.data(), body.size());
        });
    } else {
        response.set_content(reply.body, kType);
    }
}

}  // namespace

// Holds the server, its thread and the state they share with the test. The handlers capture
// `this`, so it has to stay at one address, which the owner's pointer ensures.
class LoopbackServer::Listener {
public:
    explicit Listener(const std::string& certifiedHost) {
        if (certifiedHost.empty()) {
            _server = std::make_unique<httplib::Server>();
        } else {
            const SelfSigned identity(certifiedHost, SelfSigned::Kind::EllipticCurve);
            _server = std::make_unique<httplib::SSLServer>(identity.Certificate(), identity.Key());
            certificate = identity.Pem();
        }
        _server->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            Write(ReplyTo(request.path, Read(request, nullptr)), response);
        });
        _server->Post(".*", [this](const httplib::Request& request, httplib::Response& response,
                                   const httplib::ContentReader& content) {
            Write(ReplyTo(request.path, Read(request, &content)), response);
        });
        _server->set_tcp_nodelay(true);
        _server->set_keep_alive_timeout(1);  // Stopping waits this long for a client that is still connected.
        // Bound before the thread starts, so that the port is known on return and a failure can
        // throw with no thread left to join.
        port = _server->bind_to_any_port("127.0.0.1");
        if (port < 0) throw std::runtime_error("The loopback server found no port");
        // The constructor returns only once the server runs, because a stop before that would be
        // lost and the destructor's join would wait for ever.
        _thread = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
    }

    ~Listener() {
        // Held replies block the server's threads, so they must go before the stop, or the join
        // would never end. The largest count covers any request still to come.
        ReleaseUpTo(SIZE_MAX);
        _server->stop();
        _thread.join();
    }

    void ReleaseUpTo(std::size_t count) {
        const std::scoped_lock lock(mutex);
        _releasedCount = count;
        _released.notify_all();
    }

    // This and the port are settled in the constructor, and so are read without the lock.
    std::string certificate;
    int port = 0;

    std::mutex mutex;  ///< Guards all that follows.
    std::map<std::string, Reply> replies;
    std::map<std::string, Rule> rules;
    std::vector<ServedRequest> requests;

private:
    // The rule runs with the mutex held, so it must not call `Answer`, `Enforce`, `Release` or
    // `Requests`, which would deadlock. It sees the request before that is recorded, with a status
    // of 0.
    Reply ReplyTo(const std::string& path, ServedRequest request) {
        std::unique_lock lock(mutex);
        const Rule* rule = LongestMatch(rules, path);
        std::optional<Reply> refusal = rule ? (*rule)(request) : std::nullopt;
        const Reply* answer = LongestMatch(replies, path);
        // A refusal goes before any reply. The reply is copied, because the wait below gives up
        // the lock and the maps may change then.
        Reply reply = refusal ? std::move(*refusal) : answer ? *answer : Reply{.status = 404};
        request.status = reply.status;
        requests.push_back(std::move(request));
        if (reply.manner == Reply::Manner::Held) {
            // The number is this request's own place in the list, counted from 1, and is taken
            // before the wait lets others in. After a release at 3 requests, held numbers 2 and 3
            // go out, and a fourth waits for the next release.
            _released.wait(lock, [this, number = requests.size()] { return _releasedCount >= number; });
        }
        return reply;
    }

    // Guarded by `mutex` too.
    std::size_t _releasedCount = 0;
    std::condition_variable _released;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
};

LoopbackServer::LoopbackServer(const std::string& certifiedHost) {
    setenv("no_proxy", "*", 1);  // A machine's proxy could not reach the server.
    _listener = std::make_unique<Listener>(certifiedHost);
}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Host() const {
    return "localhost:" + std::to_string(_listener->port);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return (_listener->certificate.empty() ? "http://" : "https://") + Host() + std::string(path);
}

void LoopbackServer::Trust() const {
    Engine::Provide(std::make_shared<Engine::TrustedAuthorities>(Engine::TrustedAuthorities{_listener->certificate}));
}

void LoopbackServer::Answer(std::string pathEnd, Reply reply) {
    const std::scoped_lock lock(_listener->mutex);
    _listener->replies[std::move(pathEnd)] = std::move(reply);
}

void LoopbackServer::Enforce(std::string pathEnd, Rule rule) {
    const std::scoped_lock lock(_listener->mutex);
    _listener->rules[std::move(pathEnd)] = std::move(rule);
}

void LoopbackServer::Release() {
    // `Requests` has let go of the mutex before `ReleaseUpTo` takes it. A request that arrives in
    // between stays held.
    _listener->ReleaseUpTo(Requests().size());
}

std::vector<ServedRequest> LoopbackServer::Requests() const {
    const std::scoped_lock lock(_listener->mutex);
    return _listener->requests;
}

void RunUntil(Engine::Runtime& runtime, const std::function<bool()>& isDone) {
    // The limit is in real time. At 500 microseconds or more a turn, a minute has at most 120,000
    // frames, which add up to 0.12 simulated seconds. A condition that already holds runs no
    // frame.
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("What was waited for never came");
        std::this_thread::sleep_for(500us);
        runtime.RunFrame(1e-6);
    }
}

}  // namespace Testing
