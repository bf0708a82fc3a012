#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/random.h"

namespace Dravix::Shell {

/// Draws items, each as often as its share of all the weights.
template <class T>
class WeightedRandomizer {
public:
    struct Entry {
        double Weight = 0;
        T Item;
    };

    WeightedRandomizer() = default;
    WeightedRandomizer(double weight, T item) { Add(weight, std::move(item)); }
    explicit WeightedRandomizer(Entry entry) { Add(std::move(entry)); }

    void Add(double weight, T item) { Add({weight, std::move(item)}); }
    void Add(Entry entry) { _pool.push_back(std::move(entry)); }
    void AddRange(const std::vector<Entry>& entries) { _pool.insert(_pool.end(), entries.begin(), entries.end()); }

    float GetWeightsSum() const {
        double sum = 0;
        for (const Entry& entry : _pool) sum += entry.Weight;
        return static_cast<float>(sum);
    }

    /// Scales the weights so that they add up to 1, unless they add up to nothing.
    void Normalize() {
        const float sum = GetWeightsSum();
        if (sum == 0) return;
        for (Entry& entry : _pool) entry.Weight /= sum;
    }

    /// Uniform from 0 to the sum of the weights.
    double RandomDice(Engine::RandomStream& random = Engine::Random()) const {
        return static_cast<double>(random.Value()) * GetWeightsSum();
    }

    T RandomElement(Engine::RandomStream& random = Engine::Random()) const {
        if (_pool.empty()) throw std::logic_error("Cannot call next on a empty pool !");
        double dice = RandomDice(random);
        for (const Entry& entry : _pool) {
            if (dice < entry.Weight) return entry.Item;
            dice -= entry.Weight;
        }
        return _pool.back().Item;
    }

    auto begin() const { return _pool.begin(); }
    auto end() const { return _pool.end(); }

private:
    std::vector<Entry> _pool;
};

}  // namespace Dravix::Shell
