#pragma once

#include "features/labels/QJCaptionNode.h"

class QJLabel;
struct QJTextTheme;

/// Which of its two texts a label shows. A label that has only one shows none for `kSecondText`.
enum class QJLabelField : int { kFirstText = 0, kSecondText = 1 };

/// The name of a room, upright and at a constant size on screen, with the theme's icon to its left.
///
/// It shows its selected theme while it is selected, and its normal theme otherwise. Its point range follows its
/// children and its theme, but not `setFontSize` or `setLabelField`.
class QJLabelNode : public QJCaptionNode {
public:
    /// `data` must be a `QJLabel`.
    explicit QJLabelNode(QJData* data);

    [[nodiscard]] QJLabel* getLabelData() const { return &label_; }

    void setTheme(QJTheme* theme) override;
    void setSelectedTheme(QJTheme* theme) override;
    void setSelected(bool selected) override;
    /// Takes on the theme's look, whatever the selection. Null, and a theme of another kind, change nothing.
    void applyTheme(const QJTheme* theme);

    void setLabelField(QJLabelField field) { field_ = field; }
    void setFontSize(float size);

    /// Makes the label pickable, and lets it draw, exactly if the view's level lies within its levels.
    void cullByLevel();
    void updatePointRange();
    /// Puts the icon beside the text that shows, or on the anchor if none does.
    void updateImageNodeMatrix();

    /// Takes a `QJBillboardPass`.
    void drawNodes(char pass) override;

protected:
    void onChildAdded(QJNode& child) override;
    void onChildRemoved(QJNode& child) override;

private:
    explicit QJLabelNode(QJLabel& label);

    /// Null if the label lacks the text that its field asks for.
    [[nodiscard]] QJTextNode* shownText() const;
    void applyIconOf(const QJTextTheme& theme);

    QJLabel& label_;
    QJLabelField field_ = QJLabelField::kFirstText;
};
