#pragma once

#include <string>

#include "engine/core/promise.h"

namespace Platform {

struct RatingTexts {
    std::string title;
    std::string message;
    std::string rate;      ///< Button 0.
    std::string remind;    ///< Button 1.
    std::string declined;  ///< Button 2.
};

/// The plug-in that asks for a rating in the system's own dialog.
class RatingDialog {
public:
    virtual ~RatingDialog() = default;

    /// Answers with the index of the button that was pressed, as text.
    virtual Engine::Promise<std::string> ShowRatePopup(const RatingTexts& texts) = 0;
    virtual void OpenAppRatingPage(const std::string& appLink) = 0;
};

}  // namespace Platform
