#include "shell/services/cache/cached_data.h"

#include "shell/services/cache/data_cache.h"

namespace Dravix::Shell {

void CachedData::Init(const JSONObject& json) {
    const JSONNode data = json["data"];
    if (data.IsObject()) {
        Data = JSONArray::Of({data});
    } else {
        Data = data.IsArray() ? data : JSON::Parse(data.Value());
    }
    _lifetime = json["lifetime"].ToLong();
    _date = json["date"].ToDouble();
    FromCache = true;
}

JSONObject CachedData::ToJSON() const {
    return {{"data", Data}, {"lifetime", _lifetime}, {"date", _date}};
}

bool CachedData::IsValid() const {
    return !Data.IsNullLike() &&
           (_lifetime < 0 || (_lifetime > 0 && DataCache::GetTimeStamp() - _date < static_cast<double>(_lifetime)));
}

bool CachedData::IsValid(JSONNode& data) const {
    data = IsValid() ? Data : JSONNode();
    return !data.IsNullLike();
}

}  // namespace Dravix::Shell
