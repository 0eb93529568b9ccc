/*
 * Turns floor heights into vertical offsets, either as shares of a total height or at a fixed
 * spacing. The constructor sorts the heights and records their extremes and the focus, from which
 * both ways compute one offset per floor.
 */
#include "view/FloorStack.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "foundation/Math.h"

namespace {

/// Where the focus floor's direct neighbours sit, as a share of the stack's height.
constexpr float kNeighbourShare = 0.382f;
constexpr float kLeastSpan = 1e-6f;

}  // namespace

FloorStack::FloorStack(std::vector<std::optional<float>> heights, int focusIndex)
    : heights_(std::move(heights)), lowest_(FLT_MAX), highest_(-FLT_MAX) {
    for (std::optional<float>& height : heights_) {
        if (height) {
            // A NaN would break the ordering that std::sort relies on.
            if (!std::isfinite(*height)) height = 0;
            lowest_ = std::min(lowest_, *height);
            highest_ = std::max(highest_, *height);
        }
        // Missing floors enter as 0 to keep one entry per list position; the extremes leave them
        // out.
        sorted_.push_back(height.value_or(0));
    }
    std::sort(sorted_.begin(), sorted_.end());

    // A negative index becomes a huge size_t, fails the bound check and leaves no focus.
    const auto focus = static_cast<size_t>(focusIndex);
    if (focus < heights_.size() && heights_[focus]) focus_ = focus;
}

template <class OffsetAt>
std::vector<float> FloorStack::collect(OffsetAt offsetAt) const {
    std::vector<float> offsets(heights_.size());
    for (size_t i = 0; i < heights_.size(); ++i) {
        if (heights_[i]) offsets[i] = offsetAt(i);
    }
    return offsets;
}

std::vector<float> FloorStack::spreadOver(float totalHeight) const {
    const float middle = focus_ ? sorted_[*focus_] : (highest_ + lowest_) / 2;
    // Heights 0, 4, 8, 12 with focus 0 give span 24 and shares 0, 0.382, 0.549, 0.715.
    const float span = 2 * std::max(std::abs(highest_ - middle), std::abs(lowest_ - middle));
    return collect([&](size_t i) {
        // Equal heights would otherwise divide by zero.
        if (span <= kLeastSpan) return 0.0f;
        return totalHeight * (focus_ ? shareBesideFocus(i, span) : (sorted_[i] - middle) / span);
    });
}

// The neighbours step away from the focus, and the floors beyond keep their distances to them.
float FloorStack::shareBesideFocus(size_t index, float span) const {
    if (index == *focus_) return 0;
    const bool above = index > *focus_;
    const size_t neighbour = above ? *focus_ + 1 : *focus_ - 1;
    return (above ? kNeighbourShare : -kNeighbourShare) + (sorted_[index] - sorted_[neighbour]) / span;
}

std::vector<float> FloorStack::spacedBy(float spacing) const {
    return collect([&](size_t i) {
        // Subtracted as floats, since size_t would wrap for floors below the focus.
        const float offset = focus_ ? (static_cast<float>(i) - static_cast<float>(*focus_)) * spacing
                                    : sorted_[i] - (highest_ + lowest_) / 2;
        return offset * kSceneUnitsPerMapUnit;
    });
}
