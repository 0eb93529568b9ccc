// Every floor has one plan, in metres from the middle. A ring corridor runs around two islands of shops and the atrium:
//
//     .-------+---------- north row ----------+-.
//     |       |  .--------.   .------.   .-.     `.
//     | anchor|  | island |   |island|  (   )  bow )
//     |       |  '--------'   '------'   '-'     .'
//     '-------+---------- south row ----------+-'

#include "ShoppingCentre.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Corridors.h"
#include "Tenants.h"
#include "foundation/geometry/Shapes.h"

namespace {

// Distances from the long axis, which are also the radii of the bow.
constexpr double kIslandFront = 16;
constexpr double kCorridorLine = 20;
constexpr double kShopFront = 24;
constexpr double kShaftBack = 32;
constexpr double kShopBack = 42;
constexpr double kSlabEdge = 44;

// Positions along the long axis.
constexpr double kAnchorBack = -82;
constexpr double kAnchorFront = -58;
constexpr double kWestCorridor = -54;
constexpr double kWestPassage = -15;
constexpr double kEastPassage = 18;
constexpr double kBowStart = 40;

constexpr double kPassageHalfWidth = 5;
constexpr double kShaftWidth = 8;
constexpr double kCornerCut = 8;
constexpr double kAtriumRadius = 14;
constexpr double kArcStepDegrees = 6;
constexpr unsigned kCirclePoints = 48;
const Vec2d kAtrium(kBowStart, 0);

constexpr float kShopHeight = 3;
constexpr float kTallRoomHeight = 4;
/// Of the icon of a facility that stands in the open.
constexpr float kSignHeight = 0.2f;
/// A name stands on its point, so from below the roof it comes to lie in the roof's middle.
constexpr float kNameHeight = 1;
/// A view spreads several floors by their heights, and would draw floors of one height into each other.
constexpr float kStoreyHeight = 5;
/// Flat polygons that overlap lie this far above each other.
constexpr float kPavingStep = 0.05f;

constexpr int kGroundFloor = 1;
// These are the gids that floorPlans() returns, so a floor added there has to be added here for
// its lifts and landings.
const std::vector<int> kAllFloors{1, 2, 3};

// The values serve as signs of y: side * kShopFront is 24 in the north and -24 in the south.
enum Side : int { kNorth = 1, kSouth = -1 };

// The codes of quojin.floor.proto.
enum Pass : int { kNoWayThrough = 1, kImpassable = 2 };
enum LiftType : int { kByLift = 1, kByStairs = 2, kByEscalator = 3, kByTravelator = 4 };
enum LiftEntry : int { kUpOnly = 1, kDownOnly = 2 };

/// The space of one tenant.
struct Unit {
    MapPoints outline;
    Vec2d door;
    Vec2d back;  ///< The middle of the wall opposite the door.

    [[nodiscard]] Vec2d middle() const { return (door + back) / 2; }
};

Vec2d onBow(double radius, double degrees) {
    // Degrees count from east towards north, so onBow(20, 90) is (40, 20), where the northern
    // corridor turns into the bow.
    return kAtrium + Vec2d(std::cos(toRadians(degrees)), std::sin(toRadians(degrees))) * radius;
}

/// The arc has an even number of steps, so that its middle is one of its points.
void appendArc(MapPoints& points, double radius, double fromDegrees, double toDegrees) {
    // A step spans at most 6 degrees: 40 degrees give ceil(40 / 12) = 4, doubled to 8 steps of 5
    // degrees. bowUnit() puts its door at the middle angle, which is thus a point of the outline.
    const int steps = 2 * static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / (2 * kArcStepDegrees)));
    for (int i = 0; i <= steps; ++i)
        points.push_back(onBow(radius, fromDegrees + (toDegrees - fromDegrees) * i / steps));
}

MapPoints circle(const Vec2d& centre, double radius) {
    MapPoints points;
    generateCircle(static_cast<float>(radius), kCirclePoints, centre, points);
    return points;
}

/// A west wall with both corners cut off, from north to south.
MapPoints cutWestWall(double x, double halfWidth, double cut) {
    // For x = -82, half width 42 and cut 8 the points are (-74, 42), (-82, 34), (-82, -34) and
    // (-74, -42).
    return {{x + cut, halfWidth}, {x, halfWidth - cut}, {x, cut - halfWidth}, {x + cut, -halfWidth}};
}

/// The shape of the building: a cut west end and a round east end.
MapPoints hull(double west, double halfWidth, double cut) {
    MapPoints points = cutWestWall(west, halfWidth, cut);
    appendArc(points, halfWidth, -90, 90);
    return points;
}

