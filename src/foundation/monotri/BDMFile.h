#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/monotri/Elements.h"

namespace monotri {

/// Remembers places, to tell repeated points in logarithmic time.
class PlaceSet {
public:
    /// Whether the place is new. One with a NaN always is.
    bool insert(double x, double y) { return std::isnan(x) || std::isnan(y) || places_.emplace(x, y).second; }

private:
    std::set<std::pair<double, double>> places_;
};

/// The contours of a polygon, read from a file or built in memory. The outline runs counter-clockwise and holes
/// clockwise, no two points are equal, and edge i leaves point i.
///
/// A file lists each contour as a count followed by as many pairs of x and y. Reading reports faults on standard
/// output, and then leaves the points read so far, with no edges.
class BDMFile {
public:
    BDMFile() = default;
    /// Reads the line form if `parse` is set, else the plain form.
    BDMFile(const std::string& path, bool parse);

    /// The line form: one count or point to a line; a line that starts with neither a digit nor '-' is a comment.
    void read_bdm(const std::string& path);
    /// The plain form: numbers, each followed by white space.
    void read_bdm(const std::string& path, bool unused);

    /// Reads the next line that is no comment. True at the end of the file; a last line without a line break is lost.
    static bool readline(std::istream& in, std::string& line);
    [[nodiscard]] static int countfield(const std::string& line, char separator);
    /// What follows the first field. A '#' that comes before any further number is overwritten with NUL.
    [[nodiscard]] static std::string findfield(std::string& line);

    [[nodiscard]] bool is_exist(double x, double y) const;

    /// Adds a point with the next id.
    void addPoint(double x, double y);
    /// Completes the input once `vertexCounts` holds each contour's own count: makes the edges and the running sums.
    void closeContours();

    static constexpr double kUnsetBound = 1e38;

    unsigned int contourCount = 0;
    std::vector<unsigned int> vertexCounts;  ///< Once complete, the id of each contour's last point.
    std::map<unsigned int, std::unique_ptr<Pointbase>> points;
    std::map<unsigned int, std::unique_ptr<Linebase>> edges;
    double xMin = kUnsetBound;
    double xMax = -kUnsetBound;
    double yMin = kUnsetBound;
    double yMax = -kUnsetBound;
    std::string prefix;  ///< The file's path up to its last '.', to which logs and plots add their extensions.

private:
    using ContourReader = bool (BDMFile::*)(std::istream&);

    void readWith(ContourReader readContours, const std::string& path);
    bool readLineContours(std::istream& in);
    bool readLineContour(std::istream& in, unsigned int count, PlaceSet& places);
    bool readPlainContours(std::istream& in);
};

}  // namespace monotri
