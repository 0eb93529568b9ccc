// Opening a map, and the messages that the database holds.

#include "database/QJDataBaseComplier.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "QJDataBase/quojin.floor.pb.h"
#include "QJDataBase/quojin.map.pb.h"
#include "QJDataBase/quojin.scene.pb.h"
#include "database/MessageLists.h"
#include "database/ParseMessage.h"
#include "foundation/Files.h"

using protobuf::FloorBiz;
using protobuf::FloorGeo;
using protobuf::FloorNavi;

namespace {

// The shortest of the three lengths wins: a length of 500 over 200 bytes gives 200. The block is
// made from a pointer into `bytes`, which must stay alive and unchanged while the block is in use.
QJProtobufData prefixOf(const std::string& bytes, uint64_t length) {
    return {reinterpret_cast<const unsigned char*>(bytes.data()),
            static_cast<unsigned>(std::min<uint64_t>({length, bytes.size(), UINT_MAX}))};
}

// The stored length may be wrong: prefixOf cuts one that exceeds the data, and a shorter one
// leaves the remaining bytes unread.
QJProtobufData messageIn(const protobuf::Map_Buffer& buffer) {
    return prefixOf(buffer.data(), buffer.len());
}

template <class Message>
const Message* messageOf(const QJDataBaseComplier::PerFloor<Message>& messages, int gid) {
    // Uses find rather than the index operator, so that asking for an unknown floor does not add
    // an entry for it.
    const auto found = messages.find(gid);
    return found == messages.end() ? nullptr : found->second.get();
}

// The floor comes from the message itself, whereas initFloorDatas takes it from the surrounding
// buffer. True means that the block was not empty, not that all of it could be read.
template <class Message, class Store>
bool loadUnderOwnGid(const QJProtobufData& block, Store store) {
    if (block.empty()) return false;
    auto message = parseMessage<Message>(block);
    // Read before the message is moved away.
    const int gid = message->gid();
    store(gid, std::move(message));
    return true;
}

// Text i belongs to item i, so the result must keep the order and length of the list, empty names
// included.
template <class List, class TextOf>
std::vector<std::string> upperCased(const List& items, TextOf textOf) {
    std::vector<std::string> texts;
    texts.reserve(items.size());
    for (const auto& item : items) QJDataBaseComplier::caseString(texts.emplace_back(textOf(item)));
    return texts;
}

}  // namespace

QJDataBaseComplier::QJDataBaseComplier() = default;

QJDataBaseComplier::~QJDataBaseComplier() = default;

// If the file cannot be read, the map that was open before stays as it is.
bool QJDataBaseComplier::init(const char* path) {
    const auto bytes = readFile(path);
    if (!bytes) return false;
    replaceContents(prefixOf(*bytes, bytes->size()));
    return true;
}

bool QJDataBaseComplier::init(const QJProtobufData& block) {
    if (block.empty()) return false;
    replaceContents(block);
    return true;
}

// The old scene and floors must go before the new ones are read. Otherwise floors that the new map
// lacks would survive, and so would a scene if it has none. Pointers from earlier queries are
// invalid afterwards.
void QJDataBaseComplier::replaceContents(const QJProtobufData& block) {
    mapMessage_ = parseMessage<protobuf::Map>(block);
    dataVersion_ = clampDataVersion(mapMessage_->file_ver());
    releaseSceneData();
    releaseFloorDatas();
    initSceneData();
    initFloorDatas();
}

// The caller owns the returned bytes and releases them with std::free. On failure the result is
// null and `length` keeps its value.
unsigned char* QJDataBaseComplier::readByteBuffer(const char* path, int& length) {
    unsigned size = 0;
    unsigned char* bytes = QJReadByteBuffer(path, size);
    if (!bytes || size > INT_MAX) {
        std::free(bytes);
        return nullptr;
    }
    length = static_cast<int>(size);
    return bytes;
}

void QJDataBaseComplier::initSceneData() {
    if (!mapMessage_) return;
    const auto isScene = [](const auto& buffer) { return buffer.btype() == kSceneBuffer; };
    // The first scene buffer counts and later ones are ignored. For floors it is the other way
    // round: a later buffer of the same gid and type replaces the earlier one.
    if (const auto* buffer = firstItem(mapMessage_->buffers(), isScene)) {
        sceneMessage_ = parseMessage<protobuf::Scene>(messageIn(*buffer));
    }
}

void QJDataBaseComplier::initFloorDatas() {
    if (!mapMessage_) return;
    for (const auto& buffer : mapMessage_->buffers()) {
        storeFloorMessage(buffer.gid(), buffer.btype(), messageIn(buffer));
    }
    // Done once after all the buffers, so a floor that is stored twice has its names converted
    // only once.
    updateCaseMap();
}

// Unlike the load methods, this stores an empty message for an empty block. Scene buffers and
// unknown types fall through to the default and are skipped.
void QJDataBaseComplier::storeFloorMessage(int gid, int btype, const QJProtobufData& block) {
    switch (btype) {
        case kFloorGeoBuffer:
            storeFloorGeo(gid, parseMessage<FloorGeo>(block));
            break;
        case kFloorBizBuffer:
            storeFloorBiz(gid, parseMessage<FloorBiz>(block));
            break;
        case kFloorNaviBuffer:
            floorNavis_[gid] = parseMessage<FloorNavi>(block);
            break;
        default:
            break;
    }
}

