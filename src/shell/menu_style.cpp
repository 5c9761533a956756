#include "shell/menu_style.h"

#include <QPainter>
#include <QStyleOptionMenuItem>
#include <algorithm>

namespace {
// A tick centred in the column left of the caption, in the caption's colour.
void draw_check_mark(const QStyleOptionMenuItem& item, QPainter* painter) {
    const int column = std::max(item.maxIconWidth, 20);
    const QPointF centre(item.rect.left() + 2 + column / 2.0, item.rect.center().y() + 0.5);
    const bool selected = item.state & QStyle::State_Selected;
    const auto group = item.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text), 1.6));
    const QPointF tick[] = {centre + QPointF(-4, 0), centre + QPointF(-1.5, 3), centre + QPointF(4, -3.5)};
    painter->drawPolyline(tick, 3);
    painter->restore();
}
}  // namespace

void MenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item || item->checkType != QStyleOptionMenuItem::NonExclusive)
        return QProxyStyle::drawControl(element, option, painter, widget);
    // The style draws the item as one without a check, in its place among the checkable ones.
    QStyleOptionMenuItem without_check = *item;
    without_check.checkType = QStyleOptionMenuItem::NotCheckable;
    without_check.checked = false;
    QProxyStyle::drawControl(element, &without_check, painter, widget);
    if (item->checked) draw_check_mark(*item, painter);
}
