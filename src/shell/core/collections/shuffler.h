#pragma once

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace Dravix::Shell {

/// Draws items in rounds without repetition. A round leaves out the item that ended the round before it, so none comes
/// twice in a row. A stream that it is given must outlive it; with none it draws from the run's.
template <class T>
class Shuffler {
public:
    explicit Shuffler(Engine::RandomStream* random = nullptr) : _random(random) {}
    explicit Shuffler(std::vector<T> items, Engine::RandomStream* random = nullptr)
        : _allItems(std::move(items)), _random(random) {}

    /// From the next round on.
    void Add(T item) { _allItems.push_back(std::move(item)); }
    /// For this round only.
    void AddRange(const std::vector<T>& items) { _pool.insert(_pool.end(), items.begin(), items.end()); }

    /// Draws, and first starts a new round if this one is over.
    T GetNext(Engine::RandomStream* random = nullptr) {
        RefillIfEmpty();
        return PopRandomElement(random);
    }

    /// Draws from what is left of this round, and throws when nothing is.
    T PopRandomElement(Engine::RandomStream* random = nullptr) {
        if (_pool.empty()) throw std::invalid_argument("List of elements is empty !");
        if (!random) random = _random ? _random : &Engine::Random();
        const auto drawn = _pool.begin() + random->Range(0, PoolCount());
        T item = std::move(*drawn);
        _pool.erase(drawn);
        if (_pool.empty()) _last = item;
        return item;
    }

    const std::vector<T>& GetAllPossibleValues() const { return _allItems; }
    int PoolCount() const { return static_cast<int>(_pool.size()); }
    bool IsPoolEmpty() const { return _pool.empty(); }

    /// Null is ignored.
    void SetRandom(Engine::RandomStream* random) {
        if (random) _random = random;
    }

    /// Draws as a loop asks for items, to the end of the round.
    class Iterator {
    public:
        explicit Iterator(Shuffler& shuffler) : _shuffler(&shuffler) { ++*this; }
        const T& operator*() const { return *_item; }
        void operator++() { _item = _shuffler->IsPoolEmpty() ? std::optional<T>() : _shuffler->PopRandomElement(); }
        bool operator!=(std::default_sentinel_t) const { return _item.has_value(); }

    private:
        Shuffler* _shuffler;
        std::optional<T> _item;
    };

    Iterator begin() {
        RefillIfEmpty();
        return Iterator(*this);
    }
    std::default_sentinel_t end() const { return {}; }

private:
    void RefillIfEmpty() {
        if (!_pool.empty()) return;
        _pool = _allItems;
        if (_pool.size() < 2 || !_last) return;
        if (const auto last = std::find(_pool.begin(), _pool.end(), *_last); last != _pool.end()) _pool.erase(last);
        _last.reset();
    }

    std::vector<T> _allItems;
    std::vector<T> _pool;  ///< What is left of this round.
    std::optional<T> _last;
    Engine::RandomStream* _random;
};

}  // namespace Dravix::Shell
