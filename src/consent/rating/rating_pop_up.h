#pragma once

#include <stdexcept>
#include <string>

#include "engine/content/asset.h"
#include "engine/core/promise.h"
#include "shell/core/singletons/asset_singleton.h"

namespace Dravix::Consent {

/// What a native dialog answers. That for a rating gives only `RATED`, `REMIND` or `DECLINED`.
enum class MESSAGE_STATE { OK, YES, NO, RATED, REMIND, DECLINED, CLOSED };

/// Where "Rate app" leads.
class RatingSettings final : public Shell::AssetSingleton<RatingSettings> {
public:
    static void Describe(Engine::TypeBuilder<RatingSettings>& type);

    std::string appDetailsUrl = "https://store.example/apps/details?id=";  ///< The bundle id follows it.
};

namespace RatingPopUp {

/// The player has been asked already.
struct Refusal final : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Opens the platform's rating dialog. Rejects with a `Refusal` from the second call of a run on, and once the player
/// has rated or declined in any run.
Engine::Task<MESSAGE_STATE> ShowRatePopUp(std::string title, std::string message, std::string location);

}  // namespace RatingPopUp
}  // namespace Dravix::Consent
