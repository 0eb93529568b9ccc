#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

/// Distinct non-null pointers in insertion order. Adding and removing take constant time on average, in any order.
/// The pointers are only compared, never followed.
template <class T>
class UniqueList {
public:
    /// False, with nothing changed, for null and for an item already in the list.
    bool add(T* item) {
        if (!item || contains(item)) return false;
        slots_.push_back(item);
        if (index_) {
            index_->emplace(item, slots_.size() - 1);
        } else if (slots_.size() > kLongestScan) {
            closeGaps();
        }
        return true;
    }

    /// Like `add`, but before `position`, which takes linear time. A position past the end appends.
    bool insert(T* item, size_t position) {
        if (!add(item)) return false;
        if (position < size() - 1) {
            dropEmptySlots();
            std::rotate(slots_.begin() + position, slots_.end() - 1, slots_.end());
            closeGaps();
        }
        return true;
    }

    /// False when the item is not in the list.
    bool remove(const T* item) {
        const size_t slot = item ? slotOf(item) : kNoSlot;
        if (slot == kNoSlot) return false;
        slots_[slot] = nullptr;
        if (index_) index_->erase(item);
        if (++gaps_ > slots_.size() / 2) closeGaps();
        return true;
    }

    [[nodiscard]] bool contains(const T* item) const { return item && slotOf(item) != kNoSlot; }
    [[nodiscard]] size_t size() const { return slots_.size() - gaps_; }

    /// `position` must lie in the list. Reading back an item that was just added takes constant time.
    [[nodiscard]] T* at(size_t position) const {
        return position + 1 == size() && slots_.back() ? slots_.back() : items()[position];
    }

    /// Valid until the list next changes. The first call after a removal takes linear time.
    [[nodiscard]] const std::vector<T*>& items() const {
        if (gaps_ > 0) closeGaps();
        return slots_;
    }

    /// Empties the list and returns what it held.
    std::vector<T*> takeAll() {
        index_.reset();
        dropEmptySlots();
        return std::exchange(slots_, {});
    }

private:
    using Index = std::unordered_map<const T*, size_t>;

    /// Most lists are this short or shorter, and do without the memory of an index.
    static constexpr size_t kLongestScan = 16;
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);

    [[nodiscard]] size_t slotOf(const T* item) const {
        if (index_) {
            const auto entry = index_->find(item);
            return entry == index_->end() ? kNoSlot : entry->second;
        }
        const auto slot = std::find(slots_.begin(), slots_.end(), item);
        return slot == slots_.end() ? kNoSlot : static_cast<size_t>(slot - slots_.begin());
    }

    void dropEmptySlots() const {
        slots_.erase(std::remove(slots_.begin(), slots_.end(), nullptr), slots_.end());
        gaps_ = 0;
    }

    void closeGaps() const {
        dropEmptySlots();
        if (slots_.size() <= kLongestScan) {
            index_.reset();
            return;
        }
        if (!index_) index_ = std::make_unique<Index>();
        for (size_t slot = 0; slot < slots_.size(); ++slot) (*index_)[slots_[slot]] = slot;
    }

    // Removing leaves a null slot; the gaps are closed when the list is read or they outnumber the items.
    mutable std::vector<T*> slots_;
    mutable size_t gaps_ = 0;
    mutable std::unique_ptr<Index> index_;
};
