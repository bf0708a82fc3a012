/*
 * Describes one replacement in the popup's texts: which labels, which fact, and in which case. The
 * enums carry name lists beside them for the engine's reflection.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "engine/reflect/describe.h"

namespace Engine {
class Text;
}

namespace Dravix::Consent {

enum class KEY_TO_REPLACE { APP_NAME, ORGANISATION, ACCOUNT_PRIVACY_LINK };

// The names stand in the order of the enumerators, so a new key needs its name at the same
// position.
inline Engine::EnumNames<KEY_TO_REPLACE> NamesOf(KEY_TO_REPLACE) {
    return {"APP_NAME", "ORGANISATION", "ACCOUNT_PRIVACY_LINK"};
}

enum class TEXT_FORMAT { NO_MODIF, FORCE_UPPER, FORCE_LOWER };

inline Engine::EnumNames<TEXT_FORMAT> NamesOf(TEXT_FORMAT) {
    return {"NO_MODIF", "FORCE_UPPER", "FORCE_LOWER"};
}

/// Puts a fact of the app in the place of each "@%" in some labels.
struct FieldApplier {
    static void Describe(Engine::TypeBuilder<FieldApplier>& type);

    std::vector<Engine::Ref<Engine::Text>> texts;
    // One key serves the whole applier. A label listed in two appliers takes the value of the
    // first, as no placeholder is left for the second.
    KEY_TO_REPLACE KeytoReplace = KEY_TO_REPLACE::APP_NAME;
    TEXT_FORMAT TextFormat = TEXT_FORMAT::NO_MODIF;

    std::string GetData() const;
    void Replace() const;
};

}  // namespace Dravix::Consent
