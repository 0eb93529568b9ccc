#pragma once

#include "support/MapBuilder.h"

/// Builds the three floors of Lantern Quay into an empty map.
void buildShoppingCentre(MapBuilder& map);
