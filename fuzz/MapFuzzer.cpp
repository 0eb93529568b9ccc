// A map file: searched, shown in a view, and routed over.

#include <google/protobuf/stubs/logging.h>

#include "database/QJDataBaseComplier.h"
#include "mutation/Mutators.h"
#include "navigation/loader/QJNaviDataLoader.h"
#include "support/Journeys.h"
#include "support/Stage.h"
#include "support/TempFolder.h"
#include "view/QJView20.h"

namespace {

constexpr float kSearchRadius = 15;

// Lists the floor's rooms first and then looks up each by the ids that the list gave, so that the
// single lookups ask for rooms the file has. The later queries reuse `rooms`, which is why they
// come after the loop.
void searchRooms(const QJDataBaseComplier& database, int gid, const Vec2d& near) {
    std::vector<QJSModel> rooms;
    database.queryModelInfoByGroupID(rooms, gid);
    for (const QJSModel& room : rooms) {
        QJSModel found;
        Vec3d centre;
        database.queryModelInfoByFID(found, gid, room.fid);
        database.queryModelCenterCoordByEID3(gid, room.eid, centre);
    }
    std::vector<float> distances;
    database.queryModelInfoByType(rooms, gid, 0);
    database.queryModelInfoByFuzzyName(rooms, gid, "a");
    database.queryModelInfoByFuzzyEName(rooms, gid, "a");
    database.queryModelInfoByCaseFuzzyName(rooms, gid, "a");
    database.queryModelInfoByCaseFuzzyEName(rooms, gid, "");
    database.queryModelInfoByCircle(rooms, distances, gid, near, kSearchRadius);

    std::vector<QJSGeoBase> shapes;
    database.queryModelGeoByGroupID(shapes, gid);
    database.queryLabelGeoByGroupID(shapes, gid);
}

// Follows the pattern of `searchRooms`: the loop reads `facilities` before the queries by type and
// by circle use the list again.
void searchFacilities(const QJDataBaseComplier& database, int gid, const Vec2d& near) {
    std::vector<QJSFacility> facilities;
    database.queryFacilityByGroupID(facilities, gid);
    for (const QJSFacility& facility : facilities) {
        QJSFacility found;
        Vec2d position;
        database.queryFacilityInfoByEID(gid, facility.eid, found);
        database.queryFacilityCoordByEID(gid, facility.eid, position);
    }
    std::vector<float> distances;
    database.queryFacilityInfoByType(facilities, gid, 0);
    database.queryFacilityInfoByCircle(facilities, distances, gid, near, kSearchRadius);

    std::vector<QJSLift> lifts;
    std::vector<QJSStair> stairs;
    database.queryLiftInfoByGroupID(lifts, gid);
    database.queryStairInfoByGroupID(stairs, gid);
}

void searchExternalModels(const QJDataBaseComplier& database, int gid, const Vec2d& near) {
    std::vector<QJSExternalModel> models;
    database.queryExternalModelInfoByGroupID(models, gid);
    for (const QJSExternalModel& model : models) {
        Vec2d position;
        database.queryExternalModelCenterCoordByFID(gid, model.fid, position);
    }
    database.queryExternalModelInfoByType(models, gid, 0);
    database.queryExternalModelInfoByCaseFuzzyName(models, gid, "a");
    // A right-angled triangle with its corner at `near` and legs of 15: for `near` at (15, 15) the
    // other corners are (30, 15) and (15, 30).
    database.queryExternalModelInfoByPolygon(models, gid,
                                             {near, near + Vec2d(kSearchRadius, 0), near + Vec2d(0, kSearchRadius)});
}

/// Returns the floors' ids.
std::vector<int> search(const std::string& path) {
    QJDataBaseComplier database;
    QJSMapConfig header;
    QJSSceneData scene;
    // The conditions run from left to right and stop at the first failure, so nothing is searched
    // in a map that did not open or lacks its scene data. The caller then goes on with an empty
    // list of floors.
    if (!database.init(path.c_str()) || !database.queryMapConfig(header) || !database.querySceneData(scene)) return {};

    // One radius away from the scene's x and y on both axes, so a scene at (100, 200) is searched
    // around (115, 215). The same point serves all floors.
    const Vec2d near = Vec2d(scene.x, scene.y) + Vec2d(kSearchRadius, kSearchRadius);
    std::vector<int> floors;
    for (const QJSLayerGroup& floor : scene.layerGroups) {
        searchRooms(database, floor.gid, near);
        searchFacilities(database, floor.gid, near);
        searchExternalModels(database, floor.gid, near);
        floors.push_back(floor.gid);
    }
    return floors;
}

void show(QJView& view, const std::vector<int>& floors) {
    view.render();
    view.setMultiDisplay(floors, -1);
    view.zoom(1.2f);
    view.rotate(1);
    view.translate(Vec2f(0, 0), Vec2f(20, 30));
    Stage::play(view);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const google::protobuf::LogSilencer quiet;
    // Built on the first input and kept for the later ones; each input then overwrites the same
    // map file.
    static const TempFolder folder;
    static Stage stage;

    const std::string path = folder.write("input.map", fileOf(data, size));
    const std::vector<int> floors = search(path);
    show(*stage.open(path), floors);

    NaviGraphMap graphs;
    // The graphs are loaded from the file itself and not from the view, so this step runs even for
    // a map whose search failed.
    QJLoadNaviGraph(path.c_str(), graphs);
    travel(graphs);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return mutateInto(data, maxSize, fileOf(data, size), seed, mutateMap);
}
