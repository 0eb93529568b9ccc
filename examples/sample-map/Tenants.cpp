/*
 * Lists who rents what on each of the three floors, as data that the layout turns into rooms,
 * doors and labels. One function fills the plan of each floor, and floorPlans() returns them in
 * order. A tenant that gives no share gets 1, and only the ratio between the shares of one row
 * matters, so adding or resizing a tenant moves its neighbours. The gids run on from 1, since they
 * decide a floor's height and whether it is the ground floor.
 */
#include "Tenants.h"

namespace {

// Three fifths of a usual share. Its type makes addShop() show an icon instead of a name.
Tenant toilets() {
    return {"Toilets", "Toilets", kWashroom, 0.6};
}

// Its type makes addRow() lay a doormat and a road to the outer wall instead of a room.
Tenant entrance(const std::string& name) {
    return {name, name, kEntrance, 0.6};
}

FloorPlan groundFloor() {
    FloorPlan plan;
    plan.gid = 1;
    plan.alias = "Market Street";
    // The anchor store has a fixed outline, so its share is not used.
    plan.anchor = {"Harvest Market", "Harvest Supermarket", kAnchorStore};
    plan.north = {{"Linen & Lark", "Linen & Lark Fashion", kFashion, 1.3},
                  {"Søstrene Blå", "Blue Sisters", kHome},
                  entrance("North Entrance"),
                  {"Volt", "Volt Electronics", kElectronics, 1.2},
                  {"Juniper", "Juniper Pharmacy", kBeauty},
                  toilets()};
    plan.south = {{"Harbour Bank", "Harbour Bank", kService, 1.1},
                  {"Stride", "Stride Shoes", kFashion, 1.2},
                  entrance("South Entrance"),
                  {"Northwind", "Northwind Outdoor", kLeisure, 1.5},
                  {"Atelier Noé", "Noe Fashion Studio", kFashion, 1.3}};
    // Equal shares on both sides keep the entrance near the middle: it runs from -12 to 11
    // degrees.
    plan.bow = {{"Café Étoile", "Star Cafe", kFood},
                {"Fern", "Fern Florist", kHome},
                entrance("Garden Entrance"),
                {"Bäckerei Korn", "Grain Bakery", kFood},
                {"Aurum", "Aurum Jewellers", kFashion}};
    plan.westIslandNorth = {{"Optica", "Optica Eyewear", kBeauty}, {"Dial", "Dial Phones", kElectronics}};
    plan.westIslandSouth = {{"Keys & Heels", "Keys & Heels Repairs", kService}, {"Cocoa", "Cocoa Sweets", kFood}};
    // A single tenant fills its row, here from x = -10 to 13, and gets both bevels.
    plan.eastIslandNorth = {{"Rosewater", "Rosewater Perfumes", kBeauty}};
    plan.eastIslandSouth = {{"Juice Bar", "Juice Bar", kFood}, {"Tick", "Tick Watches", kFashion}};
    return plan;
}

// Unlike the ground floor, its rows hold no entrances.
FloorPlan middleFloor() {
    FloorPlan plan;
    plan.gid = 2;
    plan.alias = "Fashion Gallery";
    plan.anchor = {"Meridian", "Meridian Department Store", kAnchorStore};
    plan.north = {{"Denim Yard", "Denim Yard", kFashion, 1.2},
                  {"Little Otter", "Little Otter Toys", kChildren, 1.4},
                  {"Pixel", "Pixel Games", kElectronics},
                  {"Maison Écru", "Ecru Home", kHome, 1.4},
                  toilets()};
    plan.south = {{"Tempo", "Tempo Sports", kLeisure, 1.6},
                  {"Sprout", "Sprout Kids", kChildren},
                  {"Velvet", "Velvet Fashion", kFashion},
                  {"Oak & Ash", "Oak & Ash Furniture", kHome, 1.5}};
    plan.bow = {{"Indigo Thread", "Indigo Thread Fashion", kFashion},
                {"Chapter One", "Chapter One Books", kLeisure, 1.4},
                {"Café Lumière", "Light Cafe", kFood},
                {"Silk Road", "Silk Road Scarves", kFashion}};
    plan.westIslandNorth = {{"Shutter", "Shutter Cameras", kElectronics}, {"Snip", "Snip Hair Salon", kBeauty}};
    plan.westIslandSouth = {{"Wanderlust", "Wanderlust Travel", kService}};
    plan.eastIslandNorth = {{"Quill", "Quill Stationery", kHome}, {"Gloss", "Gloss Nail Bar", kBeauty}};
    plan.eastIslandSouth = {{"Satchel", "Satchel Bags", kFashion}};
    return plan;
}

FloorPlan topFloor() {
    FloorPlan plan;
    plan.gid = 3;
    plan.alias = "Sky Terrace";
    // The type differs from that of the other anchors, but the outline stays the same.
    plan.anchor = {"Starlight Cinema", "Starlight Cinema", kLeisure};
    // The share of 2.6 out of 5.6 takes 38 of the row's 82 m, from x = -50 to -12.
    plan.north = {{"Ten Pins", "Ten Pins Bowling", kLeisure, 2.6},
                  {"Jungle Gym", "Jungle Gym Play Park", kChildren, 1.4},
                  {"Самовар", "Samovar Tea Room", kFood},
                  toilets()};
    plan.south = {{"Pulse", "Pulse Fitness", kLeisure, 2},
                  {"Still Water", "Still Water Spa", kBeauty, 1.3},
                  {"Jade Noodles", "翡翠面馆", kFood},
                  {"Ταβέρνα", "Greek Tavern", kFood}};
    plan.bow = {{"Jalapeño", "Jalapeno Cantina", kFood},
                {"Phở Sen", "Lotus Noodle Soup", kFood},
                {"Panorama", "Panorama Grill", kFood, 1.5},
                {"Forno", "Forno Pizza", kFood},
                {"Saffron", "Saffron Curry House", kFood}};
    plan.westIslandNorth = {{"Arcade", "Arcade", kElectronics}};
    plan.westIslandSouth = {{"Tickets", "Ticket Office", kService}, {"Popcorn", "Popcorn Stand", kFood}};
    plan.eastIslandNorth = {{"Gelato", "Ice Cream", kFood}, {"Vinyl", "Vinyl Records", kLeisure}};
    plan.eastIslandSouth = {{"Paintbox", "Paintbox Art Club", kChildren}};
    return plan;
}

}  // namespace

std::vector<FloorPlan> floorPlans() {
    return {groundFloor(), middleFloor(), topFloor()};
}
