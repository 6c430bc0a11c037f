// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "MessageBoxes.h"

#include "PlatformTitle.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>

namespace sheet {

namespace {

// Both boxes have no parent, so Qt centres them on the screen and they are
// modal for the whole application.
int Run(QMessageBox& box, const QWidget* window)
{
    // QMessageBox itself asks for a fixed-size dialog frame that only
    // closes; the icon is the sheet's, not Qt's generic one.
    box.setWindowIcon(window->windowIcon());
    // Desktop themes put pictures on dialog buttons; the platform's box has
    // none, and every box would leave its drawn pictures in the pixmap cache.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    if (box.windowTitle().isEmpty())
        ClearPlatformTitle(box);
    return box.exec();
}

} // namespace

QtMessageBoxes::QtMessageBoxes(const QWidget* window)
    : window_(window)
{
}

void QtMessageBoxes::Inform(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    Run(box, window_);
}

bool QtMessageBoxes::AskYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No);
    return Run(box, window_) == QMessageBox::Yes;
}

} // namespace sheet
