#pragma once

#include <cstdint>

#include "shell/core/json/json_extensions.h"

namespace Dravix::Shell {

/// The unit of a cache lifetime. Each value is its length in milliseconds.
enum class TIME_UNIT : std::int64_t {
    Milliseconds = 1,
    Seconds = 1000,
    Minutes = 60 * Seconds,
    Hours = 60 * Minutes,
    Days = 24 * Hours,
    Months = 30 * Days,
};

/// One entry of the `DataCache`: an array of records, in an envelope that says how long they hold.
class CachedData final : public JSONBasedClass {
public:
    CachedData() = default;
    explicit CachedData(const JSONObject& json) { Init(json); }
    CachedData(JSONNode data, std::int64_t lifetime, double date)
        : Data(std::move(data)), _lifetime(lifetime), _date(date) {}

    JSONNode Data;
    bool FromCache = false;  ///< The elements are still the plain objects of the stored text, and not records.

    void Init(const JSONObject& json) override;
    JSONObject ToJSON() const override;

    /// It has data and has not expired.
    bool IsValid() const;
    /// Also gives `Data`, or none when the entry is not valid.
    bool IsValid(JSONNode& data) const;
    double Date() const { return _date; }

    /// None when `Data` is no array.
    JSONArray GetJSONArray() const { return Data.AsArray(); }

    /// The first element, or none when that is no object.
    JSONObject FirstObject() const { return Data.IsArray() && Data.Count() > 0 ? Data[0].AsObject() : nullptr; }

    /// The entry's live records, which the first call after a load makes. Nothing when `Data` is no array.
    template <class T>
    std::optional<RecordList<T>> ConvertToList() {
        if (!Data.IsArray()) return std::nullopt;
        if (!FromCache) return JSONExtensions::SetIntoList<T>(GetJSONArray());
        auto records = JSONExtensions::ConvertIntoList<T>(GetJSONArray());
        FromCache = false;
        return records;
    }

    /// The first record, or null.
    template <class T>
    std::shared_ptr<T> Extract(const std::string& id = {}) {
        if (!Data.IsArray() || Data.Count() == 0) return nullptr;
        if (FromCache) Data[0] = JSONExtensions::ConvertInto<T>(Data[0].AsObject(), id);
        return Data[0].AsRecord<T>();
    }

private:
    std::int64_t _lifetime = 0;  ///< Milliseconds. Negative: it never expires.
    double _date = 0;            ///< When it was written, in milliseconds since 1970.
};

}  // namespace Dravix::Shell
