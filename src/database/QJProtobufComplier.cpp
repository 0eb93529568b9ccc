/*
 * Turns a standalone block of bytes into a message object that the caller owns. The four loaders
 * take the same path: an empty block ends as null before the parser is reached, and any other goes
 * to `parseMessage` with missing fields ignored. They are static and keep no state of their own.
 */
#include "database/QJProtobufComplier.h"

#include "QJDataBase/quojin.floor.pb.h"
#include "QJDataBase/quojin.scene.pb.h"
#include "database/ParseMessage.h"

std::unique_ptr<protobuf::Scene> QJProtobufComplier::loadProtoScene(const QJProtobufData& block) {
    return block.empty() ? nullptr : parseMessage<protobuf::Scene>(block, MissingFields::kIgnored);
}

std::unique_ptr<protobuf::FloorGeo> QJProtobufComplier::loadProtoFloorGeo(const QJProtobufData& block) {
    return block.empty() ? nullptr : parseMessage<protobuf::FloorGeo>(block, MissingFields::kIgnored);
}

std::unique_ptr<protobuf::FloorBiz> QJProtobufComplier::loadProtoFloorBiz(const QJProtobufData& block) {
    return block.empty() ? nullptr : parseMessage<protobuf::FloorBiz>(block, MissingFields::kIgnored);
}

std::unique_ptr<protobuf::FloorNavi> QJProtobufComplier::loadProtoFloorNavi(const QJProtobufData& block) {
    return block.empty() ? nullptr : parseMessage<protobuf::FloorNavi>(block, MissingFields::kIgnored);
}