/// `front` and `back` are y coordinates.
Unit straightUnit(double west, double east, double front, double back) {
    const double middle = (west + east) / 2;
    // In the south the front, -24, is greater than the back, -42, hence the ordering for the
    // rectangle. Door and back keep their roles on both sides.
    return {rectangle(west, std::min(front, back), east, std::max(front, back)), {middle, front}, {middle, back}};
}

Unit bowUnit(double fromDegrees, double toDegrees) {
    const double middle = (fromDegrees + toDegrees) / 2;
    Unit unit{{}, onBow(kShopFront, middle), onBow(kShopBack, middle)};
    appendArc(unit.outline, kShopBack, fromDegrees, toDegrees);
    // The inner arc runs backwards, so that the outline is one ring that does not cross itself.
    appendArc(unit.outline, kShopFront, toDegrees, fromDegrees);
    return unit;
}

/// Bevels the ring at `corner`, if that is one of its points.
void cutCorner(MapPoints& ring, const Vec2d& corner, double cut) {
    const auto found = std::find(ring.begin(), ring.end(), corner);
    if (found == ring.end()) return;
    const auto towards = [&](const Vec2d& point) {
        return corner + (point - corner) * (cut / (point - corner).length());
    };
    // The neighbours wrap around the ends of the ring. The corner becomes two points, each at the
    // distance of the cut from it, and the insertion comes last because it may invalidate found.
    const Vec2d before = towards(found == ring.begin() ? ring.back() : found[-1]);
    *found = towards(found + 1 == ring.end() ? ring.front() : found[1]);
    ring.insert(found, before);
}

// Lays out one floor. The steps draw ids from a shared counter and hang their doors and landings
// on the same corridors, so the corridors come before the steps that connect to them, and their
// roads are laid at the end. Make a new object for each floor and call build() once.
class FloorLayout {
public:
    FloorLayout(MapBuilder& map, const FloorPlan& plan)
        : plan_(plan), floor_(map.floor(plan.gid)), corridors_(floor_) {}

    void build() {
        floor_.group.set_alias(plan_.alias);
        floor_.height(kStoreyHeight * static_cast<float>(plan_.gid - 1));
        addSlab();
        addCorridors();
        addAnchorStore();
        addOuterRows();
        addIslands();
        addMovingWays();
        if (isGroundFloor()) addAtriumCourt();
        corridors_.finish();
    }

private:
    [[nodiscard]] bool isGroundFloor() const { return plan_.gid == kGroundFloor; }

    void addSlab() {
        // The slab reaches 2 m beyond the walls, to x = -84 in the west. The cut of 9 instead of 8
        // keeps the margin along the bevel near that, at about 2.1 m rather than 2.8.
        const MapPoints outline = hull(kAnchorBack - (kSlabEdge - kShopBack), kSlabEdge, kCornerCut + 1);
        floor_.extent(nextEid_++, outline, isGroundFloor() ? MapRings() : MapRings{circle(kAtrium, kAtriumRadius)});
    }

    void addCorridors() {
        corridors_.addRing(hull(kWestCorridor, kCorridorLine, kCornerCut / 2));
        // They cross from row to row at x = -15, between the islands, and x = 18, between the
        // eastern island and the atrium. The ring has to exist first, as their ends snap to it.
        for (const double x : {kWestPassage, kEastPassage})
            corridors_.addPassage({x, -kCorridorLine}, {x, kCorridorLine});
    }

    /// It has three doors, and above the ground floor a light well.
    void addAnchorStore() {
        MapPoints outline = cutWestWall(kAnchorBack, kShopBack, kCornerCut);
        outline.insert(outline.end(), {{kAnchorFront, -kShopBack}, {kAnchorFront, kShopBack}});
        const Vec2d centre((kAnchorBack + kAnchorFront) / 2, 0);
        const MapRings holes = isGroundFloor() ? MapRings() : MapRings{circle(centre + Vec2d(0, kShopFront), 5)};

        const int eid = nextEid_++;
        describe(floor_.room(eid, outline, holes), plan_.anchor).height(kTallRoomHeight);
        addName(eid, plan_.anchor, centre);
        // The ring's west side is straight from y = -16 to 16, so all three doors get a road of 4
        // m straight across to it.
        for (const double y : {-12.0, 0.0, 12.0}) floor_.door(eid, corridors_.connect({kAnchorFront, y}));
    }

    void addOuterRows() {
        // Shafts fill -58 to -50 and 32 to 40, so the shops share the 82 m between them.
        const double west = kAnchorFront + kShaftWidth;
        const double east = kBowStart - kShaftWidth;
        for (const Side side : {kNorth, kSouth}) {
            addRow(side == kNorth ? plan_.north : plan_.south, west, east, [side](double from, double to) {
                return straightUnit(from, to, side * kShopFront, side * kShopBack);
            });
            // Lift and stairs swap ends between the sides, so that each end of the rows has both.
            addShaft(kAnchorFront, side, side == kNorth ? kStairs : kLift);
            addShaft(east, side, side == kNorth ? kLift : kStairs);
        }
        addRow(plan_.bow, -90, 90, bowUnit);
    }

