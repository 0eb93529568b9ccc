/*
 * Draws lines and navigation routes from Java markers. For each marker the drawn segments are
 * joined into runs of scene points, the layer turns each run into one or more nodes, and every
 * node kept is styled and its handle collected for the marker. Plain lines and routes share this
 * path: addLineMarker is a template, and PlainPieces or RoutePieces supplies the node type, the
 * layer method that adds nodes and the styling. The Java marker is written to last, once its nodes
 * exist. Removal and clean-up go to the helpers shared with other marker layers.
 */
#include <optional>
#include <utility>

#include "com_quojin_android_map_layer_JniLineLayer.h"
#include "features/lines/QJLineLayer.h"
#include "features/lines/QJTraceLineNode.h"
#include "jni/shared/MarkerLayers.h"
#include "jni/shared/Views.h"
#include "jni/support/Bridge.h"
#include "scene/QJNodeCoordConversion.h"
#include "scene/layers/QJSceneNode.h"

namespace {

constexpr char kLineStyleClass[] = "com/quojin/android/map/marker/QJLineMarker$LineMarkerStyle";

/// A line marker stands for several nodes; its own handle only says that it has been added.
constexpr jlong kAddedMarkerHandle = 1;
/// In map units above the floor.
constexpr double kLineHeight = 0.8;
// Passed to setLineTexSperateRatio, and just for strips with an outer colour.
constexpr float kArrowSpacing = 4;
// The colour parts are floats from 0 to 1, so the byte values are divided by 255: 74 becomes about
// 0.29, 130 about 0.51 and 210 about 0.82. The last part is the alpha, here fully opaque.
const Vec4f kRimColor(74.0f / 255, 130.0f / 255, 210.0f / 255, 1);
const Vec4f kNoTint(1, 1, 1, 1);

using Run = std::vector<Vec3f>;

// A line's style, read from Java once per marker and then applied to each of its nodes, which
// saves repeated JNI calls. The picture is empty when Java gives no texture path.
struct LineLook {
    QJLineMode mode;
    QJLineType type;
    QJLineDepthMode depthMode;
    float width;
    Vec4f color;
    float smoothRatio;
    std::optional<std::string> picture;
};

/// Nothing for a marker without a style.
std::optional<LineLook> readLook(const JavaObject& marker) {
    const JavaObject style = marker.callObject("getLineStyle", kLineStyleClass);
    if (!style) return std::nullopt;
    // The mode, type and depth mode are cast from Java's numbers without a mapping or range check,
    // so the values on the Java side must match those of the native enums.
    return LineLook{static_cast<QJLineMode>(style.call<jint>("getQJLineModeValue")),
                    static_cast<QJLineType>(style.call<jint>("getQJLineTypeValue")),
                    static_cast<QJLineDepthMode>(style.call<jint>("getDepthMode")),
                    style.call<jfloat>("getLineWidth"),
                    toFloatColor(style.call<jint>("getFillColor")),
                    style.call<jfloat>("getSmoothRatio"),
                    marker.callString("getTexturePath")};
}

// The look of the part of a route already covered. Its mode, type, depth mode, width and colour
// come from the route marker itself, not from the style object. The smoothing and picture are
// taken over from the part ahead, so both parts are smoothed with the same ratio.
LineLook readWalkedLook(const JavaObject& routeMarker, const LineLook& ahead) {
    return {static_cast<QJLineMode>(routeMarker.call<jint>("getNaviLineMode")),
            static_cast<QJLineType>(routeMarker.call<jint>("getNaviLineType")),
            static_cast<QJLineDepthMode>(routeMarker.call<jint>("getNaviDepthMode")),
            routeMarker.call<jfloat>("getNaviLineWidth"),
            toFloatColor(routeMarker.call<jint>("getNaviLineFillColor")),
            ahead.smoothRatio,
            ahead.picture};
}

void applyLook(QJLineNode& line, const LineLook& look) {
    line.setSmoothRatio(look.smoothRatio);
    line.setLineMode(look.mode);
    line.setLineType(look.type);
    line.setLineWidth(look.width);
    line.setDepthMode(look.depthMode);
    line.setColor(look.color);

    // Rims need both the strip mode and the outer colour type; the same type in another mode gets
    // the plain fill colour alone.
    const bool hasRims = look.mode == QJLineMode::kStrip && look.type == QJLineType::kOuterColor;
    if (hasRims) {
        line.setLineOuterColor(kRimColor);
        line.setLineTexSperateRatio(kArrowSpacing);
    }
    // A picture is used in two cases: on a strip with rims, and on an image line in whatever mode.
    // Without a picture the call is left out, so a null path is not passed on.
    if ((hasRims || look.type == QJLineType::kImage) && look.picture) line.setImageData(look.picture->c_str(), kNoTint);
}

/// The segments' points in scene coordinates. A segment without points, or on an unknown floor, ends a run.
std::vector<Run> readRuns(const QJView& view, const JavaList& segments) {
    // Starts with one empty run so that back() is valid from the first segment on.
    std::vector<Run> runs(1);
    segments.forEach([&](const JavaObject& segment) {
        std::vector<Vec3d> points;
        for (const Vec2d& point : readMapPoints(JavaList(segment, "getPoints")))
            points.emplace_back(point, kLineHeight);
        QJLayerGroupNode* floor = view.findFloor(segment.call<jint>("getGroupId"));
        // The points are converted in place, so after success they are scene coordinates. The
        // emptiness test comes first and spares the conversion for a segment without points.
        if (!points.empty() && QJConvertMapCoordsToLayerGroupNodeCoords(floor, points)) {
            runs.back().insert(runs.back().end(), points.begin(), points.end());
        } else {
            // Opens a new run, so the line is not drawn straight across the gap. With segments of
            // 2, 3, 0 and 2 points the result is a run of 5 and a run of 2. Two gaps in a row, or
            // one at the start or end, leave an empty run in the result.
            runs.emplace_back();
        }
    });
    return runs;
}

// Tells whether a route piece leads from one floor to another, going by the entry with the same
// index in the list of crossings. A start of 1 and an end of 2 give true, 2 and 2 give false. A
// piece past the end of the list, or a null entry, counts as staying on its floor.
bool changesFloor(const JavaList& acrosses, jint piece) {
    if (piece >= acrosses.size()) return false;
    const JavaObject across = acrosses.callObject("get", kObjectClass, piece);
    return across && across.field<jint>("start") != across.field<jint>("end");
}

/// How the pieces of a plain line are made and styled.
class PlainPieces {
public:
    using Node = QJLineNode;
    // Together with Node, read and style, this is what addLineMarker expects of its Pieces
    // parameter. The method must add nodes of type Node, since others are skipped there.
    static constexpr auto kAdd = &QJLineLayer::addMultilyLineNodeBySceneCoords;

