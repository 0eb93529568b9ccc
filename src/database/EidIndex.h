#pragma once

#include <algorithm>
#include <utility>
#include <vector>

/// Finds the items of a message's list by their eid, so that looking up every feature of a floor is not quadratic.
class EidIndex {
public:
    EidIndex() = default;

    template <class List>
    explicit EidIndex(const List& items) {
        entries_.reserve(items.size());
        for (int i = 0; i < items.size(); ++i) entries_.emplace_back(items[i].eid(), i);
        std::sort(entries_.begin(), entries_.end());
    }

    /// The first item with this eid, or null. `items` is the list that the index was made of.
    template <class List>
    [[nodiscard]] const typename List::value_type* find(const List& items, int eid) const {
        const auto entry = std::lower_bound(entries_.begin(), entries_.end(), std::pair(eid, 0));
        return entry != entries_.end() && entry->first == eid ? &items[entry->second] : nullptr;
    }

private:
    /// Eid and position in the list, ascending.
    std::vector<std::pair<int, int>> entries_;
};
