/*
 * Tests the polygon triangulator from its search tree up to its output files. A Polygon reads its
 * contours when constructed, triangulation() then fills the triangles, and the save calls write
 * plots beside the input file. Faults are reported on stdout, so tests capture it and compare the
 * text.
 */
#include <deque>

#include "GeometrySamples.h"
#include "foundation/monotri/Polygon.h"
#include "support/TempFolder.h"

using monotri::Linebase;
using monotri::Polygon;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;
using Tree = SplayTree<Linebase*, double>;

namespace {

constexpr bool kLineForm = true;
constexpr bool kPlainForm = false;
constexpr const char* kSquare = "4\n0 0\n1 0\n1 1\n0 1\n";
// The hole runs clockwise, against the outline, and twice its area is 7. Points are numbered
// through both contours, so the hole has ids 5 to 7.
constexpr const char* kSquareWithHole = "4\n0 0\n10 0\n10 10\n0 10\n3\n4 4\n5 7\n6 3\n";

void appendKeys(const Tree::Node* node, std::vector<double>& keys) {
    if (!node) return;
    // Left, node, right: the keys come out in rising order only if the tree is properly ordered.
    appendKeys(node->left, keys);
    keys.push_back(node->data->key);
    appendKeys(node->right, keys);
}

class SplayTreeTest : public testing::Test {
protected:
    void insert(double key) {
        edges.emplace_back().key = key;
        tree.Insert(&edges.back());
    }

    [[nodiscard]] std::vector<double> keys() const {
        std::vector<double> all;
        appendKeys(tree.root, all);
        return all;
    }

    // The tree keeps pointers to these edges. A deque doesn't move its elements when it grows at
    // the end, so they stay valid.
    std::deque<Linebase> edges;
    Tree tree;
};

}  // namespace

TEST_F(SplayTreeTest, BehavesLikeASortedSet) {
    Samples samples;
    std::set<double> expected;
    for (int round = 0; round < 2000; ++round) {
        const double key = samples.integer(0, 60);
        const auto above = expected.lower_bound(key);
        const Tree::Node* below = tree.findBelow(key);
        // findBelow looks for the greatest key strictly less than the given one. Keys start at 0,
        // so -1 can stand for none.
        ASSERT_EQ(below ? below->data->key : -1, above == expected.begin() ? -1 : *std::prev(above));

        if (round % 2 == 0) {
            expected.erase(key);
            // The key is often absent, and deleting it must then change neither the keys nor the
            // size.
            tree.Delete(key);
        } else if (expected.insert(key).second) {
            insert(key);
        }
        ASSERT_EQ(keys(), std::vector<double>(expected.begin(), expected.end()));
        ASSERT_EQ(tree.size, static_cast<int>(expected.size()));
    }
}

TEST_F(SplayTreeTest, MakesRoomForEqualKeysOfAnySize) {
    for (const double key : {1.0, 1.0, 1.0, 4e6, 4e6}) insert(key);
    // An equal key is raised by 1e-10 until it is free. At 4e6 neighbouring doubles are about
    // 4.7e-10 apart, so that step would be rounded away and the next double is taken instead.
    EXPECT_THAT(keys(), ElementsAre(1, 1 + 1e-10, 1 + 1e-10 + 1e-10, 4e6, std::nextafter(4e6, 5e6)));
    // Infinity and NaN cannot be raised to a free value, yet inserting them twice must still end
    // and keep every edge.
    for (const double key : {kInfinity, kInfinity, kNaN, kNaN, 2.0f}) insert(key);
    EXPECT_EQ(keys().size(), 10u);
}

