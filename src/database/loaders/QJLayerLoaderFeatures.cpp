// How the items of a floor's messages become the features of a layer.

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <unordered_map>

#include "QJDataBase/quojin.floor.pb.h"
#include "database/data/DataCoords.h"
#include "database/data/QJLayer.h"
#include "database/data/QJLayerGroup.h"
#include "database/data/QJScene.h"
#include "database/data/areas/QJExtent.h"
#include "database/data/areas/QJModel.h"
#include "database/data/areas/QJPolygon.h"
#include "database/data/points/QJExternalModel.h"
#include "database/data/points/QJFacility.h"
#include "database/data/points/QJPolygonLabel.h"
#include "database/loaders/QJLayerLoader.h"

namespace {

using GeoItem = QJLayerLoader::GeoItem;
using google::protobuf::RepeatedPtrField;

// Stands for a line break inside a label's name: `newLabelText` turns `A%rn%B` into a text of two
// lines.
constexpr char kLineBreakMarker[] = "%rn%";

/// Whether a kind of feature takes the item's height.
template <class Feature, class = void>
constexpr bool kTakesHeight = false;
// Chosen when `Feature` has an accessible member called `height`. For other types
// `decltype(Feature::height)` is ill-formed, this specialisation drops out, and the false above
// stands.
template <class Feature>
constexpr bool kTakesHeight<Feature, std::void_t<decltype(Feature::height)>> = true;

/// Fills one layer: places the shape of each item in the scene and lets a callback complete the feature.
class LayerFiller {
public:
    // Keeps references and pointers only, so a filler must not outlive its arguments. The loaders
    // below use it as a temporary for a single `fill`.
    LayerFiller(const QJLayerLoader& loader, const QJScene* scene, const QJLayerGroup* floor, QJLayer* layer)
        : loader_(loader), scene_(scene), floor_(floor), layer_(layer) {}

    /// `complete(feature, geoItem, bizItem)` gets a feature with its id and shape, and tells whether to keep it.
    template <class Feature, class BizItem, class Complete>
    void fill(const RepeatedPtrField<GeoItem>& geoItems, const RepeatedPtrField<BizItem>& bizItems,
              Complete complete) const {
        // Items are paired by index alone. With one entry missing from either list, the features
        // after the gap would get the data of their neighbours, so nothing is loaded at all.
        if (!scene_ || !floor_ || !layer_ || geoItems.size() != bizItems.size()) return;
        for (int i = 0; i < geoItems.size(); ++i) {
            auto feature = std::make_unique<Feature>();
            feature->id = geoItems[i].eid();
            // The order matters: `complete` may triangulate, which needs the rings that `place`
            // has written. If any step fails, the `unique_ptr` deletes the feature, however much
            // of it was filled, and the loop goes on to the next item.
            if ((!kTakesHeight<Feature> || hasUsableHeight(geoItems[i])) && place(*feature, geoItems[i]) &&
                complete(*feature, geoItems[i], bizItems[i])) {
                layer_->addData(feature.release());
            }
        }
    }

private:
    /// False for NaN, and for a height above the layer that floats cannot hold in scene units: either would put the
    /// feature nowhere. A negative height, however large, stands for the usual height of the kind.
    static bool hasUsableHeight(const GeoItem& item) {
        const float height = item.height();
        // A height of -5 passes at `height < 0` before the product is considered, whereas a
        // positive height whose product overflows to infinity fails.
        return !std::isnan(height) && (height < 0 || std::isfinite(height * kSceneUnitsPerMapUnit));
    }

    // Areas derive from `QJPlane` and have rings, while the other kinds have a single `position`.
    // The choice has to be made at compile time, since neither branch would compile for the other
    // sort of feature.
    template <class Feature>
    bool place(Feature& feature, const GeoItem& item) const {
        if constexpr (std::is_base_of_v<QJPlane, Feature>) {
            return placeRings(feature, loader_.readParts(item));
        } else {
            const auto position = loader_.readPosition(item);
            return position && toScene(*position, feature.position);
        }
    }

    /// The shape gets the outline of the last part that has one, and the holes of all parts.
    bool placeRings(QJPlane& plane, const std::vector<MapRings>& parts) const {
        // Ring 0 of a part overwrites `vertices`, while later rings are appended to `holes`. Parts
        // {A, a1} and {B, b1, b2} therefore give the outline B with the holes a1, b1 and b2. A
        // part without rings changes nothing.
        for (const MapRings& rings : parts) {
            for (size_t i = 0; i < rings.size(); ++i) {
                // The new hole is added only when `i` is above 0, as just one side of the
                // conditional is evaluated. A single point that cannot be placed rejects the whole
                // feature, not only its ring.
                if (!toOpenRing(rings[i], i == 0 ? plane.vertices : plane.holes.emplace_back())) return false;
            }
        }
        // `readParts` reports an unreadable item as having no parts.
        return !parts.empty();
    }

