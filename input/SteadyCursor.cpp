// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SteadyCursor.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>

namespace sheet {

namespace {

// Blinking a field of 65,536 characters costs about 2 % of a core, one of a
// million 23 % (the program under Xvfb); one of this many a few thousandths.
constexpr qsizetype kHugeText = 10000;

// 0 stops every cursor blinking; -1 gives the platform's time back. The line
// edits follow the setting as it changes.
void SetBlinking(bool blink)
{
    QGuiApplication::styleHints()->setCursorFlashTime(blink ? -1 : 0);
}

} // namespace

void SteadyCursorInHugeFields(QWidget& area)
{
    const auto refresh = [&area] {
        const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
        SetBlinking(!(edit && area.isAncestorOf(edit) && edit->text().size() > kHugeText));
    };
    QObject::connect(qApp, &QApplication::focusChanged, &area, refresh);
    for (const QLineEdit* edit : area.findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::textChanged, &area, refresh);
}

} // namespace sheet
