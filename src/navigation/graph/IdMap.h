#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

/// A map from node or road ids to values. The search looks up an id for every road it follows, and hashing them would
/// double its time. So the ids that maps usually have, consecutive or nearly, index a table; only the rest are hashed.
template <class Value>
class IdMap {
public:
    /// Empties the map, and lays the table out for about `count` ids from `lowestId` on. That only affects speed.
    void reset(int lowestId = 0, size_t count = 0) {
        lowestId_ = static_cast<uint32_t>(lowestId);
        table_.assign(count * kSlotsPerId, std::nullopt);
        others_.clear();
    }

    /// The value under `id`, or null.
    [[nodiscard]] const Value* find(int id) const {
        if (const uint32_t slot = slotOf(id); slot < table_.size()) return table_[slot] ? &*table_[slot] : nullptr;
        const auto other = others_.find(id);
        return other == others_.end() ? nullptr : &other->second;
    }
    [[nodiscard]] Value* find(int id) { return const_cast<Value*>(std::as_const(*this).find(id)); }

    /// Copies the value under `id` to `out`; false, with `out` untouched, if there is none.
    bool lookUp(int id, Value& out) const {
        const Value* value = find(id);
        if (value) out = *value;
        return value != nullptr;
    }

    /// The value under `id`, made first if there is none.
    Value& operator[](int id) {
        const uint32_t slot = slotOf(id);
        if (slot >= table_.size()) return others_[id];
        return table_[slot] ? *table_[slot] : table_[slot].emplace();
    }

    void erase(int id) {
        if (slotOf(id) < table_.size()) table_[slotOf(id)].reset();
        others_.erase(id);
    }

    /// Calls `visit(id, value)` for every entry, in no particular order. It must not add or erase ids.
    template <class Visitor>
    void forEach(Visitor visit) {
        visitAll(*this, visit);
    }

    [[nodiscard]] std::vector<int> sortedIds() const {
        std::vector<int> ids;
        visitAll(*this, [&](int id, const Value&) { ids.push_back(id); });
        std::sort(ids.begin(), ids.end());
        return ids;
    }

private:
    /// Leaves room for gaps between the ids.
    static constexpr size_t kSlotsPerId = 2;

    /// Ids below the lowest wrap around to far behind the table.
    [[nodiscard]] uint32_t slotOf(int id) const { return static_cast<uint32_t>(id) - lowestId_; }

    template <class Self, class Visitor>
    static void visitAll(Self& self, Visitor visit) {
        for (uint32_t slot = 0; slot < self.table_.size(); ++slot) {
            if (self.table_[slot]) visit(static_cast<int>(self.lowestId_ + slot), *self.table_[slot]);
        }
        for (auto& [id, value] : self.others_) visit(id, value);
    }

    uint32_t lowestId_ = 0;
    std::vector<std::optional<Value>> table_;
    std::unordered_map<int, Value> others_;
};

/// Empties `map` for the ids of a list of nodes, roads or the like, which is fastest if the list is sorted.
template <class Value, class Holders>
void resetFor(IdMap<Value>& map, const Holders& holders) {
    map.reset(holders.empty() || !holders.front() ? 0 : holders.front()->getId(), holders.size());
}
