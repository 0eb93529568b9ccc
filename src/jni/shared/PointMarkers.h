#pragma once

// Reading the Java markers that stand at one point.

#include <optional>

#include "foundation/Math.h"
#include "jni/support/JavaObject.h"

class QJPointMarkerNode;

/// x and y of the marker's position; nothing if it has none.
[[nodiscard]] std::optional<Vec2d> readMarkerPoint(const JavaObject& marker);

/// Sets the offset mode that the marker's `modeGetter` gives and, if that asks for it, the position's z as the height.
void applyMarkerHeight(QJPointMarkerNode& node, const JavaObject& marker, const char* modeGetter);
