/*
 * Checks conversions between map coordinates and those of scene, floor and layer nodes on a small
 * loaded map. The fixture loads two floors, moves the first by a matrix and keeps pointers to its
 * room and extent layers. The tests convert points both ways and compare them with hand-worked
 * numbers, at 1000 node units to one map unit.
 */
#include "database/data/QJScene.h"
#include "database/data/areas/QJModel.h"
#include "features/areas/QJModelLayer.h"
#include "features/areas/QJModelNode.h"
#include "scene/QJNodeCoordConversion.h"
#include "scene/layers/QJExtentLayer.h"
#include "support/MapBuilder.h"
#include "support/MapScene.h"

namespace {

using testing::Contains;

constexpr double kTolerance = 1e-6;

/// A floor 6 above the origin, far out on the map, which the view has moved.
class NodeCoords : public testing::Test {
protected:
    NodeCoords() {
        map.scene.set_z(2);
        FloorBuilder& builder = map.floor(1).height(8);
        builder.room(2, rectangle(2.25, 3.5, 12, 9));
        builder.extent(1, rectangle(0, 0, 40, 20));
        map.floor(2).room(2, rectangle(2, 3, 12, 9));
        scene = loadScene(map);
        floor = scene->getLayerGroupNodeByDataID(1);
        // With an identity matrix, floor and layer coordinates would be equal and a mix-up of the
        // two would go unnoticed.
        floor->setMatrix(Matrixf::translate(moved));
        rooms = firstChild<QJModelLayer>(*floor);
        slabs = firstChild<QJExtentLayer>(*floor);
    }

