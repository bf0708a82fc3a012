#pragma once

#include "platform/browser.h"

namespace Platform {

/// Notes each web address in the outbox, and may hand it to the user's browser. Any other kind of address is refused
/// with a warning: the system would open a file or start a program for it.
class DesktopBrowser final : public Browser {
public:
    explicit DesktopBrowser(bool reallyOpens) : _reallyOpens(reallyOpens) {}

    void OpenUrl(const std::string& url) override;

private:
    bool _reallyOpens;
};

}  // namespace Platform