    static std::optional<PlainPieces> read(const JavaObject& marker) {
        std::optional<LineLook> look = readLook(marker);
        if (!look) return std::nullopt;
        return PlainPieces(std::move(*look));
    }

    void style(QJLineNode& line, jint /*piece*/) const { applyLook(line, look_); }

private:
    explicit PlainPieces(LineLook look) : look_(std::move(look)) {}

    LineLook look_;
};

/// The same for a route.
class RoutePieces {
public:
    using Node = QJTraceLineNode;
    static constexpr auto kAdd = &QJLineLayer::addMultilyTraceLineNodeBySceneCoords;

    static std::optional<RoutePieces> read(const JavaObject& marker) {
        std::optional<LineLook> ahead = readLook(marker);
        if (!ahead) return std::nullopt;
        // The constructor is private, so an instance exists only once the marker is known to have
        // a style.
        return RoutePieces(marker, std::move(*ahead));
    }

    void style(QJTraceLineNode& trace, jint piece) const {
        // The crossing belongs to the piece as a whole, so both of its lines get the same flag.
        // The front line then takes the look ahead and the back line the walked one.
        const bool isCrossLine = changesFloor(acrosses_, piece);
        trace.getFrontLineNode()->setIsCrossLine(isCrossLine);
        trace.getBackLineNode()->setIsCrossLine(isCrossLine);
        applyLook(*trace.getFrontLineNode(), ahead_);
        applyLook(*trace.getBackLineNode(), walked_);
    }

private:
    RoutePieces(const JavaObject& marker, LineLook ahead)
        : ahead_(std::move(ahead)), walked_(readWalkedLook(marker, ahead_)), acrosses_(marker, "getAcrosss") {}

