#pragma once

#include <cfloat>
#include <climits>
#include <cstdint>

#include "foundation/Counted.h"
#include "foundation/Math.h"

/// One bit for each class of data object. Node types are numbered differently.
enum QJDataType : uint64_t {
    QJ_DATA_BASE = 1ULL << 0,
    QJ_DATA_GROUP = 1ULL << 1,
    QJ_DATA_SCENE = 1ULL << 2,
    QJ_DATA_LAYER_GROUP = 1ULL << 3,
    QJ_DATA_MODEL = 1ULL << 4,
    QJ_DATA_MODEL_GROUP = 1ULL << 5,
    QJ_DATA_TEXTURE = 1ULL << 6,
    QJ_DATA_IMAGE = 1ULL << 7,
    QJ_DATA_TEXT = 1ULL << 9,
    QJ_DATA_LABEL = 1ULL << 11,
    QJ_DATA_LABEL_GROUP = 1ULL << 12,
    QJ_DATA_LINE = 1ULL << 13,
    QJ_DATA_LINE_GROUP = 1ULL << 14,
    QJ_DATA_EXTENT = 1ULL << 15,
    QJ_DATA_EXTENT_GROUP = 1ULL << 16,
    QJ_DATA_POINT_IMAGE = 1ULL << 17,
    QJ_DATA_POINT_IMAGE_GROUP = 1ULL << 18,
    QJ_DATA_FACILITY = 1ULL << 19,
    QJ_DATA_FACILITY_GROUP = 1ULL << 20,
    QJ_DATA_POLYGON = 1ULL << 21,
    QJ_DATA_POLYGON_GROUP = 1ULL << 22,
    QJ_DATA_POINT_TEXT = 1ULL << 23,
    QJ_DATA_POINT_TEXT_GROUP = 1ULL << 24,
    QJ_DATA_POLYGON_LABEL = 1ULL << 25,
    QJ_DATA_POLYGON_LABEL_GROUP = 1ULL << 26,
    QJ_DATA_POLYGON_MARK = 1ULL << 27,
    QJ_DATA_POLYGON_MARK_GROUP = 1ULL << 28,
    QJ_DATA_GLTF_MODEL = 1ULL << 29,
    QJ_DATA_EXTERNAL_MODEL = 1ULL << 30,
    QJ_DATA_EXTERNAL_MODEL_GROUP = 1ULL << 31,
};

/// Root of the data model: a loaded map is a tree of these (scene, floors, layers, features). Geometry is in scene
/// units.
///
/// Data objects are made with `new` and end through `ReleaseQJData`. They are counted by the nodes that show them,
/// not by the groups that list them.
class QJData {
public:
    /// What a feature's fields hold until the map or the host sets them. The unset level range is empty.
    static constexpr float kNoHeight = -FLT_MAX;
    static constexpr int kNoId = -1;
    static constexpr int kNoBusinessType = -1;
    static constexpr int kNoMinLevel = INT_MAX;
    static constexpr int kNoMaxLevel = INT_MIN;

    QJData() = default;
    QJData(const QJData&) = delete;
    QJData& operator=(const QJData&) = delete;
    virtual ~QJData() = default;

    void reference() { ++referenceCount_; }
    /// Never deletes: follow it with `ReleaseQJData`, or hold a `QJDataRef`.
    void unreference() { --referenceCount_; }
    [[nodiscard]] int referenceCount() const { return referenceCount_; }

    /// The `QJDataType` bit of the most derived class. A feature's `type` field is another thing: its business code.
    [[nodiscard]] const uint64_t& getType() const { return dataType_; }

    /// Computed while it is empty and kept once it is valid, however the object's geometry changes later.
    BoundingBox& getBoundingBox();
    /// Grows the box over the object's geometry, if it has any; never shrinks it.
    virtual void calcBoundingBox() {}

    /// A floor's `gid`, a layer's `lid`, a feature's `eid`.
    int id = 0;

protected:
    explicit QJData(QJDataType dataType) : dataType_(dataType) {}

    /// Makes the next `getBoundingBox` call `calcBoundingBox` even if the box is valid.
    bool boxPending_ = false;
    BoundingBox boundingBox_;

private:
    int referenceCount_ = 0;
    uint64_t dataType_ = QJ_DATA_BASE;
};

/// Deletes `data` if nothing references it. Never changes the count; null is ignored.
void ReleaseQJData(QJData* data);

struct QJDataCounting {
    static void acquire(QJData* data) { data->reference(); }
    static void release(QJData* data) {
        data->unreference();
        ReleaseQJData(data);
    }
};

/// Holds one reference to a data object, which dies with its last holder.
template <class T = QJData>
using QJDataRef = Counted<T, QJDataCounting>;
