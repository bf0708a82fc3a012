#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Dravix::Shell {

/// A hash map that enumerates its entries in the order in which they were added. Finding and adding take constant
/// time, removing linear time. Adding ends the life of iterators; removing also that of pointers to values.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    /// The key's value, which is added with its default if it is missing.
    Value& operator[](const KeyView& key) {
        const std::uint32_t hash = Hash(key);
        const std::size_t position = PositionOf(key, hash);
        if (position == size()) Append(key, hash);
        return _entries[position].second;
    }

    /// Null for a missing key.
    const Value* Find(const KeyView& key) const {
        const std::size_t position = PositionOf(key, Hash(key));
        return position < size() ? &_entries[position].second : nullptr;
    }
    Value* Find(const KeyView& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& at(const KeyView& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The given key was not present in the dictionary.");
    }

    bool contains(const KeyView& key) const { return Find(key) != nullptr; }

    /// Whether the key was there.
    bool erase(const KeyView& key) {
        const std::size_t position = PositionOf(key, Hash(key));
        if (position == size()) return false;
        _entries.erase(_entries.begin() + position);
        for (Slot& slot : _slots) {
            if (slot.position == position) {
                slot = {};
            } else if (slot.position != kFree && slot.position > position) {
                --slot.position;
            }
        }
        Reindex(_slots.size());
        return true;
    }

    void clear() { *this = {}; }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    /// Values may be changed through an iterator, keys may not.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static constexpr std::uint32_t kFree = UINT32_MAX;
    static constexpr std::size_t kFirstSlotCount = 16;

    /// A place in the open-addressed index.
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t position = kFree;  ///< In `_entries`.
    };

    /// The standard hash of a number or a pointer is the value itself, so its bits are spread first.
    static std::uint32_t Hash(const KeyView& key) { return (std::hash<KeyView>{}(key)*0x9e3779b97f4a7c15) >> 32; }

    std::size_t Wrap(std::size_t slot) const { return slot & (_slots.size() - 1); }

    /// `size()` for a missing key.
    std::size_t PositionOf(const KeyView& key, std::uint32_t hash) const {
        if (_slots.empty()) return size();
        for (std::size_t i = Wrap(hash); _slots[i].position != kFree; i = Wrap(i + 1)) {
            if (_slots[i].hash == hash && _entries[_slots[i].position].first == key) return _slots[i].position;
        }
        return size();
    }

    void Append(const KeyView& key, std::uint32_t hash) {
        if (2 * size() >= _slots.size()) Reindex(_slots.empty() ? kFirstSlotCount : 2 * _slots.size());
        _entries.emplace_back(key, Value{});
        Index({hash, static_cast<std::uint32_t>(size() - 1)});
    }

    void Index(Slot slot) {
        std::size_t i = Wrap(slot.hash);
        while (_slots[i].position != kFree) i = Wrap(i + 1);
        _slots[i] = slot;
    }

    void Reindex(std::size_t slotCount) {
        for (Slot slot : std::exchange(_slots, std::vector<Slot>(slotCount))) {
            if (slot.position != kFree) Index(slot);
        }
    }

    std::deque<value_type>
        _entries;              ///< Not a vector: copying as it grew took half the time of parsing a large object.
    std::vector<Slot> _slots;  ///< A power of two long, and at most half full.
};

}  // namespace Dravix::Shell
