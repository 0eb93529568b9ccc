// Writing map files.

#include <cstdint>
#include <fstream>

#include "QJDataBase/quojin.map.pb.h"
#include "QJDataBase/quojin.scene.pb.h"
#include "database/ParseMessage.h"
#include "database/QJDataBaseComplier.h"

namespace {

// Adds one buffer record, for the scene and for each floor block alike. The bytes are copied into
// the message, so the caller's block need not outlive the call.
void appendBuffer(protobuf::Map& map, int gid, const QJProtobufData& block, const QJProtobufParas& paras) {
    protobuf::Map_Buffer& buffer = *map.add_buffers();
    buffer.set_gid(gid);
    buffer.set_file_ver(paras.file_ver);
    buffer.set_btype(paras.btype);
    buffer.set_data(block.empty() ? std::string() : std::string(block.data, block.data + block.length));
    // Taken from the stored string, not from `block.length`, so the two agree even for a null
    // pointer with a non-zero length: both are then empty.
    buffer.set_len(buffer.data().size());
}

}  // namespace

// Must come before any insert or save, which fail without a message. The path is only checked for
// being non-empty; no file is opened here. A second call starts a new message and drops the
// buffers gathered so far.
bool QJDataBaseComplier::create(const char* path, const QJSMapConfig& config) {
    if (!path || !*path) return false;
    mapMessage_ = std::make_unique<protobuf::Map>();
    mapMessage_->set_mid(config.mid);
    mapMessage_->set_file_ver(config.file_ver);
    // Widening keeps the sign, so -1 is stored with all 64 bits set, and the low 32 bits still
    // give back the original value.
    mapMessage_->set_date_ver(static_cast<uint64_t>(int64_t{config.date_ver}));
    mapMessage_->set_mname(config.mname);
    mapMessage_->set_hash_code(config.hash_code);
    mapMessage_->set_key(config.key);
    mapMessage_->set_file_date(config.file_date);
    mapMessage_->set_desc(config.desc);
    mapMessage_->set_read_only(config.read_only);
    return true;
}

bool QJDataBaseComplier::insertScene(QJProtobufData block, QJProtobufParas paras) {
    if (!mapMessage_) return false;
    // The scene goes in under gid 0, and each further call adds another buffer instead of
    // replacing the first.
    appendBuffer(*mapMessage_, 0, block, paras);
    sceneMessage_ = parseMessage<protobuf::Scene>(block);
    return true;
}

bool QJDataBaseComplier::insertFloorData(int gid, QJProtobufData block, QJProtobufParas paras) {
    if (!mapMessage_) return false;
    appendBuffer(*mapMessage_, gid, block, paras);
    storeFloorMessage(gid, paras.btype, block);
    updateCaseMap();
    return true;
}

bool QJDataBaseComplier::save(const char* path) const {
    if (!path || !*path || !mapMessage_) return false;
    std::string bytes;
    // The partial form skips the check for required fields. Serializing to memory first means that
    // a failure here leaves an existing file at `path` untouched.
    if (!mapMessage_->SerializePartialToString(&bytes)) return false;

    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the stream, so an error that shows only then still reaches `good()`. A file
    // that failed to open also ends as false here.
    file.close();
    return file.good();
}
