/*
 * Checks an address, notes it in the outbox and then, if the browser was built to, passes it to
 * SDL.
 */
#include "platform/desktop/desktop_browser.h"

#include <algorithm>
#include <cctype>

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/log.h"
#include "platform/desktop/outbox.h"

namespace Platform {
namespace {

bool IsWebAddress(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    // Refuses spaces and control characters. Read as `unsigned char`, the bytes of a non-ASCII
    // letter are above 127 and pass, where a signed `char` would make them negative.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' '; })) return false;

    std::string_view host = url.substr(url.find("//") + 2);
    host = host.substr(0, host.find_first_of("/?#"));
    host.remove_prefix(host.rfind('@') + 1);
    // The bracket lets an IPv6 host such as "[::1]" through.
    return !host.empty() && (std::isalnum(static_cast<unsigned char>(host.front())) || host.front() == '[');
}

}  // namespace

void DesktopBrowser::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) return Engine::Log::Warning("Not opened, as it is no web address: " + url);
    // Written before the system is asked, so the entry stays even when opening fails. A refused
    // address leaves none.
    Outbox::Append("browser", "open", {{"url", url}});
    if (_reallyOpens && SDL_OpenURL(url.c_str()) != 0) {
        Engine::Log::Warning("Cannot open " + url + ": " + SDL_GetError());
    }
}

}  // namespace Platform
