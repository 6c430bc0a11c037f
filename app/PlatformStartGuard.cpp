// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "PlatformStartGuard.h"

#include "StartFailureReport.h"

#include <QStringList>

#include <cstdlib>

namespace {

// A message handler is a plain function with no room for context: it finds
// its guard here. Set only while a guard lives.
PlatformStartGuard* active = nullptr;

// Printed instead of Qt's abort when a platform was there but could not
// reach its desktop: what is missing and how to name it.
constexpr char kNoDesktop[] = "velmora needs a graphical desktop and found none: run it in an X11 or Wayland "
                              "session, or name one with DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM.\n";

// How Qt names a platform it has no plugin for, and the plugins it has.
constexpr char kPluginCategory[] = "qt.qpa.plugin";
constexpr QLatin1StringView kNotFound("Could not find the Qt platform plugin \"");
constexpr QLatin1StringView kAvailable("Available platform plugins are: ");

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

QByteArray PlatformStartGuard::FailureReport(const QString& fatal) const
{
    QStringList missing;
    {
        const std::lock_guard lock(mutex_);
        for (const Held& held : held_) {
            if (held.category == kPluginCategory && held.message.startsWith(kNotFound))
                missing << held.message.mid(kNotFound.size()).section(u'"', 0, 0);
        }
    }
    if (missing.isEmpty())
        return kNoDesktop;
    QString report
        = QStringLiteral("velmora: the Qt platform plugin \"%1\" is not installed").arg(missing.join("\", \""));
    if (const qsizetype at = fatal.indexOf(kAvailable); at >= 0) {
        QStringList installed = fatal.mid(at + kAvailable.size()).trimmed().chopped(1).split(QStringLiteral(", "));
        installed.sort();
        report += QStringLiteral("; the installed ones are: ") + installed.join(QStringLiteral(", "));
    }
    return (report + QStringLiteral(".\n")).toUtf8();
}

void PlatformStartGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        // The only fatal message of the application object's construction
        // is its "no platform could be started". Ending here, before Qt
        // aborts, leaves no core and no misleading advice.
        ReportStartFailure(active->FailureReport(message).constData());
        std::_Exit(1);
    }
    const std::lock_guard lock(active->mutex_);
    active->held_.push_back({type, context.file, context.function, context.category, context.line, message});
}