    // Drops the last point, which in a closed ring repeats the first: five points for a square
    // become four vertices. The test for an empty ring keeps the unsigned `size() - 1` from
    // wrapping round to a huge count.
    bool toOpenRing(const MapPoints& closedRing, QJPlane::Ring& ring) const {
        ring.resize(closedRing.empty() ? 0 : closedRing.size() - 1);
        for (size_t i = 0; i < ring.size(); ++i) {
            if (!toScene(closedRing[i], ring[i])) return false;
        }
        return true;
    }

    /// False for a point that floats cannot hold.
    bool toScene(const Vec2d& mapPoint, Vec3f& scenePoint) const {
        // A layer without a valid height of its own lies at the height of its floor. Either height
        // is then taken relative to the scene's `z`. The item's own height plays no part in its
        // position.
        const float height = layer_->isHeightValid() ? layer_->height : floor_->height;
        // In double until the origin is subtracted: floats step by a whole map unit near 1e7.
        Vec3d point(mapPoint, (height - scene_->z) * kSceneUnitsPerMapUnit);
        QJConvertMapCoordToLayerCoord(scene_, layer_, point);
        scenePoint = point;
        // Tested after the narrowing to float, so that a coordinate that was finite as a double
        // but exceeds the float range of about 3.4e38 is refused too.
        return isFinite(scenePoint);
    }

    const QJLayerLoader& loader_;
    const QJScene* scene_;
    const QJLayerGroup* floor_;
    QJLayer* layer_;
};

/// The room types of a floor by `eid`, gathered at the first look-up: most maps give each label a type of its own.
class ModelTypes {
public:
    // Keeps a reference, so the message must outlive this object.
    explicit ModelTypes(const protobuf::FloorBiz& biz) : biz_(biz) {}

    /// Answers as `QJLayerLoader::getModelInfoTypeByEid` does.
    int of(int eid) {
        // An empty map doubles as the sign that nothing has been gathered yet. On a floor without
        // rooms the gathering is repeated at each look-up, but there is nothing to go through.
        if (types_.empty()) {
            types_.reserve(biz_.modellayer_size());
            // `emplace` leaves an existing entry alone, so the first room wins when an `eid`
            // occurs twice: rooms (7, type 3) and (7, type 5) give 3. Assigning through `[]` would
            // let the last one win and break the match with `getModelInfoTypeByEid`.
            for (const auto& model : biz_.modellayer()) types_.emplace(model.eid(), model.type());
        }
        const auto entry = types_.find(eid);
        return entry == types_.end() ? 0 : entry->second;
    }

private:
    const protobuf::FloorBiz& biz_;
    std::unordered_map<int, int> types_;
};

// A field missing from the message is copied as its protobuf default, so a caller that wants
// another fallback must apply it after this call.
template <class Feature, class BizItem>
void copyIdentity(Feature& feature, const BizItem& info) {
    feature.fid = info.fid();
    feature.name = info.name();
    feature.ename = info.ename();
    feature.type = info.type();
}

// Casts to whatever type the feature declares for its levels, which lets one template serve
// features whose level fields differ in type.
template <class Feature, class BizItem>
void copyLevels(Feature& feature, const BizItem& info) {
    feature.minLevel = static_cast<decltype(feature.minLevel)>(info.minlevel());
    feature.maxLevel = static_cast<decltype(feature.maxLevel)>(info.maxlevel());
}

// `Content` is a string for a single line or a vector of strings for several. The result is a raw
// pointer to a new object, and the loaders hand it straight to a feature.
template <class Content>
QJText* newText(int id, Content content) {
    auto* text = new QJText(std::move(content));
    text->id = id;
    return text;
}

/// Null for an empty name.
QJText* newSingleLineText(int id, const std::string& name) {
    return name.empty() ? nullptr : newText(id, name);
}

/// Null for an empty name.
QJText* newLabelText(int id, const std::string& name) {
    // An empty name holds no marker, so it leaves here and gets its null from `newSingleLineText`.
    if (name.find(kLineBreakMarker) == std::string::npos) return newSingleLineText(id, name);
    std::vector<std::string> lines;
    QJLayerLoader::splitString(name, kLineBreakMarker, lines);
    // `Shop%rn%` contains the marker but splits into one piece, because an empty last piece is
    // dropped. It then becomes an ordinary single-line text rather than a list of one line.
    return lines.size() == 1 ? newText(id, std::move(lines.front())) : newText(id, std::move(lines));
}

}  // namespace

void QJLayerLoader::_loadQJModelGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene,
                                      const QJLayerGroup* floor, QJLayer* layer) const {
    if (!geo || !biz) return;
    // `info` is generic because each business list has its own message type.
    const auto complete = [](QJModel& model, const GeoItem& item, const auto& info) {
        model.eid = item.eid();
        model.height = item.height();
        copyIdentity(model, info);
        copyLevels(model, info);
        // The result decides whether the model is kept, so a shape that fails to triangulate never
        // reaches the layer.
        return model.triangulateProcess();
    };
    LayerFiller(*this, scene, floor, layer).fill<QJModel>(geo->modellayer(), biz->modellayer(), complete);
}

