#pragma once

// The codes of the route planner. Their values are stored in map files or cross the Java bridge.

/// The answer of every route operation. Anything but `kSuccess` is a failure.
enum class QJRouteCalcType : int {
    kSuccess = 1,
    kTooClose = 3,
    kStartNotAttached = 4,
    kEndNotAttached = 5,
    kNodeNotInGraph = 8,
    kNoPath = 9,
    kStartOutsideRegions = 11,
    kEndOutsideRegions = 12,
    kNoRegionSequence = 13,
    kNoUsableDoor = 14,
    kReserved = 15,  ///< Never produced.
};

enum class QJRouteRoadCalcMode : int { kLength = 1, kLengthTimesRank = 2 };

enum class QJNaviNodeType : int { kPlain = 0, kLift = 2 };

/// A "lift" is any connection between floors.
enum class QJNaviLiftType : int {
    kNone = 0,
    kElevator = 1,
    kStairs = 2,     ///< Serves every floor, whatever its floor list says.
    kEscalator = 3,  ///< Its floor list is merged with those of the other flights.
    kSpecial = 4,    ///< Taken only when a query asks for it.
};

/// Towards which floor ids a lift may be taken. Staying on the floor counts as both up and down.
enum class QJNaviLiftEntry : int { kBothWays = 0, kUpOnly = 1, kDownOnly = 2, kClosed = 3 };

/// Which way a door may be passed, seen from the zone or model that it belongs to.
enum class QJEntranceNodeType : int { kNone = 0, kExit = 1, kEntrance = 2, kBoth = 3 };

constexpr bool servesAs(QJEntranceNodeType door, QJEntranceNodeType wanted) {
    return door == wanted || door == QJEntranceNodeType::kBoth;
}

/// The directions in which a road may be travelled.
enum class NaviSegEntry : int { kBothWays = 0, kForward = 1, kBackward = 2, kClosed = 3 };

/// What a model means to a route.
enum class QJNaviPass : int {
    kWalled = 0,      ///< Its walls hide roads from a free point; roads that lead through it cost nothing extra.
    kEnterOnly = 1,   ///< May be entered, but should not be passed through.
    kImpassable = 2,  ///< Its roads are blocked.
    kOpen = 3,        ///< Has no walls.
};

/// Nodes and roads that live for one query have negative ids; all others have none.
constexpr bool isTemporaryId(int id) {
    return id < 0;
}
