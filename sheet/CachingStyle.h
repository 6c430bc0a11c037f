#pragma once

#include <QHash>
#include <QPixmap>
#include <QProxyStyle>

namespace sheet {

// The application's style, but each line-edit panel is drawn once per size,
// state and palette and then copied: the style draws every rounded frame from
// scratch, and the sheet's 18 edits come in a handful of looks. Radio-button
// indicators are not copied: their smoothed edges, blended twice, come out
// one colour level off on an opaque window.
class CachingStyle : public QProxyStyle {
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    mutable QHash<QString, QPixmap> looks_;
};

} // namespace sheet