TEST(PolygonFiles, EveryFileOfAProcessTriangulates) {
    const TempFolder folder;
    const std::string commented = "# outline\n4\n\n0 0 9\n  10 0\n10 10\n0 10\nhole\n3\n4 4\n5 7\n6 3\n0\n1 1\n";
    for (const auto& [text, form] : {std::pair(commented, kLineForm), {kSquareWithHole, kPlainForm}}) {
        Polygon polygon(folder.write("room.v2.bdm", text), form);
        polygon.triangulation();
        EXPECT_EQ(polygon.prefix, folder.path("room.v2"));
        EXPECT_EQ(polygon.contourCount, 2u);
        // Both passes expect 7, so numbering has to restart with each file; if it ran on, the
        // second would end at 14.
        EXPECT_EQ(monotri::p_id, 7u);
        EXPECT_TRUE(polygon.is_exist(5, 7) && !polygon.is_exist(7, 5));
        EXPECT_EQ(std::tuple(polygon.prev(5), polygon.next(7), polygon.next(8)), std::tuple(7u, 5u, 0u));

        double doubleArea = 0;
        for (const std::vector<unsigned int>& ids : polygon.triangles) {
            doubleArea +=
                std::abs(orientation(*polygon.points[ids[0]], *polygon.points[ids[1]], *polygon.points[ids[2]]));
        }
        // Seven corners and one hole give 7 + 2 * 1 - 2 = 7 triangles. Absolute areas are added,
        // so an overlap would push the sum above 200 - 7.
        EXPECT_EQ(polygon.triangles.size(), 7u);
        EXPECT_EQ(doubleArea, 200 - 7);
    }
}

TEST(PolygonFiles, FaultsAreReportedAndLeaveNoTriangles) {
    const std::string cutShort = "Unexpeced end of file! monotri stopped.\n";
    const std::string wrongFile =
        "Wrong file. Don't use -p option if there are comments in your input file.\nmonotri stopped.\n";
    const TempFolder folder;
    // In file "a" the last row has no line end and is reported as missed. File "e" claims four
    // billion vertices but breaks off at the second, so its count must not be relied on.
    const std::tuple<std::string, bool, std::string> cases[] = {
        {folder.path("missing"), kLineForm, "File do not exist!\n"},
        {folder.path(), kLineForm, ""},
        {folder.path(), kPlainForm, wrongFile},
        {folder.write("a", "3\n0 0\n1 0\n0 1"), kLineForm, "1 vertices are missed in contour 1. monotri stopped.\n"},
        {folder.write("b", "3\n1.5\t2\n"), kLineForm,
         "Not enough data for vertex:1(1.5, ?) in contour:1\nmonotri stopped.\n"},
        {folder.write("c", "3\n1 2\n0 0\n1 2\n"), kLineForm,
         "Error! I found the duplicate point!!, the point is:3(1,2).\n"},
        {folder.write("d", "3 0 0 1 0 0 1"), kPlainForm, cutShort},
        {folder.write("e", "4000000000 0 0 x 0 0 1\n"), kPlainForm, cutShort},
        {folder.write("f", std::string(kSquare) + "# end\n"), kPlainForm, wrongFile},
    };
    for (const auto& [path, form, message] : cases) {
        // Capturing starts before the constructor, so messages from reading are compared along
        // with those from triangulation(), which must add none after a failed read.
        CaptureStdout();
        Polygon polygon(path, form);
        polygon.triangulation();
        EXPECT_EQ(GetCapturedStdout(), message) << path;
        EXPECT_TRUE(polygon.triangles.empty() && polygon.eventQueue.empty()) << path;
    }
}

TEST(PolygonFiles, SecondFieldFollowsTabsButNotComments) {
    // After a tab, characters that cannot begin a number are skipped, as the "x" is. A "#" comes
    // back as a zero byte, so the rest reads as an empty C string.
    const std::pair<std::string, std::string> cases[] = {
        {" \t1 2 3", " 2 3"}, {"1\tx-2 3", "-2 3"}, {"1#2 3", std::string(1, '\0') + "2 3"}, {"12", ""}, {" ", ""}};
    for (auto [line, rest] : cases) EXPECT_EQ(Polygon::findfield(line), rest);
}

