// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "MessageBoxes.h"

#include "FrameFit.h"
#include "PlatformWindow.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace sheet {

namespace {

// A box parented by the sheet is, under exec(), modal for the whole
// application and transient for the sheet, whose icon it shows. Qt centres
// it too, but moves the place it computes for the frame by a guess of the
// frame (the sheet's, or 10 and 40 pixels) and then takes it for the place of
// the box's inside, as the box is not framed yet: one frame's top too high,
// and at the screen's edge kept within it by the same guess. So the box
// centres its frame over the sheet's itself, taking it to be the sheet's (one
// window manager frames both), within the available area of the sheet's
// screen.
class CentredBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event); // gives the box its final size
        const QWidget* sheet = parentWidget();
        if (event->spontaneous() || !sheet->windowHandle())
            return;
        const QMargins frame = sheet->windowHandle()->frameMargins();
        const QRect available = sheet->screen()->availableGeometry();
        QRect place(QPoint(), size().grownBy(frame));
        place.moveCenter(sheet->isVisible() ? sheet->frameGeometry().center() : available.center());
        // The inside's place: before the box is framed, move() takes the frame to be none.
        setGeometry(MovedWithin(place, available).marginsRemoved(frame));
    }

public:
    // The platform window made now, not with winId(), which would make every
    // widget beside the box native too: the sheet's whole inside.
    void CreatePlatformWindow() { create(); }
};

// QMessageBox itself asks for a fixed-size dialog frame that only closes.
// `escape` answers the Escape key, and a box whose window another
// program destroys.
int Run(CentredBox& box, QMessageBox::StandardButton escape)
{
    // Desktop themes put pictures on dialog buttons; the platform's box has
    // none, and every box would leave its drawn pictures in the pixmap cache.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    if (box.windowTitle().isEmpty()) {
        box.CreatePlatformWindow();
        ClearPlatformTitle(box);
    }
    box.setEscapeButton(escape);
    WhenPlatformWindowDestroyed(box, [&box, escape] { box.done(escape); });
    return box.exec();
}

} // namespace

QtMessageBoxes::QtMessageBoxes(QWidget* window)
    : window_(window)
{
}

void QtMessageBoxes::Inform(const QString& title, const QString& text)
{
    CentredBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, window_);
    Run(box, QMessageBox::Ok);
}

bool QtMessageBoxes::AskYesNo(const QString& text)
{
    CentredBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, window_);
    return Run(box, QMessageBox::No) == QMessageBox::Yes;
}

} // namespace sheet