// The indexes hold positions in the lists of this very message, so they must be renewed whenever
// it is replaced. Old ones would lead to the wrong items. The index of the FloorBiz facilities
// shares the record and is left alone.
void QJDataBaseComplier::storeFloorGeo(int gid, std::unique_ptr<FloorGeo> geo) {
    EidIndexes& indexes = eidIndexes_[gid];
    indexes.labelGeos = EidIndex(geo->labellayer());
    indexes.facilityGeos = EidIndex(geo->poilayer());
    indexes.externalModelGeos = EidIndex(geo->externalmodellayer());
    floorGeos_[gid] = std::move(geo);
}

void QJDataBaseComplier::storeFloorBiz(int gid, std::unique_ptr<FloorBiz> biz) {
    eidIndexes_[gid].facilityBizs = EidIndex(biz->poilayer());
    // updateCaseMap skips floors that already have names, so the old ones must go or they would
    // outlive the message they came from.
    for (CaseMap* names : {&modelNameCase_, &modelENameCase_, &externalModelNameCase_}) names->erase(gid);
    floorBizs_[gid] = std::move(biz);
}

void QJDataBaseComplier::updateCaseMap() {
    for (const auto& [gid, biz] : floorBizs_) {
        // One map answers for all three, because they are filled and erased together.
        if (modelNameCase_.count(gid) != 0) continue;
        modelNameCase_[gid] = upperCased(biz->modellayer(), kNameOf);
        modelENameCase_[gid] = upperCased(biz->modellayer(), kENameOf);
        externalModelNameCase_[gid] = upperCased(biz->externalmodellayer(), kNameOf);
    }
}

// Changes ASCII letters only and keeps the length, so in UTF-8 "Café" becomes "CAFé". Whatever
// follows a null character stays as it was.
void QJDataBaseComplier::caseString(std::string& text) {
    for (char& character : text) {
        if (character == '\0') break;
        if (character >= 'a' && character <= 'z') character = static_cast<char>(character - 'a' + 'A');
    }
}

// The scene and the floors remain usable, being messages of their own, but initSceneData and
// initFloorDatas do nothing from then on.
void QJDataBaseComplier::releaseMapData() {
    mapMessage_.reset();
}

void QJDataBaseComplier::releaseSceneData() {
    sceneMessage_.reset();
}

// The indexes and the upper-case names are derived from the messages, so they are cleared along
// with them.
void QJDataBaseComplier::releaseFloorDatas() {
    floorGeos_.clear();
    floorBizs_.clear();
    floorNavis_.clear();
    eidIndexes_.clear();
    modelNameCase_.clear();
    modelENameCase_.clear();
    externalModelNameCase_.clear();
}

bool QJDataBaseComplier::loadScene(const QJProtobufData& block) {
    if (block.empty()) return false;
    sceneMessage_ = parseMessage<protobuf::Scene>(block);
    return true;
}

bool QJDataBaseComplier::loadLayerGroupGeo(const QJProtobufData& block) {
    return loadUnderOwnGid<FloorGeo>(block, [&](int gid, auto geo) { storeFloorGeo(gid, std::move(geo)); });
}

bool QJDataBaseComplier::loadLayerGroupBiz(const QJProtobufData& block) {
    return loadUnderOwnGid<FloorBiz>(block, [&](int gid, auto biz) {
        storeFloorBiz(gid, std::move(biz));
        // Needed because storing has just erased this floor's names. Floors that still have theirs
        // are passed over.
        updateCaseMap();
    });
}

// Nothing is derived from a FloorNavi here, so replacing the message is enough.
bool QJDataBaseComplier::loadLayerGroupNavi(const QJProtobufData& block) {
    return loadUnderOwnGid<FloorNavi>(block, [&](int gid, auto navi) { floorNavis_[gid] = std::move(navi); });
}

const FloorGeo* QJDataBaseComplier::queryFloorGeo(int gid) const {
    return messageOf(floorGeos_, gid);
}

const FloorBiz* QJDataBaseComplier::queryFloorBiz(int gid) const {
    return messageOf(floorBizs_, gid);
}

const FloorNavi* QJDataBaseComplier::queryFloorNavi(int gid) const {
    return messageOf(floorNavis_, gid);
}

// The fallback is protobuf's shared default message, which lives as long as the program, so
// callers can loop over its empty lists without a null test. Where an unknown floor must be told
// from an empty one, use queryFloorGeo.
const FloorGeo& QJDataBaseComplier::geoOrEmpty(int gid) const {
    const FloorGeo* geo = queryFloorGeo(gid);
    return geo ? *geo : FloorGeo::default_instance();
}

const FloorBiz& QJDataBaseComplier::bizOrEmpty(int gid) const {
    const FloorBiz* biz = queryFloorBiz(gid);
    return biz ? *biz : FloorBiz::default_instance();
}

// An unknown floor gets empty indexes, in which each lookup returns null. The reference for a
// known floor is valid until releaseFloorDatas.
const QJDataBaseComplier::EidIndexes& QJDataBaseComplier::indexesOf(int gid) const {
    static const EidIndexes kNone;
    const auto found = eidIndexes_.find(gid);
    return found == eidIndexes_.end() ? kNone : found->second;
}