TEST(MonotoneSweep, ReportsBadOutlines) {
    // The first outline is clockwise and the second repeats (0, 0). Each text ends in a blank,
    // because plain-form input that stops right after its last number counts as cut short.
    const std::pair<const char*, const char*> cases[] = {
        {"4 0 0 0 1 1 1 1 0 ",
         "Please check your input polygon:\n1)orientations?\n2)duplicated points?\nmonotri stopped.\n"},
        {"4 0 0 0 0 2 1 1 2 ", "No duplicated points please! monotri stopped\n"},
    };
    const TempFolder folder;
    for (const auto& [text, message] : cases) {
        Polygon polygon(folder.write("bad", text), kPlainForm);
        CaptureStdout();
        polygon.triangulation();
        EXPECT_EQ(GetCapturedStdout(), message);
        // Unlike a fault in the file, a bad outline is reported but still yields the 4 - 2
        // triangles of a quadrilateral.
        EXPECT_EQ(polygon.triangles.size(), 2u);
    }
}

TEST(MonotoneSweep, LogsEveryStep) {
    const TempFolder folder;
    CaptureStdout();
    {
        // The inner block destroys the polygon before stdout and the log are read, so whatever it
        // writes on destruction is included.
        Polygon polygon(folder.write("room.bdm", kSquareWithHole), kLineForm);
        polygon.setDebugOption(true);
        polygon.triangulation();
    }
    EXPECT_EQ(GetCapturedStdout(), "Debug info. " + folder.path("room.log") + " was saved\n");
    const std::string log = folder.read("room.log");
    // Vertex 6 is the hole's top at (5, 7), so the search key is its x. Edge 4 runs down the
    // square's left side at x = 0, hence the edge key 0.
    EXPECT_THAT(log, HasSubstr("\n\nHandle vertex:6 type:SPLIT\nAdd Diagonal from 6 to 3\nSearch key:5 edge key:0\n"
                               "e4 is directly left to v6\nSet e4 helper to 6\nset e6 helper to 6\n"
                               "Insert e6 to splay tree\nInsert key:5\n"));
    EXPECT_THAT(log, HasSubstr("Searching for loops:1\nvertex index:1 2 3 6 7 \nloop closed!\n\n"));
}

TEST(PolygonPlots, HoldThePointsAndTriangles) {
    const TempFolder folder;
    Polygon polygon(folder.write("unit.bdm", kSquare), kLineForm);
    polygon.triangulation();
    CaptureStdout();
    polygon.saveAsShowme();
    polygon.saveAsTecplot();
    polygon.saveAsMetaPost();
    EXPECT_THAT(GetCapturedStdout(), testing::EndsWith(folder.path("unit.mp") + " was saved.\n"));

    // Coordinates have 20 decimals, 22 characters here, and 13 blanks fill a column of 35.
    const std::string zero = "0.00000000000000000000", one = "1.00000000000000000000", gap(13, ' ');
    EXPECT_EQ(folder.read("unit.ele"), "#ele file generated by monotri\n2\n1 1  3  4\n2 2  1  3\n");
    EXPECT_THAT(folder.read("unit.node"), HasSubstr("\n2 " + gap + one + gap + zero + "\n"));
    EXPECT_THAT(folder.read("unit.plt"), testing::EndsWith(zero + "  " + one + "\n\n\n\n1  3  4\n2  1  3\n"));
    for (const char* line : {"v[3]=(550,650);\n", " draw(v[4]--v[1]);\n", "p[1]=(v[1]--v[2]--v[3]--v[4]--cycle);\n",
                             "t[2]=(v[2]--v[1]--v[3]--cycle);\n"}) {
        EXPECT_THAT(folder.read("unit.mp"), HasSubstr(line));
    }

    // Turns counter-clockwise about the origin, taking (1, 1) to (-1, 1). It comes last so that
    // the plots hold the unturned points.
    polygon.rotate(kPi / 2);
    EXPECT_THAT(Vec2d(polygon.points[3]->x, polygon.points[3]->y), IsAt(Vec2d(-1, 1)));
}
