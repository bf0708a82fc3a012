#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/value_text.h"

// Helpers on anything that has a size and an index. Chance is the run's, unless a stream is given.
namespace Dravix::Shell {

/// Asking an empty list for an element throws `std::out_of_range`.
namespace ListExtension {

/// The items' texts with the separator between them.
template <class List>
std::string Join(const List& list, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) text.append(i > 0 ? separator : "").append(Engine::TextOf(list[i]));
    return text;
}

template <class List>
bool IsInRange(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

template <class List>
auto RandomElement(const List& list, Engine::RandomStream& random = Engine::Random()) {
    return list.at(random.Range(0, static_cast<int>(list.size())));
}

template <class List>
auto ClampElement(const List& list, int index) {
    return list.at(std::max(std::min(index, static_cast<int>(list.size()) - 1), 0));
}

/// Starts again after the last element: a, b, c, a, b...
template <class List>
auto LoopElement(const List& list, int index) {
    return list.at(list.empty() ? 0 : index % std::ssize(list));
}

/// Turns round at each end: a, b, c, c, b, a, a...
template <class List>
auto PingPongElement(const List& list, int index) {
    const auto count = std::ssize(list);
    const auto step = list.empty() ? 0 : index % (2 * count);
    return list.at(step < count ? step : 2 * count - 1 - step);
}

/// Unlike `std::shuffle`, it gives the same order for the same seed with every standard library.
template <class List>
void Shuffle(List& list, Engine::RandomStream& random = Engine::Random()) {
    for (int left = static_cast<int>(list.size()); left > 1; --left) {
        std::iter_swap(list.begin() + left - 1, list.begin() + random.Range(0, left));
    }
}

template <class List>
List Shuffled(List list, Engine::RandomStream& random = Engine::Random()) {
    Shuffle(list, random);
    return list;
}

template <class T>
std::vector<T> GetFirstXItem(const std::vector<T>& list, int count) {
    return {list.begin(), list.begin() + std::clamp(count, 0, static_cast<int>(list.size()))};
}

/// The count, and then one item on each line.
template <class List>
std::string GetString(const List& list) {
    return "[" + std::to_string(list.size()) + (list.empty() ? "]:\n" : "]:\n\t") + Join(list, ",\n\t");
}

template <class List>
void Print(const List& list) {
    Engine::Log::Info(GetString(list));
}

}  // namespace ListExtension

/// Asking an empty array for an element gives the default value.
namespace ArrayExtension {

using ListExtension::Shuffle;
using ListExtension::Shuffled;

template <class Array>
typename Array::value_type First(const Array& array) {
    return array.empty() ? typename Array::value_type{} : array.front();
}

template <class Array>
typename Array::value_type Last(const Array& array) {
    return array.empty() ? typename Array::value_type{} : array.back();
}

template <class Array>
typename Array::value_type Random(const Array& array) {
    return array.empty() ? typename Array::value_type{} : ListExtension::RandomElement(array);
}

/// -1 when no element is equal.
template <class Array>
int IndexOf(const Array& array, const typename Array::value_type& element) {
    const auto found = std::find(array.begin(), array.end(), element);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
}

/// "[2]: 1, 2", or the same with the elements on lines of their own, in brackets.
template <class Array>
std::string Stringified(const Array& array, bool isInline) {
    const std::string elements = ListExtension::Join(array, isInline ? ", " : ",\n\t");
    return "[" + std::to_string(array.size()) + "]: " + (isInline ? elements : "\n[\n" + elements + "\n]");
}

template <class Array>
void Print(const Array& array, bool isInline) {
    Engine::Log::Info(Stringified(array, isInline));
}

}  // namespace ArrayExtension

namespace IEnumerableExtensions {

/// A new list: the items, and then the element.
template <class Sequence>
auto Add(const Sequence& sequence, typename Sequence::value_type newElement) {
    std::vector<typename Sequence::value_type> list(sequence.begin(), sequence.end());
    list.push_back(std::move(newElement));
    return list;
}

template <class T, class Filter>
std::vector<T>& RemoveFilter(std::vector<T>& list, Filter filter) {
    std::erase_if(list, filter);
    return list;
}

/// Removes the items that the filter accepts, and appends the new element once for each.
template <class T, class Filter>
std::vector<T>& ReplaceFilter(std::vector<T>& list, std::type_identity_t<T> newElement, Filter filter) {
    const std::size_t removed = std::erase_if(list, filter);
    list.insert(list.end(), removed, newElement);
    return list;
}

/// 0 for an empty list.
template <class List>
int GetRandomIndex(const List& list) {
    return Engine::Random().Range(0, static_cast<int>(list.size()));
}

/// The default value for an empty list.
template <class List>
auto GetRandomElement(const List& list) {
    return ArrayExtension::Random(list);
}

}  // namespace IEnumerableExtensions
}  // namespace Dravix::Shell
