// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "PlatformStartGuard.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace {

// A message handler is a plain function with no room for context, and Qt may
// call it on its helper threads, also just after it has been replaced: its
// state lives for the whole process, behind one lock.
std::mutex mutex;
QtMessageHandler previous = nullptr;
std::optional<QStringList> held; // Qt's messages as Qt would print them, while a guard lives
QStringList missingPlugins;

constexpr QLatin1StringView kNotFound("Could not find the Qt platform plugin \"");

// What is said instead of Qt's fatal message.
QByteArray FailureReport()
{
    if (missingPlugins.isEmpty())
        return "velmora needs a graphical desktop and found none: run it in an X11 or Wayland session, or name one "
               "with DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.\n";
    return QStringLiteral("velmora: the Qt platform plugin \"%1\" is not installed.\n")
        .arg(missingPlugins.join("\", \""))
        .toUtf8();
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::unique_lock lock(mutex);
    if (!held) {
        lock.unlock();
        previous(type, context, message);
        return;
    }
    if (type == QtFatalMsg) {
        // The construction's only fatal message: no platform could start.
        // (On Windows Qt has shown its own box by now.)
        std::fputs(FailureReport().constData(), stderr);
        std::_Exit(1);
    }
    if (QLatin1StringView(context.category) == "qt.qpa.plugin" && message.startsWith(kNotFound))
        missingPlugins << message.mid(kNotFound.size()).section(u'"', 0, 0);
    held->append(qFormatLogMessage(type, context, message));
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
{
    const std::lock_guard lock(mutex);
    held.emplace();
    previous = qInstallMessageHandler(&Handle);
}

PlatformStartGuard::~PlatformStartGuard()
{
    QStringList lines;
    {
        const std::lock_guard lock(mutex);
        lines = std::move(*held);
        held.reset();
    }
    qInstallMessageHandler(previous);
    for (const QString& line : lines)
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}
