#pragma once

#include <memory>

#include "database/Messages.h"

/// Bytes that stay the caller's: nothing keeps the pointer.
struct QJProtobufData {
    const unsigned char* data = nullptr;
    unsigned length = 0;

    [[nodiscard]] bool empty() const { return !data || length == 0; }
};

/// Parses messages that arrive on their own, outside a map file. An empty block gives null; a damaged one gives the
/// fields before the damage.
class QJProtobufComplier {
public:
    virtual ~QJProtobufComplier() = default;

    [[nodiscard]] static std::unique_ptr<protobuf::Scene> loadProtoScene(const QJProtobufData& block);
    [[nodiscard]] static std::unique_ptr<protobuf::FloorGeo> loadProtoFloorGeo(const QJProtobufData& block);
    [[nodiscard]] static std::unique_ptr<protobuf::FloorBiz> loadProtoFloorBiz(const QJProtobufData& block);
    [[nodiscard]] static std::unique_ptr<protobuf::FloorNavi> loadProtoFloorNavi(const QJProtobufData& block);
};
