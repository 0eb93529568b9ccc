#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

/// A map from node or road ids to values, in one flat table: the search looks an id up for every road it follows, and
/// a tree or a chained hash table would cost more than the rest of the search.
///
/// Adding or erasing an id moves values, so pointers and references into the map do not outlast either.
template <class Value>
class IdMap {
public:
    [[nodiscard]] size_t size() const { return size_; }
    [[nodiscard]] bool empty() const { return size_ == 0; }

    /// The value under `id`, or null.
    [[nodiscard]] const Value* find(int id) const {
        const Slot& slot = slots_[positionOf(id)];
        return slot.used ? &slot.value : nullptr;
    }
    [[nodiscard]] Value* find(int id) { return const_cast<Value*>(std::as_const(*this).find(id)); }

    /// The value under `id`, made first if there is none.
    Value& operator[](int id) {
        if (Value* value = find(id)) return *value;
        reserve(++size_);
        return (slots_[positionOf(id)] = {id, true, Value()}).value;
    }

    void erase(int id) {
        size_t position = positionOf(id);
        if (!slots_[position].used) return;
        slots_[position] = Slot();
        --size_;
        // The slots behind the gap may have been pushed past it.
        for (position = after(position); slots_[position].used; position = after(position)) {
            place(std::exchange(slots_[position], Slot()));
        }
    }

    void clear() {
        std::fill(slots_.begin(), slots_.end(), Slot());
        size_ = 0;
    }

    /// Makes room for `count` ids, keeping the table at most half full.
    void reserve(size_t count) {
        if (count <= slots_.size() / 2) return;
        while (count > (size_t{1} << bits_) / 2) ++bits_;
        for (Slot& slot : std::exchange(slots_, std::vector<Slot>(size_t{1} << bits_))) {
            if (slot.used) place(std::move(slot));
        }
    }

    /// Calls `visit(id, value)` for every entry, in no particular order. It must not add or erase ids.
    template <class Visitor>
    void forEach(Visitor visit) {
        for (Slot& slot : slots_) {
            if (slot.used) visit(slot.id, slot.value);
        }
    }

    [[nodiscard]] std::vector<int> sortedIds() const {
        std::vector<int> ids;
        for (const Slot& slot : slots_) {
            if (slot.used) ids.push_back(slot.id);
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

private:
    struct Slot {
        int id = 0;
        bool used = false;
        Value value{};
    };

    /// 2^32 over the golden ratio: spreads runs and multiples of ids evenly.
    static constexpr uint32_t kSpread = 0x9E3779B9;
    static constexpr int kIdBits = 32;

    [[nodiscard]] size_t after(size_t position) const { return (position + 1) & (slots_.size() - 1); }

    /// The slot that holds `id`, or the free one that it would take.
    [[nodiscard]] size_t positionOf(int id) const {
        size_t position = (static_cast<uint32_t>(id) * kSpread) >> (kIdBits - bits_);
        while (slots_[position].used && slots_[position].id != id) position = after(position);
        return position;
    }

    void place(Slot&& slot) {
        const size_t position = positionOf(slot.id);
        slots_[position] = std::move(slot);
    }

    int bits_ = 1;
    std::vector<Slot> slots_ = std::vector<Slot>(size_t{1} << bits_);
    size_t size_ = 0;
};
