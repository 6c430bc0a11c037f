// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Built where Qt may run on X11 and the libxcb headers are found.
#include "PlatformWindow.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibrary>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace sheet {

namespace {

xcb_connection_t* X11Connection()
{
    // Offscreen offers the same interface without a connection of its own.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    return connection && QGuiApplication::platformName() == QLatin1String("xcb") ? connection : nullptr;
}

// A child of the window, so the watch ends with it: a native event filter
// removes itself from the application when it is destroyed.
class DestroyWatch final : public QObject, public QAbstractNativeEventFilter {
public:
    DestroyWatch(QWidget& window, std::function<void()> then)
        : QObject(&window)
        , window_(window)
        , then_(std::move(then))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // internalWinId() is 0 while the platform window does not exist.
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY && window_.internalWinId()
            && reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window_.internalWinId())
            then_();
        return false;
    }

private:
    QWidget& window_;
    std::function<void()> then_;
};

template <typename Function>
Function* Resolve(const char* name)
{
    return reinterpret_cast<Function*>(QLibrary::resolve(QStringLiteral("xcb"), 1, name));
}

// The functions come from the libxcb that Qt's X11 platform has loaded: the
// program does not link it, so it is not loaded on other platforms, nor
// searched for every symbol bound at start (0.5 M instructions to the first
// frame offscreen, 0.3 M on X11).
struct Xcb {
    decltype(xcb_intern_atom)* internAtom = Resolve<decltype(xcb_intern_atom)>("xcb_intern_atom");
    decltype(xcb_intern_atom_reply)* internAtomReply
        = Resolve<decltype(xcb_intern_atom_reply)>("xcb_intern_atom_reply");
    decltype(xcb_change_property)* changeProperty = Resolve<decltype(xcb_change_property)>("xcb_change_property");
    decltype(xcb_flush)* flush = Resolve<decltype(xcb_flush)>("xcb_flush");
    decltype(xcb_get_setup)* getSetup = Resolve<decltype(xcb_get_setup)>("xcb_get_setup");
    decltype(xcb_setup_roots_iterator)* rootsIterator
        = Resolve<decltype(xcb_setup_roots_iterator)>("xcb_setup_roots_iterator");
    decltype(xcb_screen_next)* screenNext = Resolve<decltype(xcb_screen_next)>("xcb_screen_next");
    decltype(xcb_parse_display)* parseDisplay = Resolve<decltype(xcb_parse_display)>("xcb_parse_display");
    decltype(xcb_get_property)* getProperty = Resolve<decltype(xcb_get_property)>("xcb_get_property");
    decltype(xcb_get_property_reply)* getPropertyReply
        = Resolve<decltype(xcb_get_property_reply)>("xcb_get_property_reply");
    decltype(xcb_get_property_value)* propertyValue
        = Resolve<decltype(xcb_get_property_value)>("xcb_get_property_value");
    decltype(xcb_get_property_value_length)* propertyValueLength
        = Resolve<decltype(xcb_get_property_value_length)>("xcb_get_property_value_length");

    bool Found() const { return internAtom && internAtomReply && changeProperty && flush; }
    bool ReadsProperties() const
    {
        return internAtom && internAtomReply && getSetup && rootsIterator && screenNext && parseDisplay && getProperty
            && getPropertyReply && propertyValue && propertyValueLength;
    }

    xcb_atom_t Atom(xcb_connection_t* connection, const char* name) const
    {
        const xcb_intern_atom_cookie_t cookie
            = internAtom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* reply = internAtomReply(connection, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }
};

} // namespace

// The names are cleared on the created window, before it is mapped, when the
// window manager reads them. (Wayland has the same fallback and no such
// remedy.)
void ClearPlatformTitle(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const Xcb xcb;
    if (!xcb.Found())
        return;
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    const xcb_atom_t utf8 = xcb.Atom(connection, "UTF8_STRING");
    for (const xcb_atom_t name : {xcb_atom_t(XCB_ATOM_WM_NAME), xcb.Atom(connection, "_NET_WM_NAME")})
        xcb.changeProperty(connection, XCB_PROP_MODE_REPLACE, id, name, utf8, 8, 0, nullptr);
    xcb.flush(connection);
}

void WhenPlatformWindowDestroyed(QWidget& window, std::function<void()> then)
{
    if (X11Connection())
        new DestroyWatch(window, std::move(then));
}

// As Qt's X11 platform reads it: the root window of the screen DISPLAY
// names, a string of at most 512 bytes.
QByteArray AccessibilityBusOnRootWindow()
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return {};
    const Xcb xcb;
    if (!xcb.ReadsProperties())
        return {};
    char* host = nullptr;
    int display, screen;
    if (xcb.parseDisplay(nullptr, &host, &display, &screen))
        std::free(host);
    else
        screen = 0;
    xcb_screen_iterator_t roots = xcb.rootsIterator(xcb.getSetup(connection));
    for (; screen > 0 && roots.rem > 1; --screen)
        xcb.screenNext(&roots);
    const xcb_get_property_cookie_t cookie
        = xcb.getProperty(connection, 0, roots.data->root, xcb.Atom(connection, "AT_SPI_BUS"), XCB_ATOM_STRING, 0, 128);
    xcb_get_property_reply_t* reply = xcb.getPropertyReply(connection, cookie, nullptr);
    if (!reply)
        return {};
    const QByteArray address(static_cast<const char*>(xcb.propertyValue(reply)), xcb.propertyValueLength(reply));
    std::free(reply);
    return address;
}

} // namespace sheet
