#include "CachingStyle.h"

#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace sheet {
namespace {

// Everything the drawing of a line-edit panel depends on.
QString LookKey(const QStyleOption& option, qreal ratio)
{
    QString key = QStringLiteral("%1|%2x%3|%4|%5|%6|%7")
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

void CachingStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const qreal ratio = painter->device()->devicePixelRatio();
    if (element != PE_PanelLineEdit || !option || option->rect.isEmpty() || !CanCopy(*painter, ratio)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const QString key = LookKey(*option, ratio);
    auto look = looks_.constFind(key);
    if (look == looks_.cend()) {
        QPixmap pixmap(option->rect.size() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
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
