#pragma once

#include <unordered_map>

/// Finds the items of a message's list by their eid, so that looking up every feature of a floor is not quadratic.
class EidIndex {
public:
    EidIndex() = default;

    template <class List>
    explicit EidIndex(const List& items) {
        positions_.reserve(items.size());
        for (int i = 0; i < items.size(); ++i) positions_.try_emplace(items[i].eid(), i);
    }

    /// The first item with this eid, or null. `items` is the list that the index was made of.
    template <class List>
    [[nodiscard]] const typename List::value_type* find(const List& items, int eid) const {
        const auto found = positions_.find(eid);
        return found == positions_.end() ? nullptr : &items[found->second];
    }

private:
    std::unordered_map<int, int> positions_;
};
