// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SheetKeys.h"

#include "RadioGroupArrows.h"
#include "SheetLayout.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include <vector>

namespace sheet {
namespace {

struct SheetKey {
    QKeySequence keys;
    std::vector<QAbstractButton*> buttons; // the first of them that is shown is pressed
    bool takesFocus; // the focus moves to the button pressed, as a click moves it
};

} // namespace

void AddSheetKeys(QWidget* window, const Sheet& sheet)
{
    const SheetKey keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_1), {sheet.win1}, true},
        {QKeySequence(Qt::CTRL | Qt::Key_2), {sheet.win2}, true},
        {QKeySequence(Qt::CTRL | Qt::Key_3), {sheet.noWin}, true},
        {QKeySequence(Qt::Key_F1), {sheet.helpInf}, false},
        // The About overlay lies above the help overlay.
        {QKeySequence(Qt::Key_Escape), {sheet.closeAboutPanel, sheet.closeHelpPanel}, false},
    };
    // The outcomes as the fight panel shows them, left to right.
    ArrowsWalkRound({sheet.win1, sheet.noWin, sheet.win2});
    for (const PlayerRow& row : sheet.rows)
        ArrowsWalkRound({row.vib.begin(), row.vib.end()});
    for (const SheetKey& key : keys) {
        for (QAbstractButton* button : key.buttons)
            button->setAccessibleDescription(
                QString("Горячая клавиша: %1").arg(key.keys.toString(QKeySequence::NativeText)));
        auto* shortcut = new QShortcut(key.keys, window);
        QObject::connect(shortcut, &QShortcut::activated, window, [buttons = key.buttons, focus = key.takesFocus] {
            for (QAbstractButton* button : buttons) {
                if (!button->isVisible())
                    continue;
                // A click takes the focus as the mouse goes down, before the
                // button reports it.
                if (focus)
                    button->setFocus(Qt::ShortcutFocusReason);
                button->click();
                return;
            }
        });
    }
}

} // namespace sheet
