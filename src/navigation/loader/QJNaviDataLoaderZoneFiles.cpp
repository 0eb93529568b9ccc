/*
 * Reads zone files, which hold JSON, into zone lists by floor. Control runs from the groups of a
 * file to their zones and on to each outline, and damage in a zone or group costs just that one,
 * not the rest of the file. The free functions at the end forward to the loader, with its default
 * key or the caller's.
 */
#include <utility>

#include "foundation/Files.h"
#include "foundation/Json.h"
#include "navigation/loader/QJNaviDataLoader.h"

namespace {

/// Nothing unless `coords` is an array of numbers. A trailing odd number is ignored.
std::optional<NaviRing> readOutline(const JsonValue& coords) {
    if (!coords.isArray()) return std::nullopt;
    std::vector<double> values;
    for (const JsonValue item : coords) {
        const std::optional<double> value = item.number();
        // Skipping just this item would turn each later x into a y, so one bad item discards the
        // outline.
        if (!value) return std::nullopt;
        values.push_back(*value);
    }

    NaviRing outline;
    for (size_t i = 0; i + 1 < values.size(); i += 2) outline.emplace_back(values[i], values[i + 1]);
    return outline;
}

NaviZones readZones(int groupId, const JsonValue& list) {
    NaviZones zones;
    for (const JsonValue zone : list) {
        const std::optional<int> id = zone["id"].integer();
        const std::optional<int> type = zone["type"].integer();
        std::optional<NaviRing> outline = readOutline(zone["coords"]);
        if (id && type && outline) {
            zones.push_back(std::make_unique<QJNaviZone>(*id, groupId, *type, std::move(*outline)));
        }
    }
    return zones;
}

}  // namespace

bool QJNaviDataLoader::loadNaviZones(NaviZoneMap& zones, const char* path, const std::string& key) {
    const std::optional<std::string> text = readFile(path);
    if (!text) return false;
    const JsonDocument document(*text);
    const JsonValue groups = document.root()[key.c_str()];
    if (!groups) return false;

    for (const JsonValue group : groups) {
        const std::optional<int> groupId = group["groupID"].integer();
        if (!groupId) continue;
        NaviZones floorZones = readZones(*groupId, group["zones"]);
        // Of two groups with the same id the later one wins, unless it has no usable zones.
        if (!floorZones.empty()) zones[*groupId] = std::move(floorZones);
    }
    // Zones that were in the map before the call count too.
    return !zones.empty();
}

bool QJLoadNaviZones(const char* path, NaviZoneMap& zones) {
    return QJNaviDataLoader::loadNaviZones(zones, path);
}

bool QJLoadNaviZones(const char* path, NaviZoneMap& zones, const std::string& key) {
    return QJNaviDataLoader::loadNaviZones(zones, path, key);
}
