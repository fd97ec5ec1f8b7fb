#pragma once
// A dictionary that remembers the order in which keys first arrived: the
// tables' rows come out in file order. Setting an existing key replaces its
// value in place, so a repeated key keeps its first position and its last value.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <class Key, class Value>
class OrderedDictionary {
public:
    using Entry = std::pair<Key, Value>;

    void Set(const Key& key, Value value)
    {
        auto [slot, added] = index.try_emplace(key, entries.size());
        if (added)
            entries.emplace_back(key, std::move(value));
        else
            entries[slot->second].second = std::move(value);
    }
    // Adds only a new key; false (nothing changed) when the key is there.
    bool Add(const Key& key, Value value)
    {
        if (index.contains(key))
            return false;
        Set(key, std::move(value));
        return true;
    }

    const Value* Find(const Key& key) const
    {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    Value* Find(const Key& key)
    {
        auto found = index.find(key);
        return found == index.end() ? nullptr : &entries[found->second].second;
    }
    bool ContainsKey(const Key& key) const { return index.contains(key); }

    std::size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    void Clear()
    {
        entries.clear();
        index.clear();
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<Key, std::size_t> index;
};
