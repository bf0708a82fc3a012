/*
 * Runs the HTTP client against servers on this machine and checks both ends: the answer or failure
 * text that the caller gets, and the requests that a server recorded. Send hands over statuses
 * such as 302 and 404 as answers, while Fetch gives the body and turns such statuses into
 * failures. Results stay pending while the runtime runs no frames, so the tests wait through Await
 * and its relatives. Several tests count a server's requests, so an added request changes what
 * they expect.
 */
#include "engine/net/http.h"

#include <cstdlib>
#include <optional>

#include "engine/net/web_form.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;
using Manner = Reply::Manner;

/// Sets environment variables, or unsets those that it is given nothing for, and restores them all when it ends.
class ScopedEnvironment {
public:
    using Values = std::vector<std::pair<std::string, std::optional<std::string>>>;

    // The old value is read before the new one is put, and the restore runs in the same order. A
    // name may therefore be listed only once: a second entry would save the first one's new value
    // and put that back last.
    explicit ScopedEnvironment(const Values& values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name.c_str());
            // Copied into a string at once, because setenv may invalidate the pointer that getenv
            // gave.
            _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            Put(name, value);
        }
    }
    ~ScopedEnvironment() {
        // Later changes through Put are undone as well, provided that the name was in the list
        // given to the constructor.
        for (const auto& [name, value] : _saved) Put(name, value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    static void Put(const std::string& name, const std::optional<std::string>& value) {
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    Values _saved;
};

class HttpTest : public EngineTest {
protected:
    std::string FailureOf(HttpRequest request) { return AwaitFailure(*runtime, Http::Fetch(std::move(request))); }
    /// The body, or the failure.
    std::string Outcome(HttpRequest request) {
        // Catch turns a failure into its text, so a comparison with the expected body prints the
        // reason when the request failed.
        return Await(*runtime, Http::Fetch(std::move(request)).Catch([](const std::exception& error) {
            return std::string(error.what());
        }));
    }

    // GoogleTest makes a new fixture for each test, so each starts with a server that has no
    // answers set and no requests recorded.
    LoopbackServer server;
};

TEST_F(HttpTest, AnswersInALaterFrameOverOneConnection) {
    server.Answer("/a", {"hello"});
    server.Answer("/moved", {.status = 302, .headers = {{"Location", "/a"}}});

    const auto answer = Http::Send({server.Url("/moved")});
    // Even a server this near may not be answered for within the call itself: the result comes in
    // a later frame.
    EXPECT_TRUE(answer.IsPending());
    EXPECT_EQ(Await(*runtime, answer).body, "hello");
    EXPECT_EQ(Await(*runtime, Http::Send({server.Url("/missing")})).status, 404);

    const auto requests = server.Requests();
    // The redirect makes two requests and "/missing" the third. It's an ASSERT because the lines
    // below index the list.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[2].method, "GET");
    // The same client port means the same connection, kept open over the redirect and into the
    // next call.
    EXPECT_EQ(requests[2].clientPort, requests[0].clientPort);
}

TEST_F(HttpTest, FormsCarryAnyBytes) {
    server.Answer("/form");
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    // The "--" looks like the start of a multipart boundary.
    const std::string awkward("a&b=c +%\r\n--\0\xff", 14);
    WebForm form{{{"first key", awkward}, {"empty", ""}}};
    Await(*runtime, Http::Fetch({.url = server.Url("/form"), .body = form.Encode()}));
    // With a file the form goes out in parts. The quote and the line break in the name would end
    // the part's header early, so they have to arrive as %22, %0D and %0A. The empty type becomes
    // application/octet-stream.
    form.file = {"file", "a\"\r\nb.bin", "", awkward};
    Await(*runtime, Http::Fetch({.url = server.Url("/form"), .body = form.Encode()}));

    const auto requests = server.Requests();
    EXPECT_EQ(requests.at(0).body, "first%20key=a%26b%3Dc%20%2B%25%0D%0A--%00%FF&empty=");
    EXPECT_THAT(requests.at(1).fields, ElementsAre(Pair("empty", ""), Pair("first key", awkward)));
    EXPECT_EQ(requests.at(1).files.at("file"),
              (ServedRequest::File{"a%22%0D%0Ab.bin", "application/octet-stream", awkward}));
}

TEST_F(HttpTest, BadServersRejectAndHoldNobodyUp) {
    server.Answer("/hang", {.manner = Manner::Held});
    server.Answer("/half", {.body = "0123456789", .manner = Manner::CutOff});
    server.Answer("/endless", {.body = std::string(1 << 20, 'x'), .manner = Manner::Endless});
    server.Answer("/garbage", {.body = "not packed at all", .headers = {{"Content-Encoding", "gzip"}}});
    server.Answer("/circle", {.status = 302, .headers = {{"Location", "/circle"}}});
    // Started first and checked last: it's still pending after all the failures below, so none of
    // them waited for it.
    const auto hanging = Http::Send({server.Url("/hang")});

    EXPECT_EQ(FailureOf({kRefusingUrl}), "Cannot connect to destination host");
    EXPECT_EQ(FailureOf({std::string("http://") + kUnknownHost}), "Cannot resolve destination host");
    EXPECT_EQ(FailureOf({.url = server.Url("/hang"), .timeoutSeconds = 0.05}), "The request timed out");
    EXPECT_EQ(FailureOf({server.Url("/half")}), "Transferred a partial file");
    // The body has no end, so a limit on the size has to stop the transfer.
    EXPECT_EQ(FailureOf({server.Url("/endless")}), "The answer is too large");
    EXPECT_THAT(FailureOf({server.Url("/garbage")}), HasSubstr("Encoding"));
    EXPECT_THAT(FailureOf({server.Url("/circle")}), HasSubstr("redirects"));
    EXPECT_EQ(FailureOf({server.Url("/missing")}), "HTTP status 404");
    EXPECT_TRUE(hanging.IsPending());
}

TEST_F(HttpTest, OnlyWellFormedWebRequestsLeave) {
    // The file exists and can be read, so the refusal is about the protocol and not about a
    // missing file.
    dataFolder.Write("private", "text");
    const std::string file = "file://localhost" + (dataFolder.Path() / "private").string();
    EXPECT_EQ(FailureOf({file}), "Unsupported protocol");
    // In turn: nothing, a host without a scheme, a slash too many before the host, and a line
    // break that would split the request line.
    for (const std::string& url : {std::string(), server.Host(), "http:///" + server.Host(), server.Url("/a\r\nb")}) {
        EXPECT_EQ(FailureOf({url}), "Malformed URL") << url;
    }
    // Sent as it is, this value would add a Cookie header of its own.
    EXPECT_EQ(FailureOf({server.Url(), {{"Authorization", "a\r\nCookie: b"}}}), "Malformed header");
    EXPECT_THAT(server.Requests(), IsEmpty());

    server.Answer("/trap", {.status = 302, .headers = {{"Location", file}}});
    // The target of a redirect has to pass the same check as the first URL, or a server could have
    // local files read.
    EXPECT_EQ(FailureOf({server.Url("/trap")}), "Unsupported protocol");
}

TEST_F(HttpTest, APostIsNeitherRedirectedNorSentInTheClear) {
    const auto post = [](std::string url) {
        return HttpRequest{.url = std::move(url), .body = HttpBody{"text/plain", "x"}};
    };
    server.Answer("/elsewhere", {"taken"});
    for (const int status : {301, 302, 303, 307, 308}) {
        const std::string path = "/moved" + std::to_string(status);
        server.Answer(path, {.status = status, .headers = {{"Location", "/elsewhere"}}});
        // Send gives the redirect itself as the answer, where Fetch fails with its status. Nothing
        // goes on to "/elsewhere".
        EXPECT_EQ(Await(*runtime, Http::Send(post(server.Url(path)))).status, status);
        EXPECT_EQ(FailureOf(post(server.Url(path))), "HTTP status " + std::to_string(status));
    }
    for (const ServedRequest& request : server.Requests()) EXPECT_EQ(request.method, "POST") << request.target;
    // Two posts for each of five statuses. A redirect that was followed would show here as an
    // extra request.
    EXPECT_EQ(server.Requests().size(), 10);

    // The colon is part of the text, so it can be put straight after a host.
    const std::string port = server.Host().substr(server.Host().find(':'));
    for (const char* host : {"127.0.0.1", "LocalHost"}) {
        EXPECT_EQ(FailureOf(post("http://" + std::string(host) + port + "/missing")), "HTTP status 404") << host;
    }
    // Failing to connect shows that the POST was let through: a refused one would fail with the
    // "only over https" message.
    for (const char* url : {"http://127.3.2.1:1", "http://[::1]:1"}) {
        EXPECT_EQ(FailureOf(post(url)), "Cannot connect to destination host") << url;
    }
    const std::string unknown = kUnknownHost;
    // These only look like this machine: they begin with one of its names, or have it as the user
    // name before the "@". The message names the host that would really be reached.
    for (const std::string& host : {unknown, "127.0.0.1." + unknown, "localhost." + unknown, "localhost@" + unknown}) {
        EXPECT_EQ(FailureOf(post("http://" + host + "/oauth2/v4/token")),
                  "A POST is sent only over https, not to http://" + (host.starts_with("localhost@") ? unknown : host));
    }
    EXPECT_EQ(FailureOf(post("https://" + unknown)), "Cannot resolve destination host");
}

TEST_F(HttpTest, NoRequestToThisMachineGoesThroughAProxy) {
    // It has no answers set, so a request that goes through it ends in 404 and stays on its
    // record.
    LoopbackServer proxy;
    LoopbackServer other;
    LoopbackServer secure("localhost");
    secure.Trust();
    secure.Answer("/a", {"secure"});
    server.Answer("/a", {"direct"});
    other.Answer("/b", {"redirected"});
    const std::string otherPort = other.Host().substr(other.Host().find(':'));
    server.Answer("/moved", {.status = 302, .headers = {{"Location", "http://127.0.0.1" + otherPort + "/b"}}});
    // The servers' own set-up leaves no proxy for any host, which is what this test takes away.
    const std::string proxyUrl = proxy.Url();
    // Comes after the servers, whose set-up would otherwise have the last word. Both spellings are
    // set, as either may be read.
    const ScopedEnvironment environment({{"http_proxy", proxyUrl},
                                         {"HTTP_PROXY", proxyUrl},
                                         {"https_proxy", proxyUrl},
                                         {"HTTPS_PROXY", proxyUrl},
                                         {"all_proxy", proxyUrl},
                                         {"ALL_PROXY", proxyUrl},
                                         {"no_proxy", std::nullopt},
                                         {"NO_PROXY", std::nullopt}});

    const std::string port = server.Host().substr(server.Host().find(':'));
    for (const bool isPost : {false, true}) {
        const auto request = [isPost](std::string url) {
            return HttpRequest{.url = std::move(url),
                               .body = isPost ? std::optional(HttpBody{"text/plain", "secret"}) : std::nullopt};
        };
        for (const char* host : {"localhost", "LocalHost", "127.0.0.1"}) {
            EXPECT_EQ(Outcome(request("http://" + std::string(host) + port + "/a")), "direct")
                << host << (isPost ? " POST" : " GET");
        }
        // Other ways to write this machine's address: 0x7f.1 is 127.0.0.1. Through the proxy they
        // would give status 404, so a failed connection proves the direct way.
        for (const char* url :
             {"http://127.3.2.1:1", "http://[::1]:1", "http://[0:0:0:0:0:0:0:1]:1", "http://0x7f.1:1"}) {
            EXPECT_EQ(FailureOf(request(url)), "Cannot connect to destination host") << url;
        }
        EXPECT_EQ(Outcome(request(secure.Url("/a"))), "secure");
    }
    // Only the second server knows "/b". The redirect leads to another port, so the choice of a
    // direct connection has to hold for the new target too.
    EXPECT_EQ(Outcome({server.Url("/moved")}), "redirected");
    const auto proxied = [&proxy] {
        std::vector<std::string> targets;
        for (const ServedRequest& request : proxy.Requests()) targets.push_back(request.method + " " + request.target);
        return targets;
    };
    EXPECT_THAT(proxied(), IsEmpty());

    // Other hosts still go through the proxy, unless the environment names them as libcurl reads it: an empty
    // no_proxy gives way to NO_PROXY.
    const std::string elsewhere = std::string("http://") + kUnknownHost + "/b";
    // The 404 comes from the proxy; without it the name couldn't be resolved, which is just what
    // the loop below expects.
    EXPECT_EQ(FailureOf({elsewhere}), "HTTP status 404");
    for (const auto& [lower, upper] :
         {std::pair<const char*, const char*>{kUnknownHost, nullptr}, {"", kUnknownHost}}) {
        ScopedEnvironment::Put("no_proxy", lower);
        ScopedEnvironment::Put("NO_PROXY", upper ? std::optional<std::string>(upper) : std::nullopt);
        EXPECT_EQ(FailureOf({elsewhere}), "Cannot resolve destination host") << "no_proxy=" << lower;
    }
    // Exactly one request came through: the one made before no_proxy or NO_PROXY named the host. A
    // proxy is sent the whole URL as the target.
    EXPECT_THAT(proxied(), ElementsAre("GET " + elsewhere));
}

TEST_F(HttpTest, TlsNeedsATrustedCertificateForTheRightHost) {
    LoopbackServer honest("localhost");
    LoopbackServer impostor("elsewhere.example");
    honest.Answer("/a", {"hello"});
    honest.Answer("/downgrade", {.status = 307, .headers = {{"Location", server.Url()}}});

    EXPECT_EQ(FailureOf({honest.Url("/a")}), "The server's certificate is not trusted");
    // The certificate counts as trusted from here on, but it's made out to another name, so the
    // failure stays the same.
    impostor.Trust();
    EXPECT_EQ(FailureOf({impostor.Url("/a")}), "The server's certificate is not trusted");
    // The connection fails before any request is sent, so not even the path gets out.
    EXPECT_THAT(honest.Requests(), IsEmpty());
    EXPECT_THAT(impostor.Requests(), IsEmpty());

    honest.Trust();
    EXPECT_EQ(Await(*runtime, Http::Fetch({honest.Url("/a")})), "hello");
    // A redirect may not lead from https down to http.
    EXPECT_EQ(FailureOf({honest.Url("/downgrade")}), "Unsupported protocol");
}

TEST_F(HttpTest, QuittingDropsWhatIsUnderWay) {
    server.Answer("/hang", {.manner = Manner::Held});
    const auto answer = Http::Send({.url = server.Url("/hang"), .timeoutSeconds = 0});
    // Waits until the request has reached the server, so that the restart meets one that is really
    // under way.
    RunUntil(*runtime, [this] { return !server.Requests().empty(); });

    Restart();
    // Lets the held answer go after the restart. The next request then runs frames in which it
    // could still arrive.
    server.Release();
    EXPECT_EQ(FailureOf({server.Url("/missing")}), "HTTP status 404");
    // Neither an answer nor a failure may reach callers from before the restart.
    EXPECT_TRUE(answer.IsPending());
}

}  // namespace
