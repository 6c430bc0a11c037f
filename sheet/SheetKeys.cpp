// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SheetKeys.h"

#include "RadioGroupArrows.h"
#include "SheetLayout.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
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

QString KeyText(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText);
}

const QKeySequence kCopySettlement(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence kSavePicture(Qt::CTRL | Qt::Key_S);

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
            button->setAccessibleDescription(QString("Горячая клавиша: %1").arg(KeyText(key.keys)));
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

void AddSheetMenu(QWidget* window, const Sheet& sheet, const SheetCommands& commands)
{
    const struct {
        const char* text;
        QKeySequence keys;
        const std::function<void()>& run;
    } items[] = {
        {"Копировать итоги", kCopySettlement, commands.copySettlement},
        {"Сохранить снимок листа…", kSavePicture, commands.savePicture},
    };
    for (const auto& item : items) {
        auto* action = new QAction(QString(item.text), window);
        action->setShortcut(item.keys);
        QObject::connect(action, &QAction::triggered, window, item.run);
        // An action works by its key in the window of a widget that holds it.
        sheet.client->addAction(action);
    }
    // The labels and buttons leave a context menu to what lies beneath them,
    // down to the sheet; the fields show their own.
    sheet.client->setContextMenuPolicy(Qt::ActionsContextMenu);
    // An overlay covers the sheet: a click on its picture is no click on the sheet.
    for (QFrame* overlay : {sheet.helpPanel, sheet.aboutPanel})
        overlay->setContextMenuPolicy(Qt::PreventContextMenu);

    // The menu key opens the focused control's menu through Qt itself;
    // Shift+F10, which Qt leaves to the platform, does the same here.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    QObject::connect(menuKey, &QShortcut::activated, window, [window] {
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        const QRect cursor = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QPoint at = cursor.isValid() ? cursor.center() : focus->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
        QApplication::sendEvent(focus, &event);
    });

    // Settling is what makes a sheet worth copying or saving.
    const QString settled
        = QString(". Итоги листа: %1 — копировать, %2 — сохранить снимок, %3 — меню")
              .arg(KeyText(kCopySettlement), KeyText(kSavePicture), KeyText(QKeySequence(Qt::SHIFT | Qt::Key_F10)));
    for (QAbstractButton* outcome : {sheet.win1, sheet.win2, sheet.noWin})
        outcome->setAccessibleDescription(outcome->accessibleDescription() + settled);
}

} // namespace sheet
