// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QHash>
#include <QPixmap>
#include <QProxyStyle>

namespace sheet {

// The application's style, but each line-edit panel and radio-button
// indicator is drawn once per size, state and palette and then copied: the
// style draws them from scratch, and the sheet's 18 edits and 24 radio
// buttons come in a handful of looks.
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