void QJLayerLoader::_loadQJExtentGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene,
                                       const QJLayerGroup* floor, QJLayer* layer) const {
    if (!geo || !biz) return;
    // The business item is not read, yet the two lists must still be equally long for any extent
    // to load.
    const auto complete = [](QJExtent& extent, const GeoItem& item, const auto& /*info*/) {
        extent.eid = item.eid();
        return extent.triangulateProcess();
    };
    LayerFiller(*this, scene, floor, layer).fill<QJExtent>(geo->extentlayer(), biz->extentlayer(), complete);
}

void QJLayerLoader::_loadQJPolygonGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene,
                                        const QJLayerGroup* floor, QJLayer* layer) const {
    if (!geo || !biz) return;
    const auto complete = [](QJPolygon& polygon, const GeoItem& item, const auto& info) {
        polygon.height = item.height();
        copyIdentity(polygon, info);
        return polygon.triangulateProcess();
    };
    LayerFiller(*this, scene, floor, layer).fill<QJPolygon>(geo->polygonlayer(), biz->polygonlayer(), complete);
}

void QJLayerLoader::_loadQJLabelGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene,
                                      const QJLayerGroup* floor, QJLayer* layer) const {
    if (!geo || !biz) return;
    // Lives outside the callback so that the room types are gathered at most once per layer.
    // Capturing it by reference works because `fill` finishes before this method returns.
    ModelTypes modelTypes(*biz);
    const auto complete = [&](QJLabel& label, const GeoItem& item, const auto& info) {
        // A label without a name is left out, even if it has an `ename`.
        if (info.name().empty()) return false;
        label.eid = item.eid();
        label.height = item.height();
        copyIdentity(label, info);
        // Has to follow `copyIdentity`, which has just written the default for a missing type. A
        // label with `eid` 12 and no type takes the type of the room with `eid` 12, or 0 if the
        // floor has no such room.
        if (!info.has_type()) label.type = modelTypes.of(item.eid());
        copyLevels(label, info);
        label.addText(newLabelText(item.eid(), info.name()));
        // Receives null when `ename` is empty, since only `name` was checked above.
        label.addEText(newLabelText(item.eid(), info.ename()));
        return true;
    };
    LayerFiller(*this, scene, floor, layer).fill<QJLabel>(geo->labellayer(), biz->labellayer(), complete);
}

void QJLayerLoader::_loadQJPolygonLabelGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene,
                                             const QJLayerGroup* floor, QJLayer* layer) const {
    if (!geo || !biz) return;
    const auto complete = [](QJPolygonLabel& label, const GeoItem& item, const auto& info) {
        if (info.name().empty()) return false;
        label.eid = item.eid();
        label.height = item.height();
        label.width = info.width();
        label.angle = info.angle();
        // The name is not split here, so a `%rn%` in it stays in the text as it is.
        label.addText(newSingleLineText(item.eid(), info.name()));
        return true;
    };
    LayerFiller(*this, scene, floor, layer)
        .fill<QJPolygonLabel>(geo->polygonlabellayer(), biz->polygonlabellayer(), complete);
}

void QJLayerLoader::_loadQJFacilityGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene,
                                         const QJLayerGroup* floor, QJLayer* layer) const {
    if (!geo || !biz) return;
    const auto complete = [](QJFacility& facility, const GeoItem& item, const auto& info) {
        facility.eid = item.eid();
        // Without a height in the item, the facility keeps the one it was constructed with instead
        // of the protobuf default.
        if (item.has_height()) facility.height = item.height();
        facility.fid = info.fid();
        facility.type = info.type();
        copyLevels(facility, info);
        // Unlike a label, a facility without a name is kept; `addText` then receives null.
        facility.addText(newSingleLineText(item.eid(), info.name()));
        return true;
    };
    LayerFiller(*this, scene, floor, layer).fill<QJFacility>(geo->poilayer(), biz->poilayer(), complete);
}

void QJLayerLoader::_loadQJExternalModelGroup(const FloorGeo* geo, const FloorBiz* biz, const QJScene* scene,
                                              const QJLayerGroup* floor, QJLayer* layer) const {
    if (!geo || !biz) return;
    const auto complete = [](QJExternalModel& model, const GeoItem& item, const auto& info) {
        model.eid = item.eid();
        copyIdentity(model, info);
        // Nothing is left to reject here: a model that has been placed is kept, with or without a
        // name.
        return true;
    };
    LayerFiller(*this, scene, floor, layer)
        .fill<QJExternalModel>(geo->externalmodellayer(), biz->externalmodellayer(), complete);
}

int QJLayerLoader::getModelInfoTypeByEid(const FloorBiz* biz, int count, int eid) {
    if (!biz) return 0;
    // `count` is capped by the real number of rooms: 50 on a floor of three looks at three, and
    // zero or a negative count looks at none and gives 0.
    for (int i = 0; i < std::min(count, biz->modellayer_size()); ++i) {
        if (biz->modellayer(i).eid() == eid) return biz->modellayer(i).type();
    }
    return 0;
}
