/*
 * Stores a node's type, lift type and entrance type side by side in one bit set and its lift entry
 * in another, with getters that turn the bits back into enums. Copying comes in two strengths:
 * assignment drops the entrance type and lift entry, while the constructor from a pointer keeps
 * them.
 */
#include "navigation/graph/QJNaviNode.h"

#include <algorithm>

#include "navigation/graph/BitField.h"

namespace {

constexpr BitField kNodeType{0, 2};
constexpr BitField kLiftType{2, 3};
constexpr BitField kEntranceType{5, 2};
constexpr BitField kLiftEntry{0, 2};

constexpr int kUnset = -1;

}  // namespace

// The assignment strips bits, so both sets are copied again in full afterwards. Graph copies rely
// on this to keep their entrances.
QJNaviNode::QJNaviNode(const QJNaviNode* other) {
    *this = *other;
    typeBits_ = other->typeBits_;
    liftEntryBits_ = other->liftEntryBits_;
}

QJNaviNode& QJNaviNode::operator=(const QJNaviNode& other) {
    id_ = other.id_;
    point_ = other.point_;
    typeBits_ = other.typeBits_ & (kNodeType.mask() | kLiftType.mask());
    liftEntryBits_ = 0;
    liftFlag_ = other.liftFlag_;
    liftFloors_ = other.liftFloors_;
    segLinks_ = other.segLinks_;
    mark = other.mark;
    mark2 = other.mark2;
    return *this;
}

QJNaviNodeType QJNaviNode::getNodeType() const {
    return static_cast<QJNaviNodeType>(kNodeType.read(typeBits_));
}

QJNaviLiftType QJNaviNode::getLiftType() const {
    return static_cast<QJNaviLiftType>(kLiftType.read(typeBits_));
}

QJEntranceNodeType QJNaviNode::getEntranceType() const {
    return static_cast<QJEntranceNodeType>(kEntranceType.read(typeBits_));
}

QJNaviLiftEntry QJNaviNode::getLiftEntry() const {
    return static_cast<QJNaviLiftEntry>(kLiftEntry.read(liftEntryBits_));
}

void QJNaviNode::setNodeType(int type) {
    // An unset value leaves the field as it was; the lift type and entrance type setters make no
    // such exception.
    if (type != kUnset) kNodeType.add(typeBits_, type);
}

void QJNaviNode::setLiftType(int type) {
    kLiftType.add(typeBits_, type);
}

void QJNaviNode::setEntranceType(int type) {
    kEntranceType.add(typeBits_, type);
}

void QJNaviNode::setLiftEntry(int entry) {
    if (entry != kUnset) kLiftEntry.add(liftEntryBits_, entry);
}

// Stairs count as serving any floor, whether or not it is listed.
bool QJNaviNode::contansFloor(int groupId) const {
    return getLiftType() == QJNaviLiftType::kStairs ||
           std::find(liftFloors_.begin(), liftFloors_.end(), groupId) != liftFloors_.end();
}

bool SortNodeByID(const QJNaviNode* a, const QJNaviNode* b) {
    return a->getId() < b->getId();
}

bool CompareNaviNode(const QJNaviNode* a, const QJNaviNode* b) {
    return SortNodeByID(a, b);
}