    // Has to stay ahead of corner, whose initialiser calls map.at().
    MapBuilder map{kPackedDataVersion, kFarOrigin};
    const Vec3d moved{100, 200, 30000};
    const Vec2d corner = map.at(2.25, 3.5);
    // The height is the floor's 8 less the scene's z of 2, times 1000.
    const Vec3d cornerInLayer{2250, 3500, 6000};
    std::unique_ptr<QJSceneNode> scene;
    QJLayerGroupNode* floor;
    QJNodeGroup* rooms;
    QJExtentLayer* slabs;
};

TEST_F(NodeCoords, AMapPointLandsOnTheVertexThatTheLoaderMadeForIt) {
    // The 55 must not survive: a layer conversion takes z from the floor's height, here 6000.
    Vec3d inLayer(corner, 55);
    ASSERT_TRUE(QJConvertMapCoordToLayerNodeCoord(rooms, inLayer));
    EXPECT_THAT(findRoom(*floor, "1-2")->getModelData()->vertices, Contains(Vec3f(inLayer)));
    EXPECT_THAT(inLayer, IsNear(cornerInLayer, kTolerance));

    // Here z counts from the floor, so 1.5 adds 1500 and z becomes 6000 + 30000 + 1500 = 37500.
    Vec3d point(corner, 1.5);
    ASSERT_TRUE(QJConvertMapCoordToLayerGroupNodeCoord(floor, point));
    EXPECT_THAT(point, IsNear(cornerInLayer + moved + Vec3d(0, 0, 1500), kTolerance));

    Vec2d ground;
    ASSERT_TRUE(QJConvertLayerNodeCoordToMapCoord(floor, point, ground));
    EXPECT_THAT(ground, IsNear(corner, kTolerance));
    ASSERT_TRUE(QJConvertLayerGroupNodeCoordToMapCoord(floor, point));
    EXPECT_THAT(point, IsNear(Vec3d(corner, 1.5), kTolerance));

    // The scene conversion shifts and scales x and y but passes z through.
    ASSERT_TRUE(QJConvertMapCoordToSceneNodeCoord(scene.get(), point));
    EXPECT_THAT(point, IsNear(Vec3d(2250, 3500, 1.5), kTolerance));
}

TEST_F(NodeCoords, TheWayInGoesByTheExtentLayerAndTheWayOutByTheGivenOne) {
    slabs->getExtentGroupData()->height = 3;
    slabs->getExtentGroupData()->offsetX = 10;
    std::vector<Vec3f> points(2, Vec3f(map.at(2, 4), 0));
    // x becomes (2 + 10) * 1000 and z becomes (3 - 2) * 1000, from the extent layer's offset and
    // height, although the call names the room layer.
    ASSERT_TRUE(QJConvertMapCoordsToLayerNodeCoords(rooms, points));
    EXPECT_THAT(points, testing::Each(Vec3f(12000, 4000, 1000)));

    Vec2d fromSlabs(12000, 4000);
    // On the way out the slabs take off their offset of 10 and give 2, while the rooms have no
    // offset and give 12.
    Vec2d fromRooms = fromSlabs;
    ASSERT_TRUE(QJConvertLayerNodeCoordToMapCoord(slabs, fromSlabs));
    ASSERT_TRUE(QJConvertLayerNodeCoordToMapCoord(rooms, fromRooms));
    EXPECT_EQ(fromSlabs, map.at(2, 4));
    EXPECT_EQ(fromRooms, map.at(12, 4));
}

TEST_F(NodeCoords, EachWayOutOfALayerHasItsOwnHeight) {
    const Vec3d onRoof = cornerInLayer + Vec3d(0, 0, 3000);
    Vec3f flattened = onRoof;
    Vec3d absolute = onRoof, aboveRooms = onRoof, aboveSlab = cornerInLayer;
    // The roof is at z 9000. The Vec3f form writes 0, the Vec3d form adds the scene's 2 to 9 and
    // gives 11, and the WithZ form then takes off the floor's 8 and leaves 3.
    ASSERT_TRUE(QJConvertLayerNodeCoordToMapCoord(rooms, flattened));
    ASSERT_TRUE(QJConvertLayerNodeCoordToMapCoord(rooms, absolute));
    ASSERT_TRUE(QJConvertLayerNodeCoordToMapCoordWithZ(rooms, aboveRooms));
    ASSERT_TRUE(QJConvertLayerNodeCoordToMapCoordWithZ(slabs, aboveSlab));
    EXPECT_EQ(flattened, Vec3f(corner, 0));
    EXPECT_THAT(absolute, IsNear(Vec3d(corner, 11), kTolerance));
    EXPECT_THAT(aboveRooms, IsNear(Vec3d(corner, 3), kTolerance));
    EXPECT_THAT(aboveSlab, IsNear(Vec3d(corner, 0), kTolerance));
}

TEST_F(NodeCoords, AMissingLinkFailsAndChangesNothingButAnEmptyListConverts) {
    std::vector<Vec3d> none;
    EXPECT_TRUE(QJConvertMapCoordsToSceneNodeCoords(scene.get(), none));
    EXPECT_TRUE(QJConvertMapCoordsToLayerGroupNodeCoords(floor, none));
    EXPECT_TRUE(QJConvertMapCoordsToLayerNodeCoords(rooms, none));
    EXPECT_FALSE(QJConvertMapCoordsToSceneNodeCoords(nullptr, none));

    QJLayerGroupNode* withoutSlab = scene->getLayerGroupNodeByDataID(2);
    QJNodeGroup* withoutData = withoutSlab->adoptNode(std::make_unique<QJNodeGroup>());
    // Removal leaves the floor to the caller, so detached frees it at the end and rooms stays
    // valid for the loop below.
    floor->removeFromParent();
    const std::unique_ptr<QJNode> detached(floor);

    Vec3d point(1, 2, 3);
    for (QJLayerGroupNode* broken : {withoutSlab, floor, static_cast<QJLayerGroupNode*>(nullptr)}) {
        EXPECT_FALSE(QJConvertMapCoordToLayerGroupNodeCoord(broken, point));
        EXPECT_FALSE(QJConvertLayerGroupNodeCoordToMapCoord(broken, point));
    }
    for (QJNodeGroup* broken : {withoutData, rooms, static_cast<QJNodeGroup*>(nullptr)}) {
        EXPECT_FALSE(QJConvertMapCoordToLayerNodeCoord(broken, point));
        EXPECT_FALSE(QJConvertLayerNodeCoordToMapCoord(broken, point));
        EXPECT_FALSE(QJConvertLayerNodeCoordToMapCoordWithZ(broken, point));
    }
    EXPECT_EQ(point, Vec3d(1, 2, 3));
}

}  // namespace
