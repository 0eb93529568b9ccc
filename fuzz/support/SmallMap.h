#pragma once

#include <string>

#include "foundation/Math.h"

/// A map file with one of everything on each of `floorCount` floors, 40 by 30 from `origin`. The rooms have the eids 1
/// to 4, the facility 20 and the external models 30 and 31; every feature has the type 0 or 100 plus its eid.
[[nodiscard]] std::string smallMap(int dataVersion, int floorCount, const Vec2d& origin = {});
