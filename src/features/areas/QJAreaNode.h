#pragma once

#include "scene/QJPlaneNode.h"

/// An area that a theme styles: it shows its selected theme while it is selected, and its normal theme otherwise.
/// Where the theme that is due is not set, its look stays as it is.
class QJAreaNode : public QJPlaneNode {
public:
    void setTheme(QJTheme* theme) override;
    void setSelectedTheme(QJTheme* theme) override;
    void setSelected(bool selected) override;

    /// Takes on the theme's look, whatever the selection. Null, and a theme of another kind, change nothing.
    virtual void applyTheme(const QJTheme* theme);

protected:
    explicit QJAreaNode(QJData* data) : QJPlaneNode(data) {}

    /// The colour of rooms and slabs that no theme has reached.
    [[nodiscard]] static Vec4f defaultSolidColor() { return {0.647f, 0.961f, 0.867f, 1.0f}; }

    /// `setColor`, with the colour's alpha as the base for fading.
    void setThemeColor(const Vec4f& color);
};
