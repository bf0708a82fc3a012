#pragma once

#include <optional>
#include <string>

#include "shell/core/collections/ordered_map.h"
#include "shell/core/json/json.h"

namespace Dravix::Shell {

/// One text in each of its languages. It is only ever read: `ToJSON` throws.
class WordTranslation final : public JSONBasedClass {
public:
    OrderedMap<std::string, std::string> translations;  ///< By language code.

    /// The text in that language, or else in English.
    std::optional<std::string> TryGetTranslation(const std::string& language) const;

    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override;
    std::string ToString() const override;
};

}  // namespace Dravix::Shell
