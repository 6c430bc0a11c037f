// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "EnterPressesButtons.h"

#include <QKeyEvent>
#include <QPushButton>

namespace sheet {

EnterPressesButtons::EnterPressesButtons(QWidget* area)
    : QObject(area)
{
    for (QPushButton* button : area->findChildren<QPushButton*>())
        button->installEventFilter(this);
}

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!key->isAutoRepeat())
        static_cast<QPushButton*>(watched)->click();
    return true;
}

} // namespace sheet
