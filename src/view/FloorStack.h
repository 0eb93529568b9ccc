#pragma once

#include <optional>
#include <vector>

/// Computes how far the displayed floors are moved up or down. The offsets go by position in the list: the first floor
/// gets the lowest, whatever its own height.
class FloorStack {
public:
    /// `heights` are in map units, and missing for floors that the map lacks; those get the offset 0.
    /// `focusIndex` is the position of the floor that stays in place.
    FloorStack(std::vector<std::optional<float>> heights, int focusIndex);

    /// Offsets that keep the stack to about `totalHeight`, in the units of that.
    [[nodiscard]] std::vector<float> spreadOver(float totalHeight) const;
    /// Offsets in scene units that set the floors `spacing` map units apart. Without a focus floor they keep their own
    /// distances.
    [[nodiscard]] std::vector<float> spacedBy(float spacing) const;

private:
    template <class OffsetAt>
    [[nodiscard]] std::vector<float> collect(OffsetAt offsetAt) const;
    [[nodiscard]] float shareBesideFocus(size_t index, float span) const;

    std::vector<std::optional<float>> heights_;
    std::vector<float> sorted_;
    std::optional<size_t> focus_;
    float lowest_;
    float highest_;
};
