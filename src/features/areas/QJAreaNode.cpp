/*
 * Decides which of two themes styles an area: a setter applies its theme only if the current
 * selection state shows it, and a selection change applies the theme that is now due.
 */
#include "features/areas/QJAreaNode.h"

#include "view/theme/QJTheme.h"

void QJAreaNode::setTheme(QJTheme* theme) {
    QJNode::setTheme(theme);
    if (!selected_) applyTheme(theme);
}

void QJAreaNode::setSelectedTheme(QJTheme* theme) {
    QJNode::setSelectedTheme(theme);
    if (selected_) applyTheme(theme);
}

void QJAreaNode::setSelected(bool selected) {
    QJNode::setSelected(selected);
    applyTheme(selected ? selectedTheme_ : theme_);
}

void QJAreaNode::applyTheme(const QJTheme* theme) {
    if (const auto* fill = dynamic_cast<const QJFillTheme*>(theme)) setThemeColor(fill->color);
}

void QJAreaNode::setThemeColor(const Vec4f& color) {
    setColor(color);
    // Set after setColor, as the full opacity that later fades are multiplied with.
    baseAlpha_ = color.a();
}
