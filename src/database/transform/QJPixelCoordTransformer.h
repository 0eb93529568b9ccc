#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "database/transform/QJPixelCoordTransformPara.h"

/// Relates the floors of a positioning system's map to those of a map.
class QJPixelCoordTransformer {
public:
    virtual ~QJPixelCoordTransformer() = default;

    void setLocationMapID(const std::string& id) { locationMapID_ = id; }
    [[nodiscard]] const std::string& getLocationMapID() const { return locationMapID_; }
    void setMapID(const std::string& id) { mapID_ = id; }
    [[nodiscard]] const std::string& getMapID() const { return mapID_; }
    void setVersion(uint64_t version) { version_ = version; }
    [[nodiscard]] uint64_t getVersion() const { return version_; }

    /// Initialises and takes the mapping. When its floor already has one, it stays with the caller.
    void addTransformPara(std::unique_ptr<QJPixelCoordTransformPara>&& para);

    /// Returns the map id, or an empty text for another location map, an unknown floor or mode, or a result of NaN.
    /// `gid` is written on success only.
    std::string transform(const std::string& locationMapID, const std::string& floorName, const Vec2d& point, int& gid,
                          Vec2d& out, QJPixelCoordTransformMode mode) const;

private:
    std::map<std::string, std::unique_ptr<QJPixelCoordTransformPara>> floors_;
    std::string locationMapID_;
    std::string mapID_;
    uint64_t version_ = 0;
};

/// Reads a coordinate-transform file; null when it cannot be read. A damaged file gives what precedes the damage.
[[nodiscard]] std::unique_ptr<QJPixelCoordTransformer> QJCreatePixelCoordTransformerProtobuf(const char* path);
