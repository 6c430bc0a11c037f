// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "PlatformStartGuard.h"

#include "StartFailureReport.h"

#include <cstdlib>

namespace {

// A message handler is a plain function; it finds its guard here. Set only
// while a guard lives.
PlatformStartGuard* active = nullptr;

// Printed instead of Qt's abort: what is missing and how to name it.
constexpr char kNoDesktop[] = "velmora needs a graphical desktop and found none: run it in an X11 or Wayland "
                              "session, or name one with DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.\n";

} // namespace

PlatformStartGuard::PlatformStartGuard()
{
    active = this;
    previous_ = qInstallMessageHandler(&PlatformStartGuard::Handle);
}

PlatformStartGuard::~PlatformStartGuard()
{
    qInstallMessageHandler(previous_);
    active = nullptr;
    const std::lock_guard lock(mutex_);
    for (const Held& held : held_) {
        const QMessageLogContext context(
            held.file.constData(), held.line, held.function.constData(), held.category.constData());
        previous_(held.type, context, held.message);
    }
}

void PlatformStartGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // The only fatal message of the application object's construction
        // is its "no platform could be started". Ending here, before Qt
        // aborts, leaves no core and no misleading advice.
        ReportStartFailure(kNoDesktop);
        std::_Exit(1);
    }
    const std::lock_guard lock(active->mutex_);
    active->held_.push_back({type, context.file, context.function, context.category, context.line, message});
}
