/*
 * Checks that lookups which find nothing, or find the wrong type, give empty results that can be
 * chained without testing each step.
 */
#include <climits>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/Json.h"

TEST(Json, MissingAndMistypedMembersAreEmpty) {
    const JsonDocument document(R"({"name": "lift", "id": 1e12, "list": [1, "two", 3]})");
    const JsonValue root = document.root();

    EXPECT_EQ(root["name"].string(), "lift");
    // 1e12 is too large for an int and is held at the limit.
    EXPECT_EQ(root["id"].integer(), INT_MAX);
    EXPECT_FALSE(root["id"].string());
    EXPECT_FALSE(root["name"].number());
    EXPECT_FALSE(root["absent"]["deeper"].boolean());
    EXPECT_FALSE(root["list"]["name"]);
    EXPECT_FALSE(JsonDocument("{\"cut\": ").root());
}

TEST(Json, OnlyArraysHaveElements) {
    const JsonDocument document(R"({"list": [1, "two", 3]})");
    std::vector<int> numbers;
    for (JsonValue element : document.root()["list"]) numbers.push_back(element.integer().value_or(-1));
    // Looping over an object visits nothing, so no -2 reaches the list.
    for (JsonValue element : document.root()) numbers.push_back(element.integer().value_or(-2));

    EXPECT_THAT(numbers, testing::ElementsAre(1, -1, 3));
}