    void addIslands() {
        const double westEnd = kWestCorridor + (kCorridorLine - kIslandFront);
        addIslandRow(plan_.westIslandNorth, kNorth, westEnd, kWestPassage - kPassageHalfWidth);
        addIslandRow(plan_.westIslandSouth, kSouth, westEnd, kWestPassage - kPassageHalfWidth);
        addIslandRow(plan_.eastIslandNorth, kNorth, kWestPassage + kPassageHalfWidth, kEastPassage - kPassageHalfWidth);
        addIslandRow(plan_.eastIslandSouth, kSouth, kWestPassage + kPassageHalfWidth, kEastPassage - kPassageHalfWidth);
    }

    void addIslandRow(const Row& row, Side side, double west, double east) {
        addRow(row, west, east, [=](double from, double to) {
            Unit unit = straightUnit(from, to, side * kIslandFront, 0);
            // Only the row's own ends are bevelled: a unit that lacks the corner is left as it is.
            // The search compares coordinates, so it relies on addRow() passing west and east on
            // unchanged.
            for (const double x : {west, east}) cutCorner(unit.outline, {x, side * kIslandFront}, kCornerCut / 3);
            return unit;
        });
    }

    /// Shares the range from `start` to `end` among the tenants; `unitBetween` shapes each share.
    template <class UnitBetween>
    void addRow(const Row& row, double start, double end, UnitBetween unitBetween) {
        const double shares = std::accumulate(row.begin(), row.end(), 0.0,
                                              [](double sum, const Tenant& tenant) { return sum + tenant.share; });
        double from = start;
        for (const Tenant& tenant : row) {
            // Borders fall on whole metres, or whole degrees in the bow. With shares of 5.7 in all
            // between -50 and 32, a first share of 1.3 ends at round(-50 + 82 * 1.3 / 5.7) = -31,
            // and the next starts there, so no gaps arise. The last tenant takes what remains, so
            // that rounding does not move the end of the row.
            const double to = &tenant == &row.back() ? end : std::round(from + (end - start) * tenant.share / shares);
            if (tenant.type == kEntrance) {
                addEntrance(unitBetween(from, to), tenant.name);
            } else {
                addShop(unitBetween(from, to), tenant);
            }
            from = to;
        }
    }

    using Room = FeatureBuilder<protobuf::FloorBiz::ModelBizInfo>;

    // Sets what rooms have in common; a caller that needs another height or pass sets it
    // afterwards.
    static Room describe(Room room, const Tenant& tenant) {
        return room.name(tenant.name).ename(tenant.ename).type(tenant.type).height(kShopHeight).pass(kNoWayThrough);
    }

    void addShop(const Unit& unit, const Tenant& tenant) {
        const int eid = nextEid_++;
        describe(floor_.room(eid, unit.outline), tenant);
        floor_.door(eid, corridors_.connect(unit.door));
        // A washroom shows an icon at roof height instead of its name, so its label is only the
        // nameless one.
        if (tenant.type == kWashroom) {
            markCentre(eid, unit);
            addFacility(kToilets, tenant.name, unit.middle(), kShopHeight);
        } else {
            addName(eid, tenant, unit.middle());
        }
    }

    void addName(int eid, const Tenant& tenant, const Vec2d& position) {
        floor_.label(eid, position, tenant.name).ename(tenant.ename).type(tenant.type).height(kNameHeight);
    }

    /// A label without a name draws nothing, but still gives its room a centre.
    void markCentre(int eid, const Unit& unit) { floor_.label(eid, unit.middle(), ""); }

    void addEntrance(const Unit& unit, const std::string& name) {
        addPaving(kDoormat, name, unit.outline, 1);
        addFacility(kEntrance, name, unit.back);
        // Together with the road that connect() lays, this leads from the corridor through the
        // unit to the outer wall.
        floor_.road(corridors_.connect(unit.door), floor_.nodeAt(unit.back));
    }

