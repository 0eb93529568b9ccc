#pragma once

// The records of a theme file that say which style goes to which features. Each reads itself from its JSON object; a
// member that is missing or has the wrong type leaves the field at its default.

#include <map>
#include <string>
#include <vector>

#include "foundation/Json.h"
#include "foundation/Math.h"

/// Names two styles of its features' kind.
struct QJThemeApply {
    int normalId = 0;
    int selectedId = 0;

protected:
    void init(JsonValue json);
};

/// Styles features by their business type code.
struct QJTypeThemeApply : QJThemeApply {
    explicit QJTypeThemeApply(JsonValue json = {}) { init(json); }
    void init(JsonValue json);

    std::vector<long> types;
};

/// The type applies of one floor.
struct QJFloorThemeApply {
    /// The key of the type apply that styles every feature before the others are applied.
    static constexpr long kDefaultType = 0;

    explicit QJFloorThemeApply(JsonValue json = {}) { init(json); }
    void init(JsonValue json);

    int floorId = 0;
    std::map<long, QJTypeThemeApply> typeApplies;  ///< By the first of their types.
};

/// Styles features by their FID.
struct QJFIDListThemeApply : QJThemeApply {
    explicit QJFIDListThemeApply(JsonValue json = {}) { init(json); }
    void init(JsonValue json);

    std::vector<std::string> fids;
};

struct QJTextFIDThemeApply : QJFIDListThemeApply {
    using QJFIDListThemeApply::QJFIDListThemeApply;
};

struct QJImageFIDThemeApply : QJFIDListThemeApply {
    using QJFIDListThemeApply::QJFIDListThemeApply;
};

/// Styles models, and places a picture on each: entry i of `coords` and `sizes` belongs to FID i.
struct QJFIDThemeApply : QJFIDListThemeApply {
    explicit QJFIDThemeApply(JsonValue json = {}) { init(json); }
    void init(JsonValue json);

    std::vector<Vec2d> coords;  ///< In map coordinates.
    std::vector<Vec2f> sizes;   ///< In map units.
    float angle = 0;            ///< In degrees.
    bool hasAngle = false;
};

/// Styles external models and places them.
struct QJExternalModelFIDThemeApply : QJFIDListThemeApply {
    explicit QJExternalModelFIDThemeApply(JsonValue json = {}) { init(json); }
    void init(JsonValue json);

    Vec3f translate;  ///< In map units.
    Vec3f rotate;
    Vec3f scale{1, 1, 1};
};
