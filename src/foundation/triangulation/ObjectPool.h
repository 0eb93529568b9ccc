#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace QJEarclip::detail {

/// Makes objects in blocks. They keep their addresses, and all go together.
template <class T>
class ObjectPool {
public:
    template <class... Arguments>
    T* construct(Arguments&&... arguments) {
        if (blocks_.empty() || blocks_.back().size() == blockSize_) blocks_.emplace_back().reserve(blockSize_);
        ++size_;
        return &blocks_.back().emplace_back(std::forward<Arguments>(arguments)...);
    }

    /// Frees all objects.
    void reset(size_t blockSize = 1) {
        blocks_.clear();
        blockSize_ = std::max<size_t>(blockSize, 1);
        size_ = 0;
    }

    [[nodiscard]] size_t size() const { return size_; }

private:
    std::vector<std::vector<T>> blocks_;
    size_t blockSize_ = 1;
    size_t size_ = 0;
};

}  // namespace QJEarclip::detail