    /// A lift or a staircase, with a plant room behind it.
    void addShaft(double west, Side side, SampleType kind) {
        const std::string name = kind == kLift ? "Lift" : "Stairs";
        const Unit shaft = straightUnit(west, west + kShaftWidth, side * kShopFront, side * kShaftBack);
        const int shaftEid = addBackRoom(shaft, {name, name, kShaft}, kNoWayThrough);
        addBackRoom(straightUnit(west, west + kShaftWidth, side * kShaftBack, side * kShopBack),
                    {"Plant room", "Plant room", kPlantRoom}, kImpassable);

        const int eid = addFacility(kind, name, shaft.middle(), kTallRoomHeight);
        // The landing lies 1 m in front of the door, on the corridor's side: y = 23 for a door at
        // 24, and -23 for one at -24.
        const NodeBuilder landing = addLanding(shaft.door - Vec2d(0, side), kind == kLift ? kByLift : kByStairs);
        // The lift or staircase gets the flag of its landing, which ties the two together.
        const int flag = landing.message.liftflag();
        const int doorway = floor_.nodeAt(shaft.door);
        floor_.road(landing, doorway);
        floor_.door(shaftEid, doorway);
        if (kind == kLift) {
            floor_.lift(eid, shaft.middle(), kAllFloors).flag(flag);
        } else {
            floor_.stair(eid, shaft.middle()).flag(flag);
        }
    }

    int addBackRoom(const Unit& unit, const Tenant& use, Pass pass) {
        const int eid = nextEid_++;
        describe(floor_.room(eid, unit.outline), use).height(kTallRoomHeight).pass(pass);
        markCentre(eid, unit);
        return eid;
    }

    void addMovingWays() {
        addEscalator({kEastPassage + 4, 9}, "Escalator up", kUpOnly);
        addEscalator({kEastPassage + 4, -9}, "Escalator down", kDownOnly);
        const Vec2d travelator(kWestPassage + 3, 0);
        addFacility(kTravelator, "Travelator", travelator);
        addLanding(travelator, kByTravelator);
    }

    void addEscalator(const Vec2d& position, const std::string& name, LiftEntry direction) {
        floor_.escalator(addFacility(kEscalator, name, position), position);
        addLanding(position, kByEscalator).liftEntry(direction);
    }

    /// Every floor makes its landings in the same order, so those of one shaft get the same flag.
    NodeBuilder addLanding(const Vec2d& position, LiftType type) {
        // On every floor the four shafts take flags 1 to 4, the escalators 5 and 6 and the
        // travelator 7. A landing that exists on one floor only would shift those after it.
        return corridors_.connect(position).lift(type, nextLiftFlag_++, kAllFloors);
    }

    void addAtriumCourt() {
        // The plaza lies at 0.05, and the fountain and planters at 0.1. The planters fit between
        // the fountain's edge at 5 m and the plaza's at 14.
        addPaving(kPlaza, "Atrium", circle(kAtrium, kAtriumRadius), 1);
        addPaving(kWater, "Fountain", circle(kAtrium, 5), 2);
        for (const double degrees : {30, 150, 210, 330})
            addPaving(kPlanting, "Planter", circle(onBow(10, degrees), 2), 2);
        floor_.polygonLabel(nextEid_++, kAtrium - Vec2d(0, 10), "Atrium").width(3);
        floor_.externalModel(nextEid_++, kAtrium).name("Lantern").ename("Lantern Sculpture").type(kSculpture);

        addRoadsideFacility(kInformation, "Information", onBow(11, 90));
        addRoadsideFacility(kCashMachine, "Cash machine", {kWestPassage - 3, -8});
    }

    void addPaving(SampleType type, const std::string& name, const MapPoints& outline, int level) {
        floor_.polygon(nextEid_++, outline).name(name).ename(name).type(type).height(kPavingStep * level);
    }

    // Returns the id, so that a lift, stair or escalator can be added under the same one.
    int addFacility(SampleType type, const std::string& name, const Vec2d& position, float height = kSignHeight) {
        const int eid = nextEid_++;
        floor_.facility(eid, position).name(name).ename(name).type(type).height(height);
        return eid;
    }

    void addRoadsideFacility(SampleType type, const std::string& name, const Vec2d& position) {
        addFacility(type, name, position);
        corridors_.connect(position);
    }

    // A reference, so the plan must outlive the layout.
    const FloorPlan& plan_;
    FloorBuilder& floor_;
    // Declared after floor_, because members are initialised in this order and the constructor
    // hands floor_ over.
    Corridors corridors_;
    // Rooms, facilities, polygons and models share this count, which starts at 1 on each floor.
    int nextEid_ = 1;
    int nextLiftFlag_ = 1;
};

}  // namespace

void buildShoppingCentre(MapBuilder& map) {
    protobuf::Scene& scene = map.scene;
    scene.set_mid("lantern-quay");
    scene.set_mname("Lantern Quay");
    scene.set_date_ver(20260101);
    scene.set_defcenx(scene.x());
    scene.set_defceny(scene.y());
    scene.set_height(2 * kSlabEdge);
    scene.set_scalelevel("0.25,0.5,1,2,4,8,16");

    // The list of plans lives until the loop ends, which keeps each layout's reference valid.
    for (const FloorPlan& plan : floorPlans()) FloorLayout(map, plan).build();
}
