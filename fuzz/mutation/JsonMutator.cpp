/*
 * Changes JSON at the level of its values instead of its characters. `parse` takes a file apart,
 * `placesOf` lists pointers to every value in the tree, one of them is changed in place, and
 * `serialize` puts the file together again. A change can free the values that other pointers lead
 * to, so the list is made anew for each change. Mutation falls back to plain bytes when the file
 * does not parse; grafting then does nothing.
 */
#include <cmath>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

#include <picojson.h>

#include "gltf/ModelFile.h"
#include "mutation/Mutators.h"
#include "mutation/Values.h"

using picojson::array;
using picojson::object;
using picojson::value;

namespace {

/// A file taken apart: a text has only `root`, a binary glTF container also what stands before and after its JSON.
struct Document {
    std::string header;
    value root;
    std::string body;
};

std::optional<Document> parse(const std::string& file) {
    Document document;
    std::string json = file;
    if (file.size() >= gltf::kContainerHeaderSize && file.rfind("glTF", 0) == 0) {
        const auto header = gltf::readContainerHeader(reinterpret_cast<const unsigned char*>(file.data()));
        document.header = file.substr(0, gltf::kContainerHeaderSize);
        json = file.substr(gltf::kContainerHeaderSize, header.contentLength);
        // `substr` stops at the end of the file, so a `contentLength` that is too large takes all
        // the rest as JSON and leaves the body empty. The body starts after the bytes really
        // taken, not after the length claimed.
        document.body = file.substr(gltf::kContainerHeaderSize + json.size());
    }
    try {
        // The depth is checked first, since the later walk through the tree calls itself for each
        // level.
        if (!gltf::isNestedTooDeeply(json) && picojson::parse(document.root, json).empty()) return document;
    } catch (const std::overflow_error&) {
        // A number that no double holds.
    }
    return std::nullopt;
}

std::string serialize(Document document) {
    std::string json = document.root.serialize();
    if (document.header.empty()) return json;

    constexpr size_t kLengthsOffset = 8;
    while (json.size() % sizeof(uint32_t) != 0) json += ' ';
    // The total and the JSON length lie next to each other at bytes 8 and 12 of the header, so one
    // copy writes both. They are taken after the padding: 13 bytes of JSON grow to 16 and are
    // counted as 16.
    const uint32_t lengths[] = {static_cast<uint32_t>(document.header.size() + json.size() + document.body.size()),
                                static_cast<uint32_t>(json.size())};
    std::memcpy(&document.header[kLengthsOffset], lengths, sizeof lengths);
    return document.header + json + document.body;
}

/// A value with the name of its member, or of the list that it stands in.
struct Place {
    std::string name;
    value* content;
};

void collectPlaces(const Place& place, std::vector<Place>& places) {
    places.push_back(place);
    if (place.content->is<object>()) {
        for (auto& [name, member] : place.content->get<object>()) collectPlaces({name, &member}, places);
    } else if (place.content->is<array>()) {
        // Items share one name: each item of `nodes` is called `nodes[]`, so `namesakeIn` can
        // match items across lists and files.
        for (value& item : place.content->get<array>()) collectPlaces({place.name + "[]", &item}, places);
    }
}

std::vector<Place> placesOf(Document& document) {
    std::vector<Place> places;
    collectPlaces({"", &document.root}, places);
    return places;
}

/// A place called `name`, or any if there is none.
Place namesakeIn(const std::vector<Place>& places, const std::string& name, Dice& dice) {
    std::vector<Place> alike;
    for (const Place& place : places) {
        if (place.name == name) alike.push_back(place);
    }
    return alike.empty() ? dice.pick(places) : dice.pick(alike);
}

/// Adds one of the donor's members or items, or else becomes the donor.
void graft(value& target, value donor, Dice& dice) {
    // `donor` is taken by value because it can come from the same tree, even from inside `target`,
    // and must outlast the overwriting.
    if (target.is<object>() && donor.is<object>() && !donor.get<object>().empty()) {
        const auto& [name, member] = dice.pick(donor.get<object>());
        target.get<object>()[name] = member;
    } else if (target.is<array>() && donor.is<array>() && !donor.get<array>().empty()) {
        target.get<array>().push_back(dice.pick(donor.get<array>()));
    } else {
        target = donor;
    }
}

template <class Items>
void eraseOne(Items& items, Dice& dice) {
    if (!items.empty()) items.erase(std::next(items.begin(), static_cast<std::ptrdiff_t>(dice.below(items.size()))));
}

void mutateValue(Document& document, Dice& dice) {
    const std::vector<Place> places = placesOf(document);
    const Place place = dice.pick(places);
    value& content = *place.content;

    if (dice.oneIn(3)) {
        graft(content, *(dice.oneIn(4) ? dice.pick(places) : namesakeIn(places, place.name, dice)).content, dice);
    } else if (content.is<object>()) {
        eraseOne(content.get<object>(), dice);
    } else if (content.is<array>()) {
        eraseOne(content.get<array>(), dice);
    } else if (content.is<std::string>()) {
        mutateText(content.get<std::string>(), dice);
    } else if (content.is<double>()) {
        const double number = mutatedNumber(content.get<double>(), dice);
        // picojson refuses infinity and NaN with an exception, so null takes their place.
        content = std::isfinite(number) ? value(number) : value();
    } else {
        // Only null and booleans get here. Null counts as false, so it turns into true.
        content = value(!content.evaluate_as_boolean());
    }
}

}  // namespace

void mutateJson(std::string& file, Dice& dice) {
    auto document = dice.oneIn(10) ? std::nullopt : parse(file);
    if (!document) return mutateBytes(file);

    if (!document->body.empty() && dice.oneIn(5)) mutateBytes(document->body);
    // Makes at least one change; each further one has an even chance.
    do mutateValue(*document, dice);
    while (dice.oneIn(2));
    file = serialize(std::move(*document));
}

void graftJson(std::string& file, const std::string& donor, Dice& dice) {
    auto document = parse(file);
    auto other = parse(donor);
    if (!document || !other) return;

    const std::vector<Place> places = placesOf(*document);
    const Place place = dice.pick(places);
    graft(*place.content, *namesakeIn(placesOf(*other), place.name, dice).content, dice);
    file = serialize(std::move(*document));
}
