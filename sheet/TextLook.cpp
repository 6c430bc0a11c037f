// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "TextLook.h"

#include <QLabel>

namespace sheet {

void FitLabel(QLabel* label)
{
    // As wide as the text advances and one line high; measured directly, as
    // QLabel::sizeHint lays the text out in full for every call.
    const QFontMetrics metrics = label->fontMetrics();
    const QString text = label->text();
    label->resize(text.isEmpty() ? 0 : metrics.horizontalAdvance(text), metrics.height());
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    if (widget->palette().color(QPalette::WindowText) == colour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace sheet
