#pragma once

#include <string>
#include <vector>

#include "features/billboards/QJBillboardNode.h"
#include "features/quads/QJImageNode.h"
#include "features/quads/QJTextNode.h"

/// What labels, polygon labels and facilities share: they come with the map, stand at a fixed place, and consist of
/// texts and at most one icon, which is one of the theme's pictures.
class QJCaptionNode : public QJBillboardNode {
public:
    /// The text children, in the order they were added.
    [[nodiscard]] const std::vector<QJTextNode*>& getTextNodes() const { return texts_; }
    /// The first image child; null if there is none.
    [[nodiscard]] QJImageNode* getImageNode() const { return icon_; }

    /// Makes the local matrix the move to the anchor.
    void initMatrix() { matrix_.makeTranslate(anchor_); }

protected:
    /// The anchor lies `height` map units above `position` or, if that is negative, clear of the rooms. The children
    /// get `displayMode`.
    QJCaptionNode(QJData* data, QJNodeType type, const Vec3f& position, float height,
                  QJTextureNodeDisplayMode displayMode);

    /// Null if there is none.
    [[nodiscard]] QJTextNode* firstText() const { return texts_.empty() ? nullptr : texts_.front(); }
    [[nodiscard]] bool isWithinLevels(int minLevel, int maxLevel) const;

    /// Has the icon show the theme picture `name`, `height` screen points high. If there is no icon yet, one is made
    /// over a new image, which `data` gets.
    template <class Data>
    void showIcon(Data& data, const std::string& name, float height) {
        if (icon_) {
            renameIcon(name);
        } else {
            data.addImage(createIcon(name));
        }
        icon_->setHeight(height);
    }

    /// Clears a data object's pointer to one of its children, if that is the data of `child`.
    template <class ChildData>
    static void forgetData(ChildData*& pointer, const QJNode& child) {
        if (pointer == child.getData()) pointer = nullptr;
    }

    void onChildAdded(QJNode& child) override;
    void onChildRemoved(QJNode& child) override;

private:
    void renameIcon(const std::string& name);
    QJImage* createIcon(const std::string& name);

    std::vector<QJTextNode*> texts_;
    QJImageNode* icon_ = nullptr;
    QJTextureNodeDisplayMode displayMode_;
};
