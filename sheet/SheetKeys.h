// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

class QWidget;

namespace sheet {

struct Sheet;

// Keys for who works the sheet without a mouse, each pressing a button as a
// click does: Ctrl+1, Ctrl+2 and Ctrl+3 select the outcome buttons Win1, Win2
// and NoWin (none of them is a Tab stop until one is selected) and move the
// focus there; F1 presses "?"; Escape presses "Вернуться" on the topmost open
// overlay. The keys are named in the buttons' accessible descriptions. All
// four arrows move through the outcome buttons and through each row's
// choice, and wrap round.
void AddSheetKeys(QWidget* window, const Sheet& sheet);

// What the sheet's context menu runs.
struct SheetCommands {
    std::function<void()> copySettlement;
    std::function<void()> savePicture;
};

// The sheet's context menu, on its background and its labels (the fields keep
// their own), opened by the mouse, the menu key and Shift+F10: "Копировать
// итоги" (Ctrl+Shift+C) and "Сохранить снимок листа…" (Ctrl+S). Each item
// shows its key, and the keys work wherever the focus is in the window. The
// outcome buttons' descriptions name them, as the keys of a settled sheet.
void AddSheetMenu(QWidget* window, const Sheet& sheet, const SheetCommands& commands);

} // namespace sheet
