// Which floors the view displays, and how they are stacked and faded.

#include <algorithm>
#include <cmath>
#include <utility>

#include "database/data/QJLayerGroup.h"
#include "database/data/QJScene.h"
#include "scene/layers/QJLayerGroupNode.h"
#include "scene/layers/QJSceneNode.h"
#include "view/FloorStack.h"
#include "view/QJView.h"

namespace {

constexpr int kNoGroupId = -1;
constexpr float kFocusAlpha = 1.0f;
constexpr float kFadedAlpha = 0.2f;
/// The share of the viewport's height that the stack fills at the fit scale.
constexpr float kStackShare = 0.8f;

/// A group's own `setVisible` would also undo whatever the host has hidden or shown inside the floor.
void setOwnVisibility(QJNode& floor, bool visible) {
    floor.QJNode::setVisible(visible);
}

}  // namespace

void QJView::setMultiDisplay(const std::vector<int>& ids, int focus) {
    listFloors(ids, focus);
    displayChosenFloors(std::nullopt);
}

void QJView::setMultiDisplay(const std::vector<int>& ids, float spacing, int focus) {
    listFloors(ids, focus);
    displayChosenFloors(spacing);
}

void QJView::setMultiDisplay(const std::vector<MultiDispalySatus>& floors, int focus) {
    listFloors(floors, focus);
    displayChosenFloors(std::nullopt);
}

void QJView::setMultiDisplay(const std::vector<MultiDispalySatus>& floors, float spacing, int focus) {
    listFloors(floors, focus);
    displayChosenFloors(spacing);
}

void QJView::clacMultiDisplayPara(const std::vector<int>& ids, int focus, std::vector<MultiDispalyPara>& out) {
    // Replaces the view's own list of floors as well as filling `out`, while the floor nodes keep
    // their matrices and alphas until `stackAndShowFloors` runs.
    listFloorsKeepingAlphas(ids, focus);
    describeStack(std::nullopt, out);
}

void QJView::clacMultiDisplayPara(const std::vector<int>& ids, int focus, std::vector<MultiDispalyPara>& out,
                                  float spacing) {
    listFloorsKeepingAlphas(ids, focus);
    describeStack(spacing, out);
}

int QJView::getFocusGroupID() const {
    // `takeFloors` keeps the index within any list that has entries, so the test for an empty one
    // is enough.
    return floors_.status.empty() ? kNoGroupId : floors_.status[floors_.focusIndex].groupId;
}

bool QJView::isFloorDisplayed(int groupId) const {
    return std::any_of(floors_.status.begin(), floors_.status.end(),
                       [groupId](const MultiDispalySatus& entry) { return entry.groupId == groupId; });
}

void QJView::listDefaultFloors() {
    const QJScene* scene = scene_->getSceneData();
    // The -1 makes `takeFloors` pick the middle floor as the focus.
    listFloors(scene ? scene->defGid : std::vector<int>(), -1);
    floors_.chosenByHost = false;
    floors_.spacing.reset();
}

void QJView::listFloors(const std::vector<int>& ids, int focus) {
    std::vector<MultiDispalySatus> floors;
    for (const int id : ids) floors.push_back({id, kFadedAlpha});
    takeFloors(std::move(floors), focus);
    // Waits for `takeFloors`, which settles the index. With no floors the index is -1 and there is
    // nothing to mark.
    if (!ids.empty()) floors_.status[floors_.focusIndex].alpha = kFocusAlpha;
    floors_.customAlpha = false;
}

void QJView::listFloors(const std::vector<MultiDispalySatus>& floors, int focus) {
    takeFloors(floors, focus);
    floors_.customAlpha = true;
}

// A floor keeps the alpha that the host gave it; a new one inherits that of its position.
void QJView::listFloorsKeepingAlphas(const std::vector<int>& ids, int focus) {
    if (!floors_.customAlpha) {
        listFloors(ids, focus);
        return;
    }
    std::vector<MultiDispalySatus> floors = floors_.status;
    // Entries are first reused by position, then matched by id. With floors 1 and 2 at alphas 0.5
    // and 0.3, asking for 2, 3 and 1 gives 2 its own 0.3, lets 3 inherit 0.3 from the second
    // place, and gives 1 its 0.5 back.
    floors.resize(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        floors[i].groupId = ids[i];
        // Searches the member, which holds the old list until `takeFloors`, because the copy is
        // being overwritten.
        for (const MultiDispalySatus& previous : floors_.status) {
            if (previous.groupId == ids[i]) floors[i].alpha = previous.alpha;
        }
    }
    takeFloors(std::move(floors), focus);
}

