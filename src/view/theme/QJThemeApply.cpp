/*
 * Fills the records from their JSON objects: a derived init first runs its base's init on the same
 * object, then reads its own members. The floor record builds nested type records instead and
 * moves them into a map.
 */
#include "view/theme/QJThemeApply.h"

#include <utility>

#include "view/theme/ThemeMembers.h"

void QJThemeApply::init(JsonValue json) {
    const ThemeMembers members(json);
    members.readInteger("normalid", normalId);
    members.readInteger("selectedid", selectedId);
}

void QJTypeThemeApply::init(JsonValue json) {
    QJThemeApply::init(json);
    ThemeMembers(json).readList("type", types);
}

void QJFloorThemeApply::init(JsonValue json) {
    ThemeMembers(json).readInteger("floorid", floorId);
    for (const JsonValue element : json["typeapply"].children()) {
        QJTypeThemeApply apply(element);
        // A record without types has no key, and front() needs a non-empty vector.
        if (apply.types.empty()) continue;
        const long key = apply.types.front();
        // The key is copied beforehand because the move takes the types along. A later element
        // with the same first type replaces the earlier one.
        typeApplies.insert_or_assign(key, std::move(apply));
    }
}

void QJFIDListThemeApply::init(JsonValue json) {
    QJThemeApply::init(json);
    ThemeMembers(json).readList("fids", fids);
}

void QJFIDThemeApply::init(JsonValue json) {
    QJFIDListThemeApply::init(json);
    const ThemeMembers members(json);
    members.readPairs("coords", coords);
    members.readPairs("sizes", sizes);
    if (members.readNegatedReal("angle", angle)) hasAngle = true;
}

void QJExternalModelFIDThemeApply::init(JsonValue json) {
    QJFIDListThemeApply::init(json);
    const ThemeMembers members(json);
    members.readVector("translate", translate);
    members.readVector("rotate", rotate);
    members.readVector("scale", scale);
}
