/*
 * Changes a map file through protobuf reflection. `mutateMap` parses the container and mostly goes
 * into one of its buffers, whose bytes are a message of their own; `collectPlaces` lists the
 * fields of a message and `mutateMessage` changes one of them. The message is then packed into the
 * buffer and the buffer into the file. Places point into the message, so each change needs a fresh
 * list.
 */
#include <memory>
#include <vector>

#include <google/protobuf/text_format.h>

#include "QJDataBase/quojin.floor.pb.h"
#include "QJDataBase/quojin.map.pb.h"
#include "QJDataBase/quojin.scene.pb.h"
#include "database/MapFormat.h"
#include "mutation/Mutators.h"
#include "mutation/Values.h"

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::TextFormat;

namespace {

/// One value of a field, set or not. `index` is -1 unless the field is a list that has items.
struct Place {
    Message* message;
    const FieldDescriptor* field;
    int index;

    [[nodiscard]] const google::protobuf::Reflection& access() const { return *message->GetReflection(); }
    [[nodiscard]] int count() const { return access().FieldSize(*message, field); }
    [[nodiscard]] bool holdsMessage() const { return field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE; }
    [[nodiscard]] bool holdsText() const { return field->cpp_type() == FieldDescriptor::CPPTYPE_STRING; }
    [[nodiscard]] Message& item() const { return *access().MutableRepeatedMessage(message, field, index); }

    /// A text as it is, anything else in the protocol buffers' text format.
    [[nodiscard]] std::string read() const {
        // An empty list has no value to print; the 0 gives number and text mutations something to
        // start from.
        if (field->is_repeated() && index < 0) return "0";
        if (holdsText()) {
            return index < 0 ? access().GetString(*message, field) : access().GetRepeatedString(*message, field, index);
        }
        std::string text;
        TextFormat::PrintFieldValueToString(*message, field, index, &text);
        return text;
    }

    /// Sets a single field, and appends to a list. False if the field cannot hold the value.
    bool put(const std::string& text) const {
        if (!holdsText()) return TextFormat::ParseFieldValueFromString(text, field, message);
        field->is_repeated() ? access().AddString(message, field, text) : access().SetString(message, field, text);
        return true;
    }

    void replace(const std::string& text) const {
        // `put` has appended the new value, so it is swapped into its place and the old one
        // dropped from the end: [5, 6, 7] with 9 for the first goes through [5, 6, 7, 9] and [9,
        // 6, 7, 5] to [9, 6, 7]. If `put` failed, nothing may be dropped.
        if (put(text) && index >= 0) {
            access().SwapElements(message, field, index, count() - 1);
            access().RemoveLast(message, field);
        }
    }

    void remove() const {
        // Moves the item to the end step by step, which keeps the others in order; `RemoveLast`
        // can take only the last.
        for (int i = index; i + 1 < count(); ++i) access().SwapElements(message, field, i, i + 1);
        access().RemoveLast(message, field);
    }

    void duplicate() const {
        if (holdsMessage()) return access().AddMessage(message, field)->CopyFrom(item());
        put(read());
    }
};

void collectPlaces(Message& message, std::vector<Place>& places) {
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
        Place place{&message, message.GetDescriptor()->field(i), -1};
        const int count = place.field->is_repeated() ? place.count() : 0;
        // A single field and an empty list get one place without an index, so that both can still
        // be set or filled.
        if (count == 0) places.push_back(place);
        for (place.index = 0; place.index < count; ++place.index) {
            places.push_back(place);
            if (place.holdsMessage()) collectPlaces(place.item(), places);
        }
    }
}

void mutateList(const Place& place, Dice& dice) {
    if (dice.oneIn(2)) return place.duplicate();
    if (dice.oneIn(2)) return place.remove();
    place.access().SwapElements(place.message, place.field, place.index, static_cast<int>(dice.below(place.count())));
}

/// The value of the same field somewhere else: the way to equal ids and coinciding points.
std::string valueElsewhere(const Place& place, const std::vector<Place>& places, Dice& dice) {
    std::vector<Place> alike;
    for (const Place& other : places) {
        if (other.field == place.field) alike.push_back(other);
    }
    // `place` is itself in `places`, so `alike` has at least one entry, as `pick` requires.
    return dice.pick(alike).read();
}

void mutateMessage(Message& message, Dice& dice) {
    std::vector<Place> places;
    collectPlaces(message, places);
    const Place place = dice.pick(places);

    if (dice.oneIn(12)) {
        place.access().ClearField(place.message, place.field);
    } else if (place.index >= 0 && (place.holdsMessage() || dice.oneIn(6))) {
        mutateList(place, dice);
    } else if (place.holdsMessage()) {
        // Only an index of -1 is left here, and `AddMessage` works on lists only: the place must
        // be an empty list, which gets its first item.
        place.access().AddMessage(place.message, place.field);
    } else if (dice.oneIn(4)) {
        place.replace(valueElsewhere(place, places, dice));
    } else if (std::string text = place.read(); place.holdsText()) {
        mutateText(text, dice);
        place.replace(text);
    } else {
        // A name, as an enum or a boolean prints, counts as 0. A number that the field cannot
        // hold, such as 2.5 for an integer, is rejected by `put` and changes nothing.
        place.replace(textOf(mutatedNumber(std::atof(text.c_str()), dice)));
    }
}

std::unique_ptr<Message> newMessageFor(int bufferType) {
    switch (bufferType) {
        case kSceneBuffer:
            return std::make_unique<protobuf::Scene>();
        case kFloorGeoBuffer:
            return std::make_unique<protobuf::FloorGeo>();
        case kFloorBizBuffer:
            return std::make_unique<protobuf::FloorBiz>();
        default:
            return std::make_unique<protobuf::FloorNavi>();
    }
}

void mutateBuffer(protobuf::Map_Buffer& buffer, Dice& dice) {
    const auto message = newMessageFor(buffer.btype());
    if (dice.oneIn(30)) {
        mutateBytes(*buffer.mutable_data());
    } else {
        // The result is not looked at: if the data is damaged, the fields read up to there are
        // kept and mutated.
        message->ParsePartialFromString(buffer.data());
        do mutateMessage(*message, dice);
        while (dice.oneIn(2));
        buffer.set_data(message->SerializePartialAsString());
    }
    // Both branches may change the size, so the stored length is set last.
    buffer.set_len(buffer.data().size());
}

}  // namespace

void mutateMap(std::string& file, Dice& dice) {
    protobuf::Map map;
    if (dice.oneIn(50) || !map.ParsePartialFromString(file)) return mutateBytes(file);

    // A file without buffers leaves only the container to change, and `pick` must not get an empty
    // list.
    if (map.buffers().empty() || dice.oneIn(25)) {
        mutateMessage(map, dice);
    } else {
        mutateBuffer(dice.pick(*map.mutable_buffers()), dice);
    }
    file = map.SerializePartialAsString();
}
