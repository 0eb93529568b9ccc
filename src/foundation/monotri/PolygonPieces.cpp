// The second and third stage: tracing the monotone pieces, and cutting them into triangles.

#include <iostream>

#include "foundation/monotri/Polygon.h"

namespace monotri {
namespace {

/// Beyond any cosine.
constexpr double kNoCosine = 2;

void leadAwayFrom(const Pointbase* point, Linebase& edge) {
    if (edge.endpoints[0] != point) edge.reverse();
}

Pointbase takeTop(std::priority_queue<Pointbase>& queue) {
    // A copy, because pop destroys the element that top refers to.
    const Pointbase top = queue.top();
    queue.pop();
    return top;
}

}  // namespace

void Polygon::searchMonotones() {
    EdgesById unwalked;
    for (const auto& [id, edge] : edges) unwalked.emplace_hint(unwalked.end(), id, edge.get());

    // Contour edges are walked once and leave the map; diagonals are walked twice and stay.
    size_t stepsLeft = edges.size() + diagonals.size();
    // A square with one diagonal has 5 edges and gets 6 steps, three for each triangle; it is
    // finished once only the diagonal is left in the map.
    while (unwalked.size() > diagonals.size()) {
        if (tracePiece(unwalked, stepsLeft)) continue;
        std::cout
            << "Please check your input polygon:\n1)orientations?\n2)with duplicated points?\n3)is a simple one?\n"
            << "monotri stopped.\n";
        return;
    }
}

/// Walks from the first unwalked edge until it is back at its start. False if it gets stuck or goes in circles.
bool Polygon::tracePiece(EdgesById& unwalked, size_t& stepsLeft) {
    Linebase* edge = unwalked.begin()->second;
    const Pointbase* start = edge->endpoints[0];
    Piece piece{start->id};
    log("Searching for loops:", monotonePieces.size() + 1, "\nvertex index:", start->id, " ");

    while (stepsLeft > 0) {
        --stepsLeft;
        // Out of both maps, a contour edge can neither start nor continue another piece. This
        // comes before the test for closure, so that the closing edge is used up as well.
        if (edge->type != DIAGONAL) {
            unwalked.erase(edge->id);
            adjacentEdges[edge->endpoints[0]->id].erase(edge->id);
        }
        const Pointbase* reached = edge->endpoints[1];
        if (reached == start) {
            log("\nloop closed!\n\n");
            monotonePieces.push_back(std::move(piece));
            return true;
        }
        piece.push_back(reached->id);
        log(reached->id, " ");

        // selectNextEdge gives 0 where no edge leaves the corner. Ids start at 1, so the search
        // then fails and the walk counts as stuck.
        const auto following = unwalked.find(selectNextEdge(edge));
        if (following == unwalked.end()) return false;
        edge = following->second;
        // Needed because selectNextEdge returns a sole candidate without turning it.
        leadAwayFrom(reached, *edge);
    }
    return false;
}

unsigned int Polygon::selectNextEdge(const Linebase* edge) {
    const Pointbase& from = *edge->endpoints[0];
    const Pointbase& corner = *edge->endpoints[1];
    const std::set<unsigned int>& candidates = adjacentEdges[corner.id];
    if (candidates.size() == 1) return *candidates.begin();

    struct Choice {
        unsigned int id;
        double cosine;
    };
    Choice sharpestLeft{0, -kNoCosine};
    Choice straightest{0, kNoCosine};
    for (const unsigned int id : candidates) {
        Linebase* candidate = findEdge(id);
        if (!candidate || id == edge->id) continue;
        leadAwayFrom(&corner, *candidate);
        const Pointbase& to = *candidate->endpoints[1];
        const double cosine = angleCosb(from.xy().data(), corner.xy().data(), to.xy().data());
        // A larger cosine means a narrower angle at the corner. Coming from (0, 0) to (1, 0), the
        // edge to (1, 1) has cosine 0 and the one to (0, 1) has 0.707, so the latter wins. The
        // straightest edge matters only if none turns left; the smallest cosine is then the one
        // nearest to going straight on.
        if (orientation(from, corner, to) > 0 && cosine > sharpestLeft.cosine) {
            sharpestLeft = {id, cosine};
        } else if (cosine < straightest.cosine) {
            straightest = {id, cosine};
        }
    }
    return sharpestLeft.id != 0 ? sharpestLeft.id : straightest.id;
}

double Polygon::angleCosb(const double* pa, const double* pb, const double* pc) {
    const double dotProduct = (pa[0] - pb[0]) * (pc[0] - pb[0]) + (pa[1] - pb[1]) * (pc[1] - pb[1]);
    // Coinciding points give 0 / 0, a NaN that fails both comparisons in selectNextEdge.
    return dotProduct / std::sqrt(dist_sqr(pa, pb) * dist_sqr(pc, pb));
}

void Polygon::triangulateMonotone(const Piece& piece) {
    if (piece.size() < 3) return;
    std::priority_queue<Pointbase> queue;
    for (auto id = piece.begin(); id != piece.end(); ++id) {
        const Pointbase* point = findPoint(*id);
        const Pointbase* successor = findPoint(std::next(id) != piece.end() ? *std::next(id) : piece.front());
        if (!point || !successor) return;
        Pointbase vertex = *point;
        // Pieces run counter-clockwise, so a vertex that the sweep meets before its successor is
        // on the way down, which is the left side.
        vertex.left = *point > *successor;
        queue.push(vertex);
    }

    // The vertices swept that still lack triangles: a reflex chain down one side of the piece.
    std::vector<Pointbase> chain{takeTop(queue), takeTop(queue)};
    // The lowest vertex stays in the queue, to close the piece with a last fan over the remaining
    // chain. With three vertices the loop does not run, and that fan is the one triangle.
    while (queue.size() > 1) {
        const Pointbase vertex = takeTop(queue);
        if (vertex.left == chain.back().left) {
            cutConvexCorners(vertex, chain);
        } else {
            cutFan(vertex, chain);
            // The fan uses up all but the lowest chain vertex, which starts the next chain
            // together with the new vertex.
            chain.erase(chain.begin(), chain.end() - 1);
        }
        chain.push_back(vertex);
    }
    cutFan(queue.top(), chain);
}

void Polygon::cutFan(const Pointbase& apex, const std::vector<Pointbase>& chain) {
    for (size_t i = chain.size() - 1; i > 0; --i) addTriangle(apex, chain[i], chain[i - 1]);
}

void Polygon::cutConvexCorners(const Pointbase& vertex, std::vector<Pointbase>& chain) {
    for (; chain.size() > 1; chain.pop_back()) {
        const Pointbase& corner = chain.back();
        const Pointbase& above = chain[chain.size() - 2];
        log("current top queue vertex index=", vertex.id, "\nCurrent top stack vertex index=", corner.id,
            "\nSecond stack vertex index=", above.id, "\n");
        const double turn = orientation(vertex, above, corner);
        // A corner can be cut off if it bulges outwards: on the left side, above (0, 2), corner
        // (-1, 1) and vertex (0, 0) give a positive turn. A turn of 0 stops the cutting too, so
        // points in line wait in the chain for a later vertex.
        if (!(corner.left ? turn > 0 : turn < 0)) return;
        addTriangle(vertex, above, corner);
    }
}

void Polygon::addTriangle(const Pointbase& a, const Pointbase& b, const Pointbase& c) {
    triangles.push_back({a.id, b.id, c.id});
    log("Add triangle:", a.id, " ", b.id, " ", c.id, "\n");
}

}  // namespace monotri