void QJView::takeFloors(std::vector<MultiDispalySatus> floors, int focus) {
    const int count = static_cast<int>(floors.size());
    floors_.status = std::move(floors);
    // One offset per floor from the start: without a scene `initMultiParameter` returns early, and
    // `describeStack` still reads an offset for each entry.
    floors_.zOffsets.assign(count, 0);

    // A focus past the end asks to keep the previous one.
    if (focus >= count) focus = floors_.focusIndex;
    // Four floors and a focus of -1 give index 2. A focus of 5 with three floors keeps a previous
    // 1, but a previous 3 no longer fits and gives 3 / 2 = 1. An empty list gives -1.
    if (focus < 0 || focus >= count) focus = count > 0 ? count / 2 : -1;
    floors_.focusIndex = focus;
}

void QJView::displayChosenFloors(std::optional<float> spacing) {
    floors_.chosenByHost = true;
    floors_.spacing = spacing;
    stackAndShowFloors();
    dirty_ = true;
}

void QJView::describeStack(std::optional<float> spacing, std::vector<MultiDispalyPara>& out) {
    floors_.spacing = spacing;
    initMultiParameter();
    out.clear();
    for (size_t i = 0; i < floors_.status.size(); ++i) {
        out.push_back({floors_.status[i].alpha, 0, 0, floors_.zOffsets[i]});
    }
}

void QJView::stackAndShowFloors() {
    // Must come first: the matrices set next are built from the offsets it works out.
    initMultiParameter();
    setLayerGroupDisplay();
    setLayerGroupVisible();
}

void QJView::centreOnFloors() {
    floors_.obb = _calcOBB();
    // Without a valid box the last known centre stays in use.
    if (floors_.obb.valid()) floors_.centre = floors_.obb.centre();
    pose_.translation = -floors_.centre;
}

OBB QJView::_calcOBB() const {
    std::vector<OBB> boxes;
    for (const MultiDispalySatus& entry : floors_.status) boxes.push_back(scene_->getOBB(entry.groupId));
    if (boxes.size() == 1) return boxes.front();

    OBB merged;
    merged.expandBy(boxes.data(), static_cast<int>(boxes.size()));
    return merged;
}

void QJView::initMultiParameter() {
    if (!scene_) return;
    centreOnFloors();

    std::vector<std::optional<float>> heights;
    for (const MultiDispalySatus& entry : floors_.status) {
        const QJLayerGroupNode* floor = findFloor(entry.groupId);
        const QJLayerGroup* data = floor ? floor->getLayerGroupData() : nullptr;
        // A floor without data still takes its place, as the focus index and the offsets count
        // positions in the list.
        heights.push_back(data ? std::optional(data->height) : std::nullopt);
    }
    const FloorStack stack(std::move(heights), floors_.focusIndex);

    // A NaN or infinite spacing is treated as none, and the stack is spread over the viewport
    // instead.
    if (floors_.spacing && std::isfinite(*floors_.spacing)) {
        floors_.zOffsets = stack.spacedBy(*floors_.spacing);
    } else {
        // The view plane is twice the height-to-width ratio tall, and dividing by the fit scale
        // gives scene units. A ratio of 2 and a fit scale of 0.5 make 8, of which the stack gets
        // 6.4.
        const auto viewHeight = static_cast<float>(2 * viewport_.heightPerWidth() / zoom_.fitScale);
        floors_.zOffsets = stack.spreadOver(kStackShare * viewHeight);
    }
}

void QJView::setLayerGroupDisplay() {
    for (size_t i = 0; i < floors_.status.size(); ++i) {
        QJLayerGroupNode* floor = findFloor(floors_.status[i].groupId);
        if (!floor) continue;
        floor->setMatrix(Matrixf::translate(0, 0, floors_.zOffsets[i]));
        floor->alpha(floors_.status[i].alpha);
    }
}

// The other displayed floors appear with the next frame, which also gives them their matrices.
void QJView::setLayerGroupVisible() {
    if (!scene_) return;
    const QJNode* focus = focusFloor();
    for (QJNode* child : scene_->getChildren()) {
        // Children of other types keep their visibility. If the focus has no node, every floor
        // group is hidden.
        if (child->getType() == QJ_NODE_LAYER_GROUP) setOwnVisibility(*child, child == focus);
    }
}

void QJView::showDisplayedFloors() {
    for (const MultiDispalySatus& entry : floors_.status) {
        // This turns floors on and hides none; hiding the rest is left to `setLayerGroupVisible`.
        if (QJLayerGroupNode* floor = findFloor(entry.groupId)) setOwnVisibility(*floor, true);
    }
}
