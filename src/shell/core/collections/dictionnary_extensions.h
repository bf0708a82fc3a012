#pragma once

#include <string>
#include <vector>

#include "engine/reflect/value_text.h"
#include "shell/core/reflection/type_names.h"

/// Helpers on any kind of map. Their conversion to JSON is in "shell/core/json/json_extensions.h".
namespace Dravix::Shell::DictionnaryExtensions {

/// Copies the entries of `other`. A key that is there already keeps its value, unless `replace` is set.
template <class Map>
void Add(Map& dictionary, const Map& other, bool replace) {
    for (const auto& [key, value] : other) {
        if (replace || !dictionary.contains(key)) dictionary[key] = value;
    }
}

/// A new map with the keys of all, where the first value of a key wins.
template <class Map>
Map Fuse(const std::vector<Map>& dictionaries) {
    Map fused;
    for (const Map& dictionary : dictionaries) Add(fused, dictionary, false);
    return fused;
}

/// Empties every list of a map of lists, and keeps the keys.
template <class Map>
void DeepClear(Map& dictionary) {
    for (auto& [key, list] : dictionary) list.clear();
}

template <class Map>
std::string IntoString(const Map& dictionary) {
    std::string text = "Directory<" + ShortName(typeid(typename Map::key_type)) + ", " +
                       ShortName(typeid(typename Map::mapped_type)) + "> :";
    for (const auto& [key, value] : dictionary) {
        text += "\nKey : " + Engine::TextOf(key) + " - Value : " + Engine::TextOf(value);
    }
    return text;
}

}  // namespace Dravix::Shell::DictionnaryExtensions
