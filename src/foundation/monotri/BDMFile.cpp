/*
 * Reads polygon contours from text and links their points into closed rings of edges. readWith
 * runs one of two parsers on a fresh object, where addPoint builds up points and bounds, and
 * closeContours makes the edges if parsing succeeded. The result then replaces the current object,
 * except for its prefix. Point ids run from 1 without gaps across all contours, and closeContours
 * depends on that.
 */
#include "foundation/monotri/BDMFile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string_view>

#include "foundation/ListParsing.h"

namespace monotri {
namespace {

bool isDataLine(const std::string& line) {
    // Skips spaces only, so a line that begins with a tab, '+' or '.' counts as a comment.
    const size_t first = line.find_first_not_of(' ');
    return first != std::string::npos && (line[first] == '-' || (line[first] >= '0' && line[first] <= '9'));
}

unsigned int leadingCount(const std::string& text) {
    constexpr int kDecimal = 10;
    return static_cast<unsigned int>(std::strtol(text.c_str(), nullptr, kDecimal));
}

}  // namespace

BDMFile::BDMFile(const std::string& path, bool parse) {
    if (parse) {
        read_bdm(path);
    } else {
        read_bdm(path, false);
    }
    prefix = path.substr(0, path.rfind('.'));
}

void BDMFile::read_bdm(const std::string& path) {
    readWith(&BDMFile::readLineContours, path);
}

void BDMFile::read_bdm(const std::string& path, bool /*unused*/) {
    readWith(&BDMFile::readPlainContours, path);
}

void BDMFile::readWith(ContourReader readContours, const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cout << "File do not exist!\n";
        return;
    }

    BDMFile input;
    if ((input.*readContours)(in)) {
        input.closeContours();
        p_id = static_cast<unsigned int>(input.points.size());
    }
    // The fresh object has no prefix, so the current one is carried over. The move that follows
    // hands on the owning pointers only: the points stay where they are and the edges' endpoints
    // remain valid.
    input.prefix = std::move(prefix);
    *this = std::move(input);
}

bool BDMFile::readLineContours(std::istream& in) {
    // One set serves the whole file, so a point is also refused when it repeats one of an earlier
    // contour.
    PlaceSet places;
    for (std::string line; !readline(in, line); ++contourCount) {
        const unsigned int count = vertexCounts.emplace_back(leadingCount(line));
        // A count of 0 ends the list. Its entry stays in vertexCounts, but leaving here skips the
        // increment of contourCount.
        if (count == 0) break;
        if (!readLineContour(in, count, places)) return false;
    }
    return true;
}

bool BDMFile::readLineContour(std::istream& in, unsigned int count, PlaceSet& places) {
    const unsigned int contour = contourCount + 1;
    std::string line;
    for (unsigned int done = 0; done < count; ++done) {
        if (readline(in, line)) {
            std::cout << count - done << " vertices are missed in contour " << contour << ". monotri stopped.\n";
            return false;
        }
        const double x = leadingNumber(line);
        if (countfield(line, ' ') < 2) {
            std::cout << "Not enough data for vertex:" << done + 1 << "(" << x << ", ?) in contour:" << contour
                      << "\nmonotri stopped.\n";
            return false;
        }
        const double y = leadingNumber(findfield(line));
        if (!places.insert(x, y)) {
            std::cout << "Error! I found the duplicate point!!, the point is:" << points.size() + 1 << "(" << x << ","
                      << y << ").\n";
            return false;
        }
        addPoint(x, y);
    }
    return true;
}

bool BDMFile::readPlainContours(std::istream& in) {
    for (;; ++contourCount) {
        unsigned int count = 0;
        in >> count;
        // Running out of input sets the end and failure bits together, so the end must be tested
        // first.
        if (in.eof()) return true;
        if (in.fail() || count == 0) {
            std::cout << "Wrong file. Don't use -p option if there are comments in your input file.\n"
                      << "monotri stopped.\n";
            return false;
        }

        vertexCounts.push_back(count);
        for (unsigned int done = 0; done < count; ++done) {
            double x = 0;
            double y = 0;
            if (!(in >> x >> y).good()) {
                std::cout << "Unexpeced end of file! monotri stopped.\n";
                return false;
            }
            addPoint(x, y);
        }
    }
}

bool BDMFile::readline(std::istream& in, std::string& line) {
    while (std::getline(in, line).good()) {
        if (isDataLine(line)) return false;
    }
    return true;
}

int BDMFile::countfield(const std::string& line, char separator) {
    int count = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != separator && (i == 0 || line[i - 1] == separator)) ++count;
    }
    return count;
}

std::string BDMFile::findfield(std::string& line) {
    using std::string_view_literals::operator""sv;
    const size_t fieldStart = line.find_first_not_of(" \t\0"sv);
    const size_t fieldEnd = line.find_first_of(" \t#", fieldStart);
    // The search includes the space that ended the field, so "3 4" gives " 4", while a tab is
    // passed over.
    const size_t rest = line.find_first_of(" -.+#0123456789", fieldEnd);
    if (rest == std::string::npos) return {};
    if (line[rest] == '#') line[rest] = '\0';
    return line.substr(rest);
}

bool BDMFile::is_exist(double x, double y) const {
    return std::any_of(points.begin(), points.end(),
                       [&](const auto& entry) { return entry.second->x == x && entry.second->y == y; });
}

void BDMFile::addPoint(double x, double y) {
    const auto id = static_cast<unsigned int>(points.size() + 1);
    points[id] = std::make_unique<Pointbase>(Pointbase{id, x, y, BOUNDARY});
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
}

// Must run once only, since it turns counts into last ids: 4 and 3 become 4 and 7, with edge 4
// leading from point 4 back to 1 and edge 7 from point 7 to 5. Throws out_of_range if the counts
// exceed the points.
void BDMFile::closeContours() {
    unsigned int last = 0;
    for (unsigned int& count : vertexCounts) {
        const unsigned int first = last + 1;
        last += count;
        for (unsigned int id = first; id <= last; ++id) {
            Pointbase* following = points.at(id < last ? id + 1 : first).get();
            edges[id] = std::make_unique<Linebase>(points.at(id).get(), following, BOUNDARY);
            // The constructor has taken a number from l_id, which is higher than this if edges
            // were made before; the id must equal that of the starting point.
            edges[id]->id = id;
        }
        count = last;
    }
}

}  // namespace monotri
