// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "CachingStyle.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <cmath>
#include <optional>

namespace sheet {
namespace {

// The colour a radio indicator is drawn over, when nothing but its parent's
// plain background lies beneath it. Smoothed edges blended onto an opaque
// window come out a colour level off from a translucent copy blended later,
// so an indicator is copied only with its background.
std::optional<QColor> PlainBackground(const QWidget* widget, const QRect& rect)
{
    if (!widget || widget->autoFillBackground())
        return std::nullopt;
    const QWidget* parent = widget->parentWidget();
    if (!parent || !parent->autoFillBackground())
        return std::nullopt;
    const QBrush brush = parent->palette().brush(parent->backgroundRole());
    const QRect area = rect.translated(widget->pos());
    if (brush.style() != Qt::SolidPattern || !brush.isOpaque() || !parent->contentsRect().contains(area))
        return std::nullopt;
    for (const QObject* child : parent->children()) { // bottom to top
        if (child == widget)
            break;
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling && sibling->isVisible() && sibling->geometry().intersects(area))
            return std::nullopt;
    }
    return brush.color();
}

// Everything the drawing of a line-edit panel or a radio indicator depends on.
QString LookKey(QStyle::PrimitiveElement element, const QStyleOption& option, qreal ratio)
{
    QString key = QStringLiteral("%1|%2|%3x%4|%5|%6|%7|%8")
                      .arg(element)
                      .arg(option.state.toInt())
                      .arg(option.rect.width())
                      .arg(option.rect.height())
                      .arg(option.palette.cacheKey())
                      .arg(option.palette.currentColorGroup())
                      .arg(option.direction)
                      .arg(ratio);
    if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option))
        key += QStringLiteral("|%1|%2|%3").arg(frame->lineWidth).arg(frame->midLineWidth).arg(frame->features.toInt());
    return key;
}

// A copy lands on the same device pixels as direct drawing only under a
// whole-pixel translation, with plain source-over blending.
bool CanCopy(const QPainter& painter, qreal ratio)
{
    const QTransform& transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || painter.opacity() != 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const auto whole = [](qreal v) { return v == std::floor(v); };
    return whole(transform.dx()) && whole(transform.dy()) && ratio == std::floor(ratio);
}

} // namespace

void CachingStyle::drawPrimitive(
    PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const qreal ratio = painter->device()->devicePixelRatio();
    const bool cached = element == PE_PanelLineEdit || element == PE_IndicatorRadioButton;
    if (!cached || !option || option->rect.isEmpty() || !CanCopy(*painter, ratio)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    std::optional<QColor> background;
    if (element == PE_IndicatorRadioButton) {
        background = PlainBackground(widget, option->rect);
        if (!background) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
    }
    QString key = LookKey(element, *option, ratio);
    if (background)
        key += QLatin1Char('|') + QString::number(background->rgba(), 16);
    auto look = looks_.constFind(key);
    if (look == looks_.cend()) {
        QPixmap pixmap(option->rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(background.value_or(Qt::transparent));
        QPainter pixmapPainter(&pixmap);
        pixmapPainter.setRenderHints(painter->renderHints());
        pixmapPainter.translate(-option->rect.topLeft());
        QProxyStyle::drawPrimitive(element, option, &pixmapPainter, widget);
        pixmapPainter.end();
        look = looks_.insert(key, pixmap);
    }
    painter->drawPixmap(option->rect.topLeft(), *look);
}

} // namespace sheet
