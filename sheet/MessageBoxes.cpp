// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "MessageBoxes.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace sheet {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie
        = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Qt's X11 windows never carry an empty title: for one it writes the
// application name instead, and the window manager shows "velmora". The
// names are cleared on the created window, before it is mapped, when the
// window manager reads them. (Wayland has the same fallback and no such
// remedy.)
void ClearX11Title(QWidget& box)
{
    // Offscreen offers the same interface without a connection of its own.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto window = static_cast<xcb_window_t>(box.winId());
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    for (const xcb_atom_t name : {xcb_atom_t(XCB_ATOM_WM_NAME), Atom(connection, "_NET_WM_NAME")})
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, name, utf8, 8, 0, nullptr);
    xcb_flush(connection);
}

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
        ClearX11Title(box);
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
    Run(box, window_);
}

bool QtMessageBoxes::AskYesNo(const QString& text)
{
    CentredBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No, window_);
    return Run(box, window_) == QMessageBox::Yes;
}

} // namespace sheet
