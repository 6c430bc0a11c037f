// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "PlatformStartGuard.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

struct Held {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString message;
};

// A message handler is a plain function with no room for context, and Qt
// may call it on its helper threads, also just after it has been replaced:
// what it holds lives for the whole process, behind one lock.
struct Messages {
    std::mutex mutex;
    QtMessageHandler previous = nullptr;
    bool holding = false;
    std::vector<Held> held;
};

Messages& messages()
{
    static Messages instance;
    return instance;
}

// How Qt names a platform it has no plugin for, and the plugins it has.
constexpr QLatin1StringView kNotFound("Could not find the Qt platform plugin \"");
constexpr QLatin1StringView kAvailable("Available platform plugins are: ");

// What to say instead of Qt's fatal message `fatal`.
QByteArray FailureReport(const std::vector<Held>& held, const QString& fatal)
{
    QStringList missing;
    for (const Held& message : held) {
        if (message.category == "qt.qpa.plugin" && message.message.startsWith(kNotFound))
            missing << message.message.mid(kNotFound.size()).section(u'"', 0, 0);
    }
    if (missing.isEmpty())
        return "velmora needs a graphical desktop and found none: run it in an X11 or Wayland session, or name one "
               "with DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.\n";
    QString report
        = QStringLiteral("velmora: the Qt platform plugin \"%1\" is not installed").arg(missing.join("\", \""));
    if (const qsizetype at = fatal.indexOf(kAvailable); at >= 0) {
        QStringList installed = fatal.mid(at + kAvailable.size()).trimmed().chopped(1).split(QStringLiteral(", "));
        installed.sort();
        report += QStringLiteral("; the installed ones are: ") + installed.join(QStringLiteral(", "));
    }
    return (report + QStringLiteral(".\n")).toUtf8();
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Messages& all = messages();
    std::unique_lock lock(all.mutex);
    if (!all.holding) {
        lock.unlock();
        all.previous(type, context, message);
        return;
    }
    if (type == QtFatalMsg) {
        // The only fatal message of the application object's construction
        // is its "no platform could be started". Ending here, before Qt
        // aborts, leaves no core and no misleading advice. (On Windows, Qt
        // has shown its own box by now; this line goes nowhere.)
        std::fputs(FailureReport(all.held, message).constData(), stderr);
        std::_Exit(1);
    }
    all.held.push_back({type, context.file, context.function, context.category, context.line, message});
}

} // namespace

PlatformStartGuard::PlatformStartGuard()
{
    Messages& all = messages();
    const std::lock_guard lock(all.mutex);
    all.holding = true;
    all.previous = qInstallMessageHandler(&Handle);
}

PlatformStartGuard::~PlatformStartGuard()
{
    Messages& all = messages();
    std::vector<Held> held;
    {
        const std::lock_guard lock(all.mutex);
        all.holding = false;
        held.swap(all.held);
    }
    qInstallMessageHandler(all.previous);
    for (const Held& message : held) {
        const QMessageLogContext context(
            message.file.constData(), message.line, message.function.constData(), message.category.constData());
        all.previous(message.type, context, message.message);
    }
}
