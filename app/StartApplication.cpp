// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "StartApplication.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>

namespace {

// Qt may call the handler on its helper threads, also just after it has been
// replaced: what it reads lives for the whole process, behind one lock.
std::mutex mutex;
QtMessageHandler previous = nullptr;
std::optional<QStringList> held; // Qt's messages as Qt would print them, while they are held
QStringList missingPlugins;

constexpr QLatin1StringView kNotFound("Could not find the Qt platform plugin \"");

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::unique_lock lock(mutex);
    if (!held) {
        lock.unlock();
        previous(type, context, message);
        return;
    }
    if (type != QtFatalMsg) {
        if (QLatin1StringView(context.category) == "qt.qpa.plugin" && message.startsWith(kNotFound))
            missingPlugins << message.mid(kNotFound.size()).section(u'"', 0, 0);
        held->append(qFormatLogMessage(type, context, message));
        return;
    }
    // The construction's only fatal message: no platform could start. (On
    // Windows Qt has shown its own box by now.)
    if (missingPlugins.isEmpty())
        std::fputs("velmora needs a graphical desktop and found none: run it in an X11 or Wayland session, or name "
                   "one with DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.\n",
            stderr);
    else
        std::fprintf(stderr, "velmora: the Qt platform plugin \"%s\" is not installed.\n",
            qUtf8Printable(missingPlugins.join(QLatin1String("\", \""))));
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv)
{
    std::unique_lock lock(mutex);
    held.emplace();
    previous = qInstallMessageHandler(&Hold);
    lock.unlock();
    auto app = std::make_unique<QApplication>(argc, argv);
    lock.lock();
    const QStringList lines = *std::exchange(held, std::nullopt);
    lock.unlock();
    qInstallMessageHandler(previous);
    for (const QString& line : lines)
        std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    return app;
}
