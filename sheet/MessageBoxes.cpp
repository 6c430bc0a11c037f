// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "MessageBoxes.h"

#include "PlatformTitle.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>

namespace sheet {

namespace {

// A box centred over the sheet's frame, kept within the available area of
// the sheet's screen. Qt's own placement guesses the frame as 10 and 40
// pixels wide and so puts a box about 30 pixels above the centre; the box's
// frame is taken to be the sheet's (one window manager frames both).
class CentredBox final : public QMessageBox {
public:
    CentredBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, const QWidget* over)
        : QMessageBox(icon, title, text, buttons)
        , over_(over)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // gives the box its final size
        if (event->spontaneous() || !over_->windowHandle())
            return;
        const QMargins frame = over_->windowHandle()->frameMargins();
        QRect place(QPoint(), size().grownBy(frame));
        place.moveCenter(
            over_->isVisible() ? over_->frameGeometry().center() : over_->screen()->availableGeometry().center());
        const QRect available = over_->screen()->availableGeometry();
        place.moveLeft(std::clamp(
            place.left(), available.left(), std::max(available.left(), available.right() + 1 - place.width())));
        place.moveTop(std::clamp(
            place.top(), available.top(), std::max(available.top(), available.bottom() + 1 - place.height())));
        // The inside's place: before the box is framed, move() takes the frame to be none.
        setGeometry(place.marginsRemoved(frame));
    }

private:
    const QWidget* over_;
};

// Both boxes have no parent, so they are modal for the whole application.
// `escape` answers the Escape key, and a box whose window another program
// destroys.
int Run(QMessageBox& box, const QWidget* window, QMessageBox::StandardButton escape)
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
    box.setEscapeButton(escape);
    WhenPlatformWindowDestroyed(box, [&box, escape] { box.done(escape); });
    return box.exec();
}

} // namespace

QtMessageBoxes::QtMessageBoxes(const QWidget* window)
    : window_(window)
{
}

void QtMessageBoxes::Inform(const QString& title, const QString& text)
{
    CentredBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, window_);
    Run(box, window_, QMessageBox::Ok);
}

bool QtMessageBoxes::AskYesNo(const QString& text)
{
    CentredBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, window_);
    return Run(box, window_, QMessageBox::No) == QMessageBox::Yes;
}

} // namespace sheet
