/*
 * Applies small theme files to a map that is really shown, then checks which styles the nodes hold
 * and, in some tests, which colours are drawn. The text goes from members through load, which
 * writes the file, parses it and adapts the view; stylesOf then reads the style ids back from the
 * nodes. The expected lists depend on the order in which addFeatures adds features, floor 1 before
 * floor 2. A scene keeps its styles from one load to the next, so a test that needs unstyled nodes
 * calls reopen first.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "features/areas/QJModelNode.h"
#include "features/labels/QJFacilityNode.h"
#include "scene/picking/QJNodeFinders.h"
#include "support/FakeHost.h"
#include "support/MapBuilder.h"
#include "support/ShownMap.h"
#include "support/TempFolder.h"
#include "view/theme/QJThemeAdaptor.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

// Stands for a node without a style; the ids used in the themes here are all positive.
constexpr int kNone = -1;

/// One kind of feature: the names of its members in a theme file, and the type of its nodes.
struct Kind {
    std::string styles;
    std::string floorApplies;
    // Empty for the kinds that have no apply by FID. The text built by members then has a member
    // with an empty name, which must not disturb the load.
    std::string fidApplies;
    QJNodeType nodeType;
};

const Kind kRooms{"storetheme", "floorapply", "storeapply", QJ_NODE_MODEL};
const Kind kSlabs{"extenttheme", "floorextentapply", "", QJ_NODE_EXTENT};
const Kind kLabels{"storelabeltheme", "floorstorelabelapply", "storelabelapply", QJ_NODE_LABEL};
const Kind kFacilities{"poiimagetheme", "floorpoiimageapply", "poiimageapply", QJ_NODE_FACILITY};
const Kind kPolygons{"polygontheme", "floorpolygonapply", "", QJ_NODE_POLYGON};
const Kind kSculptures{"externalmodeltheme", "floorexternalmodelapply", "externalmodelapply", QJ_NODE_EXTERNAL_MODEL};
const std::vector<Kind> kAllKinds{kRooms, kSlabs, kLabels, kFacilities, kPolygons, kSculptures};

/// Members that give a kind the styles 1 (red), 2 (green) and 3 (blue), and these applies.
std::string members(const Kind& kind, const std::string& typeApplies, const std::string& fidApplies = "",
                    const std::string& floorId = "0") {
    // The picture has two spellings because facilities read "imagename" while rooms and labels
    // read "image". So style 1 gives a facility its icon, and style 2 gives a room its roof
    // picture, turned by 90 degrees.
    return '"' + kind.styles + R"(": [
        {"id": "1", "color": "255,0,0", "imagename": "icon.png", "height": "20"},
        {"id": "2", "color": "0,255,0", "image": "icon.png", "angle": "90"},
        {"id": "3", "color": "0,0,255"}], ")" +
           kind.floorApplies + R"(": [{"floorid": ")" + floorId + R"(", "typeapply": [)" + typeApplies + "]}], \"" +
           kind.fidApplies + "\": [" + fidApplies + "]";
}

// Type 0 matches features of every type and serves as the base that more specific applies
// override.
const std::string kDefaultApply = R"({"type": "0", "normalid": "1", "selectedid": "3"})";

/// Two floors, far from the origin. Each kind has the features "a", "b" and "c" of the types 100, 101 and 205 on the
/// first, and on the second another "a" of type 100.
void addFeatures(MapBuilder& map) {
    const auto add = [&](int gid, int eid, const std::string& fid, int type) {
        FloorBuilder& floor = map.floor(gid);
        // Features stand side by side in strips 30 wide. Feature "a" has eid 1, so its strip runs
        // from 30 to 60, its room from (32, 2) to (58, 22) and its polygon from (32, 24) to (58,
        // 34). The points probed for colour depend on these numbers.
        const double x = 30.0 * eid;
        floor.extent(eid, rectangle(x, 0, x + 30, 60));
        floor.room(eid, rectangle(x + 2, 2, x + 28, 22)).fid(fid).type(type);
        floor.polygon(eid, rectangle(x + 2, 24, x + 28, 34)).fid(fid).type(type).height(0.1f);
        floor.label(eid, {x + 15, 38}, fid).fid(fid).type(type);
        floor.facility(eid, {x + 15, 50}).fid(fid).type(type);
        floor.externalModel(eid, {x + 15, 55}).fid(fid).type(type);
    };
    add(1, 1, "a", 100);
    add(1, 2, "b", 101);
    add(1, 3, "c", 205);
    add(2, 1, "a", 100);
}

class ThemeApplicationTest : public testing::Test {
protected:
    ThemeApplicationTest() {
        addFeatures(map_);
        // The host has to know the picture before a theme asks for it. It is plain yellow, so it
        // stands out from the red, green and blue of the styles.
        host_.pictures[folder_.path("icon.png")] = {16, 16, {255, 255, 0, 255}};
        reopen();
    }

    // Builds a new scene from map_. Features added to the map after construction show up only
    // after this call, and node pointers from before it must not be used again.
    void reopen() {
        shown_.reset();
        shown_.emplace(map_);
    }

    bool load(const std::string& themeMembers) {
        const bool loaded = adaptor_.initTheme(folder_.write("a.theme", "{" + themeMembers + "}").c_str(), "");
        // Runs even when the file was rejected, because one test checks that adapting to a broken
        // theme leaves the nodes as they were.
        adaptor_.adapt(&shown_->view());
        return loaded;
    }

    std::vector<QJNode*> nodesOf(const Kind& kind) {
        QJNodeFinderByType finder(kind.nodeType);
        shown_->scene().apply(&finder);
        return finder.result;
    }

    /// The ids of the normal and the selected style of each node.
    std::vector<std::pair<int, int>> stylesOf(const Kind& kind) {
        const auto idOf = [](const QJTheme* theme) { return theme ? theme->id : kNone; };
        // The pairs follow the order of the scene: "a", "b" and "c" of the first floor, then "a"
        // of the second.
        std::vector<std::pair<int, int>> ids;
        for (QJNode* node : nodesOf(kind)) ids.emplace_back(idOf(node->getTheme()), idOf(node->getSelectedTheme()));
        return ids;
    }

    /// The members of a FID apply that lay `count` pictures of 16 by 4 on the first room.
    std::string placements(int count) {
        // The middle of the room of "a", which spans 32 to 58 by 2 to 22. The coordinates are
        // absolute, so the far origin is included.
        const Vec2d centre = map_.at(45, 12);
        std::string coords;
        std::string sizes;
        for (int i = 0; i < count; ++i) {
            coords += (i ? "," : "") + std::to_string(centre.x()) + "," + std::to_string(centre.y());
            sizes += i ? ",16,4" : "16,4";
        }
        return R"("coords": ")" + coords + R"(", "sizes": ")" + sizes + '"';
    }

    TempFolder folder_;
    FakeHost host_;
    QJThemeAdaptor adaptor_;
    MapBuilder map_{kPackedDataVersion, kFarOrigin};
    // Declared last and therefore destroyed first, while the adaptor, the host and the map still
    // exist.
    std::optional<ShownMap> shown_;
};

TEST_F(ThemeApplicationTest, TheMatchingTypeApplyWithTheHighestKeyWinsOnEveryFloor) {
    // The key of an apply is the first number in its list, here 205, 101, -4 and 0. The result is
    // as if type 0 came first and the others followed by rising key, whatever their order in the
    // file. An id without a style, such as 77, leaves the earlier choice: "c" gets 1 and 3 from
    // type 0, then 2 and 1 from key 101, then 3 from key 205, and ends with 3 and 1.
    const std::string applies = R"({"type": "205", "normalid": "3", "selectedid": "77"},
                                   {"type": "101,205", "normalid": "2", "selectedid": "1"},
                                   {"type": "-4,100", "normalid": "77", "selectedid": "2"}, )" +
                                kDefaultApply;
    // Each load names one kind only, so the checks below also show that a later theme without a
    // kind does not take its styles away.
    for (const Kind& kind : kAllKinds) ASSERT_TRUE(load(members(kind, applies)));

    for (const Kind& kind : {kRooms, kLabels, kFacilities, kPolygons})
        EXPECT_THAT(stylesOf(kind), ElementsAre(Pair(1, 2), Pair(2, 1), Pair(3, 1), Pair(1, 2))) << kind.styles;
    // Slabs follow type 0 alone, and external models get no selected style.
    EXPECT_THAT(stylesOf(kSlabs), ElementsAre(Pair(1, 3), Pair(1, 3), Pair(1, 3), Pair(1, 3)));
    EXPECT_THAT(stylesOf(kSculptures), ElementsAre(Pair(1, kNone), Pair(2, kNone), Pair(3, kNone), Pair(1, kNone)));
}

TEST_F(ThemeApplicationTest, TheLastFIDApplyOverridesTheTypes) {
    // For rooms, placements pair up with FIDs by position. "b" is third in the list, so three are
    // needed even though "nobody" matches no feature. The second apply has no selected id, so "b"
    // keeps 2 from the first.
    const std::string applies = R"({"fids": "a,nobody,b", "normalid": "3", "selectedid": "2", )" + placements(3) +
                                R"(}, {"fids": "b", "normalid": "2", )" + placements(1) + "}";
    for (const Kind& kind : {kRooms, kLabels, kFacilities}) {
        load(members(kind, kDefaultApply, applies));
        EXPECT_THAT(stylesOf(kind), ElementsAre(Pair(3, 2), Pair(2, 2), Pair(1, 3), Pair(3, 2))) << kind.styles;
    }
}

TEST_F(ThemeApplicationTest, WithoutTypeAppliesForFloorZeroAKindIsLeftAlone) {
    const std::string byFID = R"({"fids": "a", "normalid": "2", )" + placements(1) + "}";
    for (const Kind& kind : kAllKinds) {
        // Only type applies for floor 0 count, so one for floor 1 has no effect although the map
        // has such a floor. Without them the apply by FID is not used either.
        load(members(kind, kDefaultApply, byFID, "1"));
        load(members(kind, "", byFID));
        EXPECT_THAT(stylesOf(kind), testing::Each(Pair(kNone, kNone))) << kind.styles;
    }
}

TEST_F(ThemeApplicationTest, ARoomIsStyledByFIDOnlyWithAPlacement) {
    // There is one placement for two FIDs. It goes to "c", the first in the list, and "b" stays
    // with its type style.
    load(members(kRooms, kDefaultApply, R"({"fids": "c,b", "normalid": "2", )" + placements(1) + "}"));
    EXPECT_THAT(stylesOf(kRooms), ElementsAre(Pair(1, 3), Pair(1, 3), Pair(2, 3), Pair(1, 3)));
}

TEST_F(ThemeApplicationTest, ARoofPictureTakesTheAngleOfItsApplyOrElseOfItsStyle) {
    const Vec4f yellow(1, 1, 0, 1);
    for (const bool hasAngle : {true, false}) {
        reopen();
        // An angle of 0 that is written out differs from a missing one, which falls back to the 90
        // degrees of style 2.
        const std::string angle = hasAngle ? R"("angle": "0", )" : "";
        load(members(kRooms, kDefaultApply, R"({"fids": "a", "normalid": "2", )" + angle + placements(1) + "}"));
        // The picture is 16 by 4 around (45, 12). Unturned it covers x from 37 to 53 and so
        // reaches (51, 12); turned by 90 degrees it covers y from 4 to 20 and reaches (45, 18).
        EXPECT_THAT(shown_->colorAt({51, 12}, 3), IsColor(hasAngle ? yellow : kGreen));
        EXPECT_THAT(shown_->colorAt({45, 18}, 3), IsColor(hasAngle ? kGreen : yellow));
    }
}

TEST_F(ThemeApplicationTest, AnExternalModelIsPlacedEvenWithoutAStyle) {
    load(members(kSculptures, kDefaultApply,
                 R"({"fids": "b", "normalid": "77", "translate": "1,2,3", "rotate": "0,0,90", "scale": "2,2,2"})"));
    const std::vector<QJNode*> models = nodesOf(kSculptures);
    // The file gives metres and the node holds thousandths of them, while rotation and scale are
    // taken as they are.
    EXPECT_EQ(models[1]->getTranslate(), Vec3f(1000, 2000, 3000));
    EXPECT_EQ(models[1]->getRotate(), Vec3f(0, 0, 90));
    EXPECT_EQ(models[1]->getScale(), Vec3f(2, 2, 2));
    EXPECT_EQ(models[0]->getScale(), Vec3f(1, 1, 1));
}

TEST_F(ThemeApplicationTest, IconsThatOverlapAreCoveredBeforeTheNextFrame) {
    // One metre from the icon of "a" at (45, 50). It is added after "a", "b" and "c", which makes
    // it index 3 on the first floor.
    map_.floor(1).facility(9, {46, 50});
    reopen();
    shown_->frame();
    const auto& crowded = static_cast<QJFacilityNode&>(*nodesOf(kFacilities)[3]);
    ASSERT_FALSE(crowded.isCovered());
    load(members(kFacilities, kDefaultApply));
    // No frame is drawn after the load, so adapting the view must itself have worked out the
    // overlap.
    EXPECT_TRUE(crowded.isCovered());
}

TEST_F(ThemeApplicationTest, NodesKeepWorkingStylesThroughSmallerAndBrokenThemes) {
    std::string everything = R"("viewtheme": {"clearcolor": "255,255,255", "clearalpha": "1"})";
    for (const Kind& kind : kAllKinds) everything += ", " + members(kind, kDefaultApply);
    // Touches only the room of "b". Everything else must keep what the full theme gave it.
    const std::string smaller = members(kRooms, R"({"type": "101", "normalid": "2", "selectedid": "2"})");

    for (const std::string& theme : {everything, smaller, std::string("\"broken")}) {
        load(theme);
        for (const bool selected : {true, false}) {
            for (const Kind& kind : kAllKinds) {
                for (QJNode* node : nodesOf(kind)) node->setSelected(selected);
            }
            const Vec4f expected = selected ? kBlue : kRed;
            EXPECT_THAT(shown_->colorAt({45, 12}, 3), IsColor(expected));
            EXPECT_THAT(shown_->colorAt({35, 29}), IsColor(expected));
            EXPECT_THAT(shown_->frame().at({1, 1}), IsColor(kWhite));
        }
    }
    // The green from the smaller theme is still there after the broken one.
    EXPECT_THAT(shown_->colorAt({75, 12}, 3), IsColor(kGreen));
}

}  // namespace
