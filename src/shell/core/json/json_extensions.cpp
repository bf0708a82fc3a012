#include "shell/core/json/json_extensions.h"

namespace Dravix::Shell::JSONExtensions {

JSONObject ToJSONSecure(const std::shared_ptr<const JSONBasedClass>& record) {
    return record ? record->ToJSON() : JSONObject();
}

JSONObject Fuse(const std::vector<JSONObject>& objects) {
    JSONObject fused;
    for (const JSONObject& object : objects) {
        for (const auto& [key, value] : object) fused.Add(key, value);
    }
    return fused;
}

JSONObject Merge(const JSONObject& baseObject, const JSONObject& newObject, bool replace) {
    for (const auto& [key, value] : newObject) {
        const JSONNode old = baseObject[key];
        if (old.IsObject() && value.IsObject()) {
            baseObject[key] = Merge(old.AsObject(), value.AsObject(), replace);
        } else if (replace || old.IsNullLike()) {
            baseObject[key] = value;
        } else if (old.IsArray() && value.IsArray()) {
            Merge(old.AsArray(), value.AsArray(), replace);
        }
    }
    return baseObject;
}

JSONArray Merge(const JSONArray& baseArray, const JSONArray& newArray, bool replace) {
    // Counted once, as the two may be the same array.
    const int count = newArray.Count();
    for (int i = 0; i < count; ++i) {
        const JSONNode old = baseArray[i];
        const JSONNode value = newArray[i];
        if (old.IsObject() && value.IsObject()) {
            baseArray[i] = Merge(old.AsObject(), value.AsObject(), replace);
        } else if (replace) {
            baseArray[i] = value;
        } else {
            baseArray.Add(value);
        }
    }
    return baseArray;
}

}  // namespace Dravix::Shell::JSONExtensions