    // Must stay declared before walked_: members are initialised in this order, and walked_ is
    // built from ahead_.
    LineLook ahead_;
    LineLook walked_;
    JavaList acrosses_;
};

// Stores the fixed value 1 as the marker's handle, so it cannot be used to reach a node. The nodes
// are reached through the list given to setHandlesInMapMarker.
void markAsAdded(const JavaObject& marker, jlong layerHandle) {
    marker.call("setHandle", kAddedMarkerHandle);
    marker.call("setLayerHandle", layerHandle);
}

template <class Pieces>
void addLineMarker(const QJView& view, QJLineLayer& layer, const JavaObject& marker) {
    const JavaList segments(marker, "getDrawSegments");
    // A marker without segments, or without a style just below, is left as it was: none of its
    // handles are written.
    if (segments.size() == 0) return;
    const std::optional<Pieces> pieces = Pieces::read(marker);
    if (!pieces) return;
    const bool isVisible = marker.call<bool>("isVisible");
    const bool isSelected = marker.call<bool>("isSelected");

    std::vector<jlong> handles;
    for (const Run& run : readRuns(view, segments)) {
        for (const int index : (layer.*Pieces::kAdd)(run)) {
            // The layer returns child indexes, so each node is looked up and checked against the
            // expected type before it is styled.
            auto* node = dynamic_cast<typename Pieces::Node*>(layer.getChild(index));
            if (!node) continue;
            node->setVisible(isVisible);
            node->setSelected(isSelected);
            // The number of handles so far serves as the piece's index. It runs on across runs and
            // does not count skipped nodes: runs of 2 and 1 nodes give pieces 0, 1 and 2. Push the
            // handle after styling, or each piece would read the crossing of the next.
            pieces->style(*node, static_cast<jint>(handles.size()));
            handles.push_back(toHandle(node));
        }
    }
    // A marker that got no nodes is not marked as added, yet it still receives the empty handle
    // list, which replaces an earlier one.
    if (!handles.empty()) markAsAdded(marker, toHandle(&layer));
    marker.call("setHandlesInMapMarker", handles);
}

template <class Pieces>
void addLineMarkers(JNIEnv* env, jlong viewHandle, jlong layerHandle, jobject markers) {
    withMap(env, viewHandle, [&](const QJView& view) {
        auto* layer = fromHandle<QJLineLayer>(layerHandle);
        if (!layer) return;
        JavaList(env, markers).forEach([&](const JavaObject& marker) { addLineMarker<Pieces>(view, *layer, marker); });
    });
}

}  // namespace

JNIEXPORT jlong JNICALL Java_com_quojin_android_map_layer_JniLineLayer_getOrCreateLineLayer(JNIEnv* env, jclass,
                                                                                            jlong viewHandle) {
    return withMap(env, viewHandle, [](QJView& view) { return toHandle(view.getSceneNode()->getOrCreateLineLayer()); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLineLayer_deleteLayer(JNIEnv* env, jclass,
                                                                                  jlong layerHandle) {
    deleteMarkerLayer<QJLineLayer>(env, layerHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLineLayer_setLineHandle(JNIEnv* env, jclass,
                                                                                    jlong lineHandle, jlong layerHandle,
                                                                                    jobject marker) {
    // The line handle is just tested for zero and not stored; the marker gets the fixed added
    // value, as it does in addLineMarker. If one of the three is missing, nothing happens.
    if (lineHandle && layerHandle && marker) guarded(env, [&] { markAsAdded({env, marker}, layerHandle); });
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLineLayer_addLines(JNIEnv* env, jclass, jlong viewHandle,
                                                                               jlong layerHandle, jobject markers) {
    addLineMarkers<PlainPieces>(env, viewHandle, layerHandle, markers);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLineLayer_addNaviLines(JNIEnv* env, jclass,
                                                                                   jlong viewHandle, jlong layerHandle,
                                                                                   jobject markers) {
    addLineMarkers<RoutePieces>(env, viewHandle, layerHandle, markers);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLineLayer_removeLine(JNIEnv* env, jclass, jlong layerHandle,
                                                                                 jlong lineHandle) {
    removeMarker<QJLineLayer>(env, layerHandle, lineHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLineLayer_deleteLine(JNIEnv* env, jclass, jlong layerHandle,
                                                                                 jlong lineHandle) {
    // Makes the same call as removeLine, so a change to one should be made to the other.
    removeMarker<QJLineLayer>(env, layerHandle, lineHandle);
}

JNIEXPORT void JNICALL Java_com_quojin_android_map_layer_JniLineLayer_removeAll(JNIEnv* env, jclass,
                                                                                jlong layerHandle) {
    removeAllMarkers<QJLineLayer>(env, layerHandle);
}
