// The first stage: diagonals give every split vertex a way up and every merge vertex a way down.

#include <algorithm>
#include <iostream>

#include "foundation/monotri/Polygon.h"

namespace monotri {
namespace {

constexpr const char* kBadInputMessage =
    "Please check your input polygon:\n1)orientations?\n2)duplicated points?\nmonotri stopped.\n";

struct Event {
    Type type;
    const char* name;
    bool (Polygon::*handle)(unsigned int);
};

constexpr Event kEvents[] = {
    {START, "START", &Polygon::handleStartVertex},
    {END, "END", &Polygon::handleEndVertex},
    {MERGE, "MERGE", &Polygon::handleMergeVertex},
    {SPLIT, "SPLIT", &Polygon::handleSplitVertex},
    {REGULAR_UP, "REGULAR_UP", &Polygon::handleRegularVertexUp},
    {REGULAR_DOWN, "REGULAR_DOWN", &Polygon::handleRegularVertexDown},
};

const Event* eventFor(Type type) {
    for (const Event& event : kEvents) {
        if (event.type == type) return &event;
    }
    return nullptr;
}

}  // namespace

// Pops the vertices in queue order and hands each to the handler for its type. An empty queue is
// no error. Any failure ends the sweep at once with a message, and diagonals already added stay in
// place.
void Polygon::partition2Monotone() {
    if (eventQueue.empty()) return;
    if (eventQueue.top().type != START) {
        std::cout << kBadInputMessage;
        return;
    }

    while (!eventQueue.empty()) {
        // Copied, because pop() destroys the element that top() refers to.
        const Pointbase vertex = eventQueue.top();
        eventQueue.pop();
        const Event* event = eventFor(vertex.type);
        if (!event) {
            std::cout << "No duplicated points please! monotri stopped\n";
            return;
        }
        log("\n\nHandle vertex:", vertex.id, " type:", event->name, "\n");
        if (!(this->*event->handle)(vertex.id)) {
            std::cout << kBadInputMessage;
            return;
        }
    }
}

bool Polygon::handleStartVertex(unsigned int id) {
    const Pointbase* vertex = sweepTo(id);
    const Linebase* leaving = vertex ? openLeavingEdge(*vertex) : nullptr;
    if (!leaving) return false;
    log("set e", id, " helper to ", id, "\nInsert e", id, " to splay tree\nkey:", leaving->key, "\n");
    return true;
}

bool Polygon::handleEndVertex(unsigned int id) {
    const Pointbase* vertex = sweepTo(id);
    const Linebase* arriving = vertex ? closeArrivingEdge(*vertex) : nullptr;
    if (!arriving) return false;
    log("Remove e", arriving->id, " from splay tree\nkey:", arriving->key, "\n");
    return true;
}

// Joins the vertex to the helper of the edge on its left, whatever that helper's type, and then
// puts the vertex's own leaving edge into the tree.
bool Polygon::handleSplitVertex(unsigned int id) {
    const Pointbase* vertex = sweepTo(id);
    Linebase* left = vertex ? edgeLeftOf(*vertex) : nullptr;
    if (!left || !addDiagonal(id, left->helper)) return false;
    // The old helper must be used before this line; in the other order the diagonal would run from
    // the vertex to itself.
    left->helper = id;
    const Linebase* leaving = openLeavingEdge(*vertex);
    if (!leaving) return false;

    log("Search key:", vertex->x, " edge key:", left->key, "\ne", left->id, " is directly left to v", id, "\n");
    log("Set e", left->id, " helper to ", id, "\nset e", id, " helper to ", id, "\n");
    logInsertion(*leaving);
    return true;
}

// Can add two diagonals: one to the helper of the arriving edge and one to the helper of the left
// edge, each only if that helper is itself a merge vertex.
bool Polygon::handleMergeVertex(unsigned int id) {
    const Pointbase* vertex = sweepTo(id);
    const Linebase* arriving = vertex ? closeArrivingEdge(*vertex) : nullptr;
    if (!arriving) return false;
    logRemoval(*arriving);

    // Searched only once the arriving edge has left the tree. That edge ends at this vertex, so
    // with a key rounded slightly below vertex->x it could be taken for the left neighbour.
    Linebase* left = edgeLeftOf(*vertex);
    if (!left || !joinIfHelperMerges(*vertex, *left)) return false;
    left->helper = id;
    log("Search key:", vertex->x, " found:", left->key, "\ne", left->id, " is directly left to v", id, "\n");
    log("Set e", left->id, " helper to ", id, "\n");
    return true;
}

bool Polygon::handleRegularVertexDown(unsigned int id) {
    const Pointbase* vertex = sweepTo(id);
    const Linebase* arriving = vertex ? closeArrivingEdge(*vertex) : nullptr;
    const Linebase* leaving = arriving ? openLeavingEdge(*vertex) : nullptr;
    if (!leaving) return false;

    // The pointer is still good after the deletion, since the tree frees its node but not the
    // edge.
    logRemoval(*arriving);
    log("Set e", id, " helper to ", id, "\n");
    logInsertion(*leaving);
    return true;
}

bool Polygon::handleRegularVertexUp(unsigned int id) {
    const Pointbase* vertex = sweepTo(id);
    Linebase* left = vertex ? edgeLeftOf(*vertex) : nullptr;
    if (!left || !joinIfHelperMerges(*vertex, *left)) return false;
    const unsigned int formerHelper = std::exchange(left->helper, id);

    log("Search key:", vertex->x, " found:", left->key, "\ne", left->id, " is directly left to v", id);
    log(" and its helper is:", formerHelper, "\nSet e", left->id, " helper to ", id, "\n");
    return true;
}

bool Polygon::addDiagonal(unsigned int from, unsigned int to) {
    Pointbase* start = findPoint(from);
    Pointbase* end = findPoint(to);
    if (!start || !end) return false;

    // Contour edges are numbered by their points, which may have run ahead of the counter.
    if (!edges.empty()) l_id = std::max(l_id, edges.rbegin()->first);
    auto diagonal = std::make_unique<Linebase>(start, end, DIAGONAL);
    const unsigned int id = diagonal->id;
    // The plain pointer is taken before the move empties `diagonal`. `edges` owns the object, so
    // an entry here must not outlive the one there. A repeated id would replace, and so destroy,
    // an edge already held.
    diagonals[id] = diagonal.get();
    edges[id] = std::move(diagonal);
    adjacentEdges[from].insert(id);
    adjacentEdges[to].insert(id);
    log("Add Diagonal from ", from, " to ", to, "\n");
    return true;
}

/// Moves the sweep line to the vertex and returns it.
const Pointbase* Polygon::sweepTo(unsigned int id) {
    const Pointbase* vertex = findPoint(id);
    // Refreshes every key for the new height before a handler searches, inserts or deletes, so
    // that the keys can be compared with the vertex's x.
    if (vertex) statusTree.InOrder(UpdateKey, statusTree.root, vertex->y);
    return vertex;
}

// A contour edge bears the id of the point it leaves, so vertex.id finds this edge and
// prev(vertex.id) the arriving one. The key is set before Insert, which compares it and raises it
// a little if it is taken.
const Linebase* Polygon::openLeavingEdge(const Pointbase& vertex) {
    Linebase* edge = findEdge(vertex.id);
    if (!edge) return nullptr;
    edge->helper = vertex.id;
    edge->setKeyValue(vertex.y);
    statusTree.Insert(edge);
    return edge;
}

const Linebase* Polygon::closeArrivingEdge(const Pointbase& vertex) {
    const Linebase* edge = findEdge(prev(vertex.id));
    if (!edge || !joinIfHelperMerges(vertex, *edge)) return nullptr;
    // Delete matches keys exactly; reading the key from the edge itself gives the value that
    // sweepTo has just refreshed.
    statusTree.Delete(edge->key);
    return edge;
}

Linebase* Polygon::edgeLeftOf(const Pointbase& vertex) {
    const auto* node = statusTree.findBelow(vertex.x);
    return node ? node->data : nullptr;
}

/// False if the edge has no helper.
bool Polygon::joinIfHelperMerges(const Pointbase& vertex, const Linebase& edge) {
    const Pointbase* helper = findPoint(edge.helper);
    // True without a new diagonal when the helper is no merge vertex; false also when addDiagonal
    // fails.
    return helper && (helper->type != MERGE || addDiagonal(vertex.id, helper->id));
}

void Polygon::logRemoval(const Linebase& edge) {
    log("e", edge.id, " helper is ", edge.helper, "\nRemove e", edge.id, " from splay tree.\n");
}

void Polygon::logInsertion(const Linebase& edge) {
    log("Insert e", edge.id, " to splay tree\nInsert key:", edge.key, "\n");
}

}  // namespace monotri
