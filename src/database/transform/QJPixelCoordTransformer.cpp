/*
 * Loads floor mappings from a protobuf file and uses them to convert points by floor name. Each
 * entry becomes a mapping that is initialised as it is stored, so the lookup only ever meets
 * mappings that are ready for use. A conversion has to match the location map's id as well as the
 * floor.
 */
#include "database/transform/QJPixelCoordTransformer.h"

#include <algorithm>

#include "QJDataBase/quojin.coordtrans.pb.h"
#include "foundation/Files.h"

namespace {

/// Missing values stay 0, and surplus ones are ignored.
QJPixelCoordTransformPara::Points pointsOf(const google::protobuf::RepeatedField<double>& values) {
    QJPixelCoordTransformPara::Points points;
    const int count = std::min(values.size(), static_cast<int>(2 * points.size()));
    // The values alternate x and y, so value 5 becomes the y of point 2. The limit is 8 values for
    // four points.
    for (int i = 0; i < count; ++i) points[i / 2][i % 2] = values[i];
    return points;
}

std::unique_ptr<QJPixelCoordTransformPara> floorMapping(const protobuf::MapCoordTrans_CoordTrans& entry) {
    auto para = std::make_unique<QJPixelCoordTransformPara>();
    para->name = entry.locfloorname();
    para->gid = entry.gid();
    para->pixelPoints = pointsOf(entry.loccoords());
    para->mapPoints = pointsOf(entry.mapcoords());
    return para;
}

}  // namespace

void QJPixelCoordTransformer::addTransformPara(std::unique_ptr<QJPixelCoordTransformPara>&& para) {
    if (!para) return;
    // Looking up the name creates an empty slot if there is none, which is filled below. A slot
    // already filled keeps its first mapping.
    auto& stored = floors_[para->name];
    if (stored) return;
    stored = std::move(para);
    stored->init();
}

std::string QJPixelCoordTransformer::transform(const std::string& locationMapID, const std::string& floorName,
                                               const Vec2d& point, int& gid, Vec2d& out,
                                               QJPixelCoordTransformMode mode) const {
    const auto floor = floors_.find(floorName);
    if (locationMapID != locationMapID_ || floor == floors_.end()) return {};
    // The conversion works in place on out, so out may have changed even when the returned text is
    // empty.
    out = point;
    if (!floor->second->transform(out, mode)) return {};
    gid = floor->second->gid;
    return mapID_;
}

std::unique_ptr<QJPixelCoordTransformer> QJCreatePixelCoordTransformerProtobuf(const char* path) {
    const auto bytes = readFile(path);
    if (!bytes) return nullptr;
    protobuf::MapCoordTrans message;
    // The result is ignored on purpose of keeping the fields read before an error, and the partial
    // form also accepts absent required fields.
    message.ParsePartialFromString(*bytes);

    auto transformer = std::make_unique<QJPixelCoordTransformer>();
    transformer->setLocationMapID(message.locmapid());
    transformer->setMapID(message.mid());
    transformer->setVersion(message.date_ver());
    // When two entries name the same floor, the first one wins and the later one is destroyed with
    // its temporary.
    for (const auto& entry : message.coordtransparas()) transformer->addTransformPara(floorMapping(entry));
    return transformer;
}
