// The natives of JniNavi that draw: a floor's road network, and the progress along a shown route.

#include "com_quojin_android_analysis_navi_JniNavi.h"
#include "features/lines/QJLineLayer.h"
#include "features/lines/QJTraceLineNode.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"
#include "navigation/loader/QJNaviDataLoader.h"
#include "scene/QJNodeCoordConversion.h"

namespace {

constexpr float kRoadWidthPixels = 4;

// Rank 3 is green and rank 2 yellow; any other rank, such as 0, 1 or 4, comes out red.
Vec4f colorOfRank(int rank) {
    constexpr int kGreenRank = 3;
    constexpr int kYellowRank = 2;
    if (rank == kGreenRank) return {0, 1, 0, 1};
    return rank == kYellowRank ? Vec4f(1, 1, 0, 1) : Vec4f(1, 0, 0, 1);
}

void addRoad(QJLineLayer& layer, QJLayerGroupNode* floor, const QJNaviRoad& road) {
    std::vector<Vec3d> ends{{road.getStartPoint(), 0}, {road.getEndPoint(), 0}};
    // Converted before the line is added, so a road whose ends cannot be placed on the floor
    // leaves nothing behind in the layer.
    if (!QJConvertMapCoordsToLayerGroupNodeCoords(floor, ends)) return;
    auto* line = dynamic_cast<QJLineNode*>(layer.getChild(layer.addLineNodeBySceneCoords({ends[0], ends[1]})));
    if (!line) return;

    // A new line is a solid pixel line already.
    line->setColor(colorOfRank(road.getRank()));
    line->setLineWidth(kRoadWidthPixels);
}

/// Null where the handle is.
std::vector<QJTraceLineNode*> readTraceLines(JNIEnv* env, jlongArray handles) {
    std::vector<QJTraceLineNode*> lines;
    // Nulls are kept, not skipped, so that positions still match the Java array and an index into
    // it finds the same line.
    for (const jlong handle : readArray<jlong>(env, handles)) lines.push_back(fromHandle<QJTraceLineNode>(handle));
    return lines;
}

}  // namespace

JNIEXPORT void JNICALL Java_com_quojin_android_analysis_navi_JniNavi_showAllPath(JNIEnv* env, jclass, jlong viewHandle,
                                                                                 jstring mapPath, jlong layerHandle,
                                                                                 jint groupId) {
    withMap(env, viewHandle, [&](const QJView& view) {
        auto* layer = fromHandle<QJLineLayer>(layerHandle);
        const auto path = readString(env, mapPath);
        if (!layer || !path) return;

        NaviGraphMap graphs;
        QJLoadNaviGraph(path->c_str(), graphs);
        // Cleared before the floor is looked up, so a group id without a graph leaves an empty
        // layer instead of the roads drawn earlier. A null layer or path returns above and clears
        // nothing.
        layer->deleteAll();
        const auto graph = graphs.find(groupId);
        if (graph == graphs.end()) return;
        QJLayerGroupNode* floor = view.findFloor(groupId);
        for (const auto& road : graph->second->roads) addRoad(*layer, floor, *road);
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_analysis_navi_JniNavi_updateNaviLineByLocation(
    JNIEnv* env, jclass, jlongArray handles, jint groupId, jobject location, jint current, jboolean endsEarlierLines,
    jboolean movesToEnd) {
    guarded(env, [&] {
        const std::vector<QJTraceLineNode*> lines = readTraceLines(env, handles);
        const auto count = static_cast<jint>(lines.size());
        const bool isListed = current >= 0 && current < count;
        // A single line with an index outside the list has nothing to do. With two or more lines,
        // an index such as -1 still goes on to the loop.
        if (count < 2 && !isListed) return;

        // The walk ends at the current line, so later ones are reached only from a negative index.
        for (jint i = 0; i < count && i != current; ++i) {
            if (endsEarlierLines ? i > current : i < current) continue;
            // A null line stops the whole update, so the current line is not moved either.
            if (!lines[i]) return;
            lines[i]->atTraceEnd();
        }

        if (!isListed || !lines[current]) return;
        // The location is read only when the line does not jump to its end, so it may be null when
        // movesToEnd is set.
        if (movesToEnd) {
            lines[current]->atTraceEnd();
        } else if (const auto point = readMapPoint({env, location})) {
            lines[current]->updateAnchorPoint(groupId, Vec3d(*point, 0));
        }
    });
}

JNIEXPORT void JNICALL Java_com_quojin_android_analysis_navi_JniNavi_finishNaviLine(JNIEnv* env, jclass,
                                                                                    jlongArray handles) {
    guarded(env, [&] {
        for (QJTraceLineNode* line : readTraceLines(env, handles)) {
            // A null is passed over here and the rest are still finished, unlike in
            // updateNaviLineByLocation.
            if (line) line->atTraceEnd();
        }
    });
}
