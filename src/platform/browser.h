#pragma once

#include <string>

namespace Platform {

/// Opens links outside the app: `Engine::Service<Platform::Browser>()`.
class Browser {
public:
    virtual ~Browser() = default;

    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace Platform
