/*
 * Checks how separated lists are turned into strings, numbers, colours and vectors, and how Base64
 * text and data URIs are decoded. List conversions append to the caller's vector, while colours
 * and vectors change only when the text has enough items. The decoder keeps what it read before
 * the first foreign character, and the URI check on top of it rejects results of the wrong size.
 */
#include <gmock/gmock.h>

#include "foundation/DataUri.h"
#include "foundation/ListParsing.h"

using testing::ElementsAre;

TEST(Lists, SplitUntilAnEmptyItem) {
    // Splitting stops where an item would be empty and takes the rest as one item, separator
    // included: after the 1 in "1,,2" the remainder is ",2". Spaces are kept.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},           {"7", {"7"}},          {"4, 5", {"4", " 5"}}, {"1,2,", {"1", "2", ""}},
        {",1,2", {",1,2"}}, {"1,,2", {"1", ",2"}},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> items;
        convertStringToStringVector(text, items);
        EXPECT_EQ(items, expected) << text;
    }
}

TEST(Lists, AppendNumbersConvertedOneByOne) {
    std::vector<int> ints{5};
    // Each item is read as far as it looks like a number: " 2x" gives 2, while "abc" and the empty
    // item give 0.
    convertStringToIntVector("10, 2x,abc,", ints);
    convertStringToIntVector("3||4", ints, "||");
    convertStringToIntVector("6,7", ints, "");
    convertStringToIntVector("819", ints, "1");
    EXPECT_THAT(ints, ElementsAre(5, 10, 2, 0, 0, 3, 4, 6, 8, 9));

    std::vector<long> longs;
    // Reading 1.9 as a whole number stops at the point.
    convertStringToLongVector("-2000000000,1.9", longs);
    EXPECT_THAT(longs, ElementsAre(-2000000000, 1));

    std::vector<double> doubles;
    // A float could not hold the .125 at this size.
    convertStringToDoubleVector("13000000.125,1e-3", doubles);
    EXPECT_THAT(doubles, ElementsAre(13000000.125, 1e-3));
}

TEST(Lists, ColoursAndVectorsNeedEnoughItems) {
    Vec4f color(9, 9, 9, 9);
    // Two items are too few for a colour and three too few for one with alpha, so the old value
    // stays.
    convertStringToVecColor("1,2", color);
    convertStringToVec4Color("1,2,3", color);
    convertStringToVec4f("", color);
    EXPECT_EQ(color, Vec4f(9, 9, 9, 9));

    convertStringToVecColor("255,51,0,7", color);
    // Channels are divided by 255, so 51 becomes 0.2. The fourth item is ignored and alpha keeps
    // its 9.
    EXPECT_EQ(color, Vec4f(1, 0.2f, 0, 9));
    convertStringToVec4Color("0,0,255,51", color);
    EXPECT_EQ(color, Vec4f(0, 0, 1, 0.2f));
    convertStringToVec4f("1,2,3,4", color);
    // This one takes the numbers unscaled.
    EXPECT_EQ(color, Vec4f(1, 2, 3, 4));

    Vec3f vector;
    // Extra items are ignored.
    convertStringToVec3f("1.5,2,3,4", vector);
    convertStringToVec3f("7,7", vector);
    EXPECT_EQ(vector, Vec3f(1.5f, 2, 3));
}

TEST(Base64, DecodesUpToTheFirstOtherCharacter) {
    // A character carries 6 bits, so one alone yields no byte and two yield one; leftover bits are
    // dropped. Padding ends the text, even with more behind it. The byte E9 is negative where char
    // is signed, so it must not be used directly as a table index.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"Z", ""},
        {"Zg", "f"},
        {"Zm8=Zm8=", "fo"},
        {"Zm9vYmFy", "foobar"},
        {"Zm9vY", "foo"},
        {"Zm9v\nYmFy", "foo"},
        {"Zm9v\xE9zz", "foo"},
        {"+/+/", "\xFB\xFF\xBF"},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(QJBase64Decode(text), bytes) << text;
}

TEST(DataUri, NeedsAKnownTypeAndTheRightSize) {
    std::vector<unsigned char> bytes{1};
    EXPECT_FALSE(QJIsDataURI("data:image/gif;base64,Zm8="));
    EXPECT_FALSE(QJDecodeDataURI(bytes, "data:image/gif;base64,Zm8=", 0, false));
    EXPECT_FALSE(QJDecodeDataURI(bytes, "data:image/png;base64,", 0, false));
    // The text holds two bytes where three are demanded; the flag turns that check on.
    EXPECT_FALSE(QJDecodeDataURI(bytes, "data:image/png;base64,Zm8=", 3, true));
    // None of the failed calls may have touched the output.
    EXPECT_THAT(bytes, ElementsAre(1));

    for (const std::string type : {"application/octet-stream", "image/png", "image/jpeg", "text/plain"}) {
        EXPECT_TRUE(QJDecodeDataURI(bytes, "data:" + type + ";base64,Zm8=", 2, true)) << type;
        // A successful call replaces the old content instead of adding to it.
        EXPECT_THAT(bytes, ElementsAre('f', 'o'));
    }
}
