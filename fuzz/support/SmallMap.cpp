/*
 * Builds the bytes of a small map whose floors all have the same features and walkways. On each
 * floor the features come first, then a network that refers to rooms 1 to 3 by number and reuses
 * the corners of the walks as the places of doors and lifts.
 */
#include "support/SmallMap.h"

#include <numeric>

#include "support/MapBuilder.h"

namespace {

void addFeatures(FloorBuilder& floor) {
    floor.extent(10, rectangle(0, 0, 40, 30), {rectangle(18, 22, 22, 26)});
    floor.room(1, rectangle(2, 2, 12, 8)).name("Cafe%rn%Bar").ename("Café").type(101).labelled();
    // The corner at (20, 5) dents the upper edge, so this outline is concave; door 2 stands on
    // that corner.
    floor.room(2, {{14, 2}, {26, 2}, {26, 8}, {20, 5}, {14, 8}}).name("Books").type(102).pass(1).labelled();
    floor.room(3, rectangle(2, 14, 14, 28), {rectangle(4, 22, 7, 26)}).name("Hall").levels(10, 25).labelled();
    floor.room(4, rectangle(28, 14, 38, 20)).pass(2).labelled();
    floor.polygon(11, rectangle(28, 22, 38, 28), {rectangle(30, 24, 32, 26)}).type(111);
    floor.polygonLabel(12, {34, 25}, "Pond").width(2).angle(30);
    floor.facility(20, {20, 12}).name("Lift").type(120);
    floor.externalModel(30, {20, 16}).name("Statue").type(130);
    floor.externalModel(31, {24, 18}).type(131);
    floor.stair(41, {36, 10}).flag(2);
    floor.escalator(42, {20, 20});
}

void addNetwork(FloorBuilder& floor, const std::vector<int>& floors) {
    // Passes (20, 10) twice and so closes a loop. The second walk starts and ends on corners of
    // this one.
    floor.walk({{7, 8}, {7, 10}, {20, 10}, {36, 10}, {36, 17}, {36, 21}, {20, 20}, {20, 10}, {20, 5}});
    floor.walk({{7, 10}, {7, 14}, {8, 20}, {14, 20}, {20, 20}});
    // A straight cut about 16.4 long, where the way through (20, 10) takes 13 + 10 = 23.
    floor.road(floor.nodeAt({7, 10}), floor.nodeAt({20, 20})).entry(1).rank(2);
    floor.door(1, floor.nodeAt({7, 8}));
    floor.door(2, floor.nodeAt({20, 5}));
    floor.door(3, floor.nodeAt({7, 14}).entranceType(3));
    floor.door(3, floor.nodeAt({14, 20}).entranceType(1), 1);
    floor.zone(1, rectangle(2, 14, 14, 28));
    floor.lift(40, {20, 10}, floors).flag(1);
    floor.nodeAt({20, 10}).lift(1, 1, floors);
    floor.nodeAt({36, 10}).lift(2, 2, floors);
    floor.nodeAt({8, 20}).lift(3, 3, floors).liftEntry(1);
}

}  // namespace

std::string smallMap(int dataVersion, int floorCount, const Vec2d& origin) {
    std::vector<int> floors(floorCount);
    // Floors count from 1, so a floorCount of 3 gives the gids 1, 2 and 3.
    std::iota(floors.begin(), floors.end(), 1);

    MapBuilder map(dataVersion, origin);
    for (const int gid : floors) {
        addFeatures(map.floor(gid));
        // Each floor gets the whole list, so that its lifts name the other floors as well as its
        // own.
        addNetwork(map.floor(gid), floors);
    }
    return map.bytes();
}
