// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "FocusInView.h"

#include <QApplication>
#include <QScrollArea>

namespace sheet {

void ScrollIntoView(QWidget* control)
{
    QWidget* parent = control->parentWidget();
    while (parent && !qobject_cast<QScrollArea*>(parent))
        parent = parent->parentWidget();
    if (!parent)
        return;
    auto* area = static_cast<QScrollArea*>(parent);
    const QRect place(control->mapTo(area->widget(), QPoint()), control->size());
    // The far corner first, so that the near one wins where both do not fit.
    area->ensureVisible(place.right() + 1, place.bottom() + 1, 0, 0);
    area->ensureVisible(place.left(), place.top(), 0, 0);
}

void KeepFocusInView(QScrollArea* area)
{
    QObject::connect(qApp, &QApplication::focusChanged, area, [area](QWidget*, QWidget* now) {
        if (area->widget()->isAncestorOf(now))
            ScrollIntoView(now);
    });
}

} // namespace sheet
