#pragma once
// The menus' look of a checkable item: nothing beside the caption while it is unchecked, a
// plain check mark once it is checked, whatever style draws the rest of the menu.
#include <QProxyStyle>

class MenuStyle : public QProxyStyle {
public:
    explicit MenuStyle(QStyle* base = nullptr) : QProxyStyle(base) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};
