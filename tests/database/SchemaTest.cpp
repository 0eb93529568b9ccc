// Pins the wire format of stored files with bytes that the generated classes had no part in making.

#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/text_format.h>

#include "QJDataBase/quojin.floor.pb.h"
#include "QJDataBase/quojin.scene.pb.h"

using namespace std::string_literals;
using google::protobuf::DescriptorPool;
using google::protobuf::Message;
using google::protobuf::MessageFactory;
using testing::ElementsAre;

namespace {

// A field is its tag bytes in hexadecimal, its label (! required, ? optional, * repeated), its type and its name.
const std::string kFeatureFields = "08!i:eid 12?s:fid 18?i:type 22?s:name 2A?s:ename 30?i:minlevel 38?i:maxlevel";
// The tag holds the field number times 8 plus the wire type, as a varint. For example 9A01 is 154
// = 19 * 8 + 2, so field 19 with a length prefix. Repeated numbers carry the tag of a single
// value, which means they are written unpacked.
const std::map<std::string, std::string> kFieldsByMessage = {
    {"Map",
     "0A!s:mid 10!i:file_ver 18!u:date_ver 22!s:mname 2A!s:hash_code 32?s:key 3A?s:file_date 42?s:desc 48?t:read_only "
     "52*m:buffers 5A*s:keys"},
    {"Map.Buffer", "08!i:gid 10!i:file_ver 18!i:btype 20!u:len 2A!b:data"},
    {"MapCoordTrans", "0A!s:locMapID 12!s:mid 18!i:file_ver 20!u:date_ver 2A*m:coordTransParas"},
    {"MapCoordTrans.CoordTrans", "0A!s:locFloorName 11*d:locCoords 18!i:gid 21*d:mapCoords"},
    {"MapData",
     "0A!s:mid 10!i:file_ver 18!u:date_ver 22!s:mname 2A!s:hash_code 32?s:key 3A?s:file_date 42?s:desc 48?t:read_only"},
    {"Scene",
     "9A01!s:mid A001!i:file_ver A801!u:date_ver B201!s:mname BA01!s:hash_code C201?s:key CA01?s:desc D001?t:read_only "
     "0D?f:x 15?f:y 1D?f:z 25?f:minX 2D?f:minY 35?f:maxX 3D?f:maxY 42?s:defGid 4D?f:defCenX 55?f:defCenY 5D?f:defCenZ "
     "65?f:height 6D?f:rotateAngleX 75?f:rotateAngleY 7D?f:rotateAngleZ 8501?f:scale 8A01?s:scaleLevel "
     "9201*m:layerGroups"},
    {"Scene.LayerGroup", "08?i:gid 12?s:gname 1A?s:alias 25?f:height 2A?s:desc 32*m:layers"},
    {"Scene.Layer",
     "08?i:lid 12?s:lname 1A?s:alias 20?e:ltype 2D?f:offsetX 35?f:offsetY 3D?f:height 45?f:rotateAngleX "
     "4D?f:rotateAngleY 55?f:rotateAngleZ 5D?f:minScaleLevel 65?f:maxScaleLevel 68?t:isVisible 70?t:isSelectable "
     "78?t:isEditable 8201?s:desc"},
    {"FloorGeo",
     "0A!s:mid 10!i:gid 1D?f:height 22*m:extentLayer 2A*m:modelLayer 32*m:labelLayer 3A*m:poiLayer 42*m:polygonLayer "
     "4A*m:polygonLabelLayer 52*m:liftLayer 5A*m:stairLayer 62*m:escalatorLayer 6A*m:externalModelLayer"},
    {"FloorGeo.GeneralGeoInfo", "08!i:eid 12?s:geo 1D?f:height 25?f:area 2A*m:idxs 31*d:pts"},
    {"FloorGeo.GeneralGeoInfo.IndexInfo", "08*i:idxs"},
    {"FloorBiz",
     "0A!s:mid 10!i:gid 1A*m:extentLayer 22*m:modelLayer 2A*m:labelLayer 32*m:poiLayer 3A*m:polygonLayer "
     "42*m:liftLayer 4A*m:stairLayer 52*m:polygonLabelLayer 5A*m:externalModelLayer"},
    {"FloorBiz.ExtentBizInfo", kFeatureFields},
    {"FloorBiz.LabelBizInfo", kFeatureFields},
    {"FloorBiz.PolygonBizInfo", kFeatureFields},
    {"FloorBiz.POIBizInfo", kFeatureFields},
    {"FloorBiz.ExternalModelBizInfo", kFeatureFields},
    {"FloorBiz.ModelBizInfo", kFeatureFields + " 40?i:pass"},
    {"FloorBiz.LiftBizInfo", "08!i:eid 12?s:fid 18?i:type 20?i:flag 2A?s:floor 30?i:minlevel 38?i:maxlevel"},
    {"FloorBiz.StairBizInfo", "08!i:eid 12?s:fid 18?i:type 20?i:flag 28?i:minlevel 30?i:maxlevel"},
    {"FloorBiz.PolygonLabelBizInfo", "08!i:eid 12?s:fid 18?i:type 25?f:width 2A?s:name 32?s:ename 3D?f:angle"},
    {"FloorNavi", "0A!s:mid 10!i:gid 1A*m:naviNodes 22*m:naviSegments 2A*m:naviZones 32*m:naviModels 38*i:nextFloors"},
    {"FloorNavi.NaviNode",
     "08?i:nodeId 10?i:nodeType 18?i:liftType 20?i:liftFlag 28?i:liftEntry 32?s:liftFloor 3A?s:linkSeg 42?s:geo "
     "48?i:entranceType 52?s:entranceFloor 58?i:doortype 60*i:idxs 69*d:pts"},
    {"FloorNavi.NaviSegment",
     "08?i:segmentId 10?i:snode 18?i:enode 21?d:length 28?i:rank 32?s:name 38?i:entry 42?s:desc 4A?s:geo 50?i:through "
     "58*i:idxs 61*d:pts"},
    {"FloorNavi.NaviZone", "08!i:id 10!i:type 1A?s:geo 22*s:rejects 28*i:idxs 31*d:pts"},
    {"FloorNavi.NaviModel", "08!i:modelid 10*i:doorids 18*i:nodetypes 20*i:entrytypes"},
};

// One sample per type letter: the type's protobuf name, the bytes that follow the tag, and what
// the text format prints after the field's name.
struct Value {
    std::string typeName;
    std::string bytes;
    std::string text;
};

// The samples are chosen to expose a changed type. The int32 -2 takes ten bytes because it is
// sign-extended to 64 bits, and 4294967297 is 2^32 + 1, which a 32-bit field would cut to 1.
// Floats and doubles are little-endian. Literals with zero bytes need the s suffix, as a plain C
// string would end at the first zero.
const std::map<char, Value> kValuesByType = {
    {'s', {"string", "\x02hi", R"(: "hi")"}},
    {'b', {"bytes", "\x02\x00\x01"s, R"(: "\000\001")"}},
    {'i', {"int32", "\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", ": -2"}},
    {'u', {"uint64", "\x81\x80\x80\x80\x10", ": 4294967297"}},
    {'f', {"float", "\x00\x00\x20\x40"s, ": 2.5"}},
    {'d', {"double", "\x00\x00\x00\x00\x00\x00\x04\xC0"s, ": -2.5"}},
    {'t', {"bool", "\x01", ": true"}},
    {'e', {"enum", "\x28", ": RASTERATA"}},
    {'m', {"message", "\x00"s, " {\n}"}},
};

// Takes two digits per byte, so "9A01" gives the bytes 9A and 01.
std::string fromHex(const std::string& digits) {
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

void expectField(Message& message, const std::string& description) {
    SCOPED_TRACE(message.GetTypeName() + " " + description);
    // The label separates the tag from the rest. In "9A01!s:mid" it stands at 4, the type letter
    // at 5, and the name starts at 7, after the colon.
    const size_t labelAt = description.find_first_of("!?*");
    const Value& value = kValuesByType.at(description[labelAt + 1]);
    const std::string name = description.substr(labelAt + 3);
    const std::string bytes = fromHex(description.substr(0, labelAt)) + value.bytes;

    const auto* field = message.GetDescriptor()->FindFieldByName(name);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->type_name(), value.typeName);
    EXPECT_EQ(field->is_required() ? '!' : field->is_repeated() ? '*' : '?', description[labelAt]);

    // Only this one field is present, so the parse must tolerate missing required ones. Parsing
    // clears the message first, which lets the caller reuse one message for all fields.
    ASSERT_TRUE(message.ParsePartialFromString(bytes));
    std::string text;
    google::protobuf::TextFormat::PrintToString(message, &text);
    // A tag the schema does not know would be printed by its number and not by its name, so this
    // ties the tag to the field.
    EXPECT_EQ(text, name + value.text + "\n");
    // Reading alone would accept a repeated number in packed form as well; writing the same bytes
    // back also pins the form that is stored.
    EXPECT_EQ(message.SerializePartialAsString(), bytes);
}

TEST(Schemas, EveryMessageIsRegisteredAndEveryFieldKeepsItsWireForm) {
    // A name entered twice in the table would silently be dropped by the map, and this count
    // reveals it.
    ASSERT_EQ(kFieldsByMessage.size(), 26u);
    for (const auto& [name, fields] : kFieldsByMessage) {
        const auto* descriptor = DescriptorPool::generated_pool()->FindMessageTypeByName("protobuf." + name);
        ASSERT_NE(descriptor, nullptr) << name;
        // The prototype belongs to the factory and is constant, so New makes a separate message
        // that the test owns and can fill.
        const std::unique_ptr<Message> message(MessageFactory::generated_factory()->GetPrototype(descriptor)->New());

        std::istringstream list(fields);
        int count = 0;
        for (std::string field; list >> field; ++count) expectField(*message, field);
        // The loop finds fields that are listed but gone from the schema; the count finds those
        // that the schema has and the list lacks.
        EXPECT_EQ(descriptor->field_count(), count) << name;
    }
}

TEST(Schemas, PackedListsAreReadButWrittenUnpacked) {
    const std::string number = kValuesByType.at('d').bytes;
    protobuf::FloorGeo::GeneralGeoInfo item;
    // After eid 5, tag 2A opens an index message whose 0A 02 0A 14 is a packed list of 10 and 20.
    // Tag 32 with length 10 hex announces 16 bytes, the two doubles.
    ASSERT_TRUE(item.ParseFromString(fromHex("08052A040A020A143210") + number + number));

    EXPECT_THAT(item.idxs(0).idxs(), ElementsAre(10, 20));
    EXPECT_THAT(item.pts(), ElementsAre(-2.5, -2.5));
    // Each value now has a tag of its own: 08 before 10 and 20, and 31 before each double.
    EXPECT_EQ(item.SerializeAsString(), fromHex("08052A04080A081431") + number + fromHex("31") + number);
}

TEST(Schemas, LayerTypesKeepTheirNumbers) {
    std::string types;
    // Walks all numbers below 100 and skips the gaps, so an added, removed, renamed or renumbered
    // type in that range changes the text.
    for (int number = 0; number < 100; ++number) {
        if (!protobuf::Scene::Layer::Type_IsValid(number)) continue;
        types += std::to_string(number) + " " + protobuf::Scene::Layer::Type_Name(number) + ", ";
    }
    EXPECT_EQ(
        types,
        "1 GEOPOINT, 2 GEOPOINT_ESCALATOR, 3 GEOPOINT_LIFT, 4 GEOPOINT_STAIR, 5 GEOPOINT_PANORAMA, 6 GEOPOINT_POI, "
        "7 GEOPOINT_STORELABEL, 8 GEOPOINT_NAVINODE, 9 GEOPOINT_MODEL, 20 GEOLINE, 21 GEOLINE_NAVISEGMENT, "
        "22 GEOLINE_BORDER, 30 GEOPOLYGON, 31 GEOPOLYGON_EXTENT, 32 GEOPOLYGON_STORE, 33 GEOPOLYGON_LABEL, "
        "40 RASTERATA, 50 OVERLAYDATA, ");
}

}  // namespace
