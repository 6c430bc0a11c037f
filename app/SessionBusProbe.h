// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <chrono>
#include <optional>

// Qt's accessibility bridge connects to the session bus while the first
// control is built and waits for it without limit: a bus daemon that is
// stopped or hung would keep the window from ever appearing. So the bus is
// asked first, with a deadline, before Qt touches it.
//
// True when the session bus accepts a new client and then does not answer
// the opening of the authentication handshake (which a running bus answers
// at once) before the deadline. The bus is the one D-Bus would use:
// DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus. False when it
// answers, when nothing listens (D-Bus finds that out at once), and for
// addresses of a kind not tried here (tcp:, autolaunch:, ...).
bool SessionBusSilent(std::chrono::milliseconds deadline);

// Lives across the construction of the application object. A silent
// session bus is reported in one line on standard error, and Qt is given
// no bus to connect to: the program starts without accessibility.
class SilentBusBypass {
public:
    explicit SilentBusBypass(std::chrono::milliseconds deadline);

    // Once the application object exists: lets the accessibility bridge
    // make (and fail) its attempt now, then gives the real address back to
    // the environment that programs started from here inherit.
    void ApplicationStarted();

private:
    std::optional<QByteArray> address_; // set while the bus is bypassed
};
