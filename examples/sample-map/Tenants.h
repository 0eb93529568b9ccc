#pragma once

#include <string>
#include <vector>

/// The type codes of the sample's features, by which a theme styles them.
enum SampleType : int {
    // Rooms
    kFashion = 101,
    kFood = 102,
    kElectronics = 103,
    kBeauty = 104,
    kHome = 105,
    kLeisure = 106,
    kChildren = 107,
    kService = 108,
    kAnchorStore = 109,
    kWashroom = 110,
    kShaft = 111,  ///< Holds a lift or stairs.
    kPlantRoom = 112,

    // Facilities
    kLift = 201,
    kStairs = 202,
    kEscalator = 203,
    kTravelator = 204,
    kToilets = 205,
    kEntrance = 206,
    kInformation = 207,
    kCashMachine = 208,

    // Flat polygons
    kPlaza = 301,
    kWater = 302,
    kPlanting = 303,
    kDoormat = 304,

    // External models
    kSculpture = 401,
};

struct Tenant {
    std::string name;
    std::string ename;
    SampleType type = kService;  ///< That of a room, or `kEntrance` for a passage to the street.
    double share = 1;            ///< Its frontage, relative to the others of its row.
};

using Row = std::vector<Tenant>;

/// Who is where on one floor. Straight rows run from west to east, the bow from south to north.
struct FloorPlan {
    int gid = 0;
    std::string alias;
    Tenant anchor;
    Row north;
    Row south;
    Row bow;
    Row westIslandNorth;
    Row westIslandSouth;
    Row eastIslandNorth;
    Row eastIslandSouth;
};

/// From the ground floor up.
[[nodiscard]] std::vector<FloorPlan> floorPlans();
