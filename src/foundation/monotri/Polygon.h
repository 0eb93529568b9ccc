#pragma once

#include <fstream>
#include <list>
#include <queue>

#include "foundation/monotri/BDMFile.h"

namespace monotri {

/// Triangulates a polygon with holes in three stages: a sweep from top to bottom adds diagonals that part it into
/// y-monotone pieces, the pieces are traced, and each is cut into triangles.
///
/// Fill the input, call `initializate` and then `triangulation`, once each, and read `triangles`. A stage that meets
/// bad input says so on standard output and stops; the later stages work with what it left.
class Polygon : public BDMFile {
public:
    using Piece = std::list<unsigned int>;

    Polygon() = default;
    /// Reads the file and calls `initializate`.
    Polygon(const std::string& path, bool parse);
    ~Polygon();

    /// Classifies the vertices and queues them for the sweep. Does nothing without complete input.
    void initializate();
    /// Runs the three stages. Does nothing without complete input.
    void triangulation();

    /// The neighbours of a point on its contour; 0 for an id that no contour holds.
    [[nodiscard]] unsigned int prev(unsigned int id) const;
    [[nodiscard]] unsigned int next(unsigned int id) const;

    /// Turns all points counter-clockwise about the origin, in radians. The bounding box stays as it was.
    void rotate(double angle);

    /// Switches the trace of every step to `prefix` + ".log" on or off.
    void setDebugOption(bool on);

    // The sweep. Its steps return false when a point or an edge that sound input would provide is missing.

    void partition2Monotone();
    bool handleStartVertex(unsigned int id);
    bool handleEndVertex(unsigned int id);
    bool handleSplitVertex(unsigned int id);
    bool handleMergeVertex(unsigned int id);
    bool handleRegularVertexDown(unsigned int id);
    bool handleRegularVertexUp(unsigned int id);
    bool addDiagonal(unsigned int from, unsigned int to);

    // The pieces

    void searchMonotones();
    /// The edge that turns most sharply left from the end of `edge`, or 0. Turns diagonals to lead away from there.
    unsigned int selectNextEdge(const Linebase* edge);
    /// The cosine of the angle at `pb`, each point given as {x, y}.
    [[nodiscard]] static double angleCosb(const double* pa, const double* pb, const double* pc);
    void triangulateMonotone(const Piece& piece);

    // Plots, named `prefix` + the extension. Each is announced on standard output, even if it could not be written.

    /// ".node" and ".ele": the points and the triangles.
    void saveAsShowme() const;
    /// ".plt": one finite-element zone.
    void saveAsTecplot() const;
    /// ".mp": figures of the input, the pieces and the triangles.
    void saveAsMetaPost() const;

    std::priority_queue<Pointbase> eventQueue;
    /// The edges across the sweep line that have the interior to their right.
    SplayTree<Linebase*, double> statusTree;
    std::list<Piece> monotonePieces;
    /// Point ids, in either winding.
    std::list<std::vector<unsigned int>> triangles;
    /// By point, the edges by which tracing may leave it.
    std::map<unsigned int, std::set<unsigned int>> adjacentEdges;
    /// Owned by `edges`.
    std::map<unsigned int, Linebase*> diagonals;
    bool debug = false;
    std::ofstream logFile;

private:
    using EdgesById = std::map<unsigned int, Linebase*>;

    [[nodiscard]] bool hasInput() const { return !points.empty() && !edges.empty(); }
    [[nodiscard]] Pointbase* findPoint(unsigned int id) const;
    [[nodiscard]] Linebase* findEdge(unsigned int id) const;
    [[nodiscard]] std::pair<unsigned int, unsigned int> contourHolding(unsigned int id) const;

    template <class... Items>
    void log(const Items&... items) {
        if (debug) (logFile << ... << items);
    }

    const Pointbase* sweepTo(unsigned int id);
    const Linebase* openLeavingEdge(const Pointbase& vertex);
    const Linebase* closeArrivingEdge(const Pointbase& vertex);
    Linebase* edgeLeftOf(const Pointbase& vertex);
    bool joinIfHelperMerges(const Pointbase& vertex, const Linebase& edge);
    void logRemoval(const Linebase& edge);
    void logInsertion(const Linebase& edge);

    bool tracePiece(EdgesById& unwalked, size_t& stepsLeft);
    void cutFan(const Pointbase& apex, const std::vector<Pointbase>& chain);
    void cutConvexCorners(const Pointbase& vertex, std::vector<Pointbase>& chain);
    void addTriangle(const Pointbase& a, const Pointbase& b, const Pointbase& c);

    std::string logPath_;
};

}  // namespace monotri
