// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "AccessibilityBuses.h"

#include <QAccessible>

#if QT_CONFIG(accessibility_atspi_bridge)
#include "PlatformWindow.h"

#include <QDBusConnection>
#include <QDBusMessage>

#include <optional>

namespace {

using std::chrono::milliseconds;

const char* const kProbe = "velmora-probe"; // the probe's connection

// False when the daemon at `address` takes a client and then leaves it
// unanswered, where a running one answers at once. The connection is a
// peer's: it does not wait to be registered, as a bus client's would.
bool Answers(const QByteArray& address, milliseconds deadline)
{
    const QDBusMessage reply = QDBusConnection::connectToPeer(QString::fromLocal8Bit(address), kProbe)
                                   .call(QDBusMessage::createMethodCall(QString(), QStringLiteral("/"),
                                             QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
                                       QDBus::Block, int(deadline.count()));
    QDBusConnection::disconnectFromPeer(kProbe);
    return reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.NoReply");
}

// The address the accessibility bus's service gives, where it runs (it is
// not started here, nor by Qt); null where it does not answer.
std::optional<QByteArray> ServiceAddress(const QByteArray& session, milliseconds deadline)
{
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    ask.setAutoStartService(false);
    const QDBusMessage reply = QDBusConnection::connectToBus(QString::fromLocal8Bit(session), kProbe)
                                   .call(ask, QDBus::Block, int(deadline.count()));
    QDBusConnection::disconnectFromBus(kProbe);
    if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
        return std::nullopt;
    return reply.arguments().value(0).toString().toLocal8Bit();
}

// The bus that did not answer, or null: the session bus libdbus takes, then
// every accessibility bus the bridge would connect to. AT_SPI_BUS_ADDRESS is
// the only one it takes where it is set; else the bus the service names,
// and on X11 the one the root window names, whatever the service says.
const char* SilentBus(milliseconds deadline)
{
    QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (session.isEmpty())
        session = "unix:path=" + qgetenv("XDG_RUNTIME_DIR") + "/bus";
    if (!Answers(session, deadline))
        return "the session bus";
    QByteArrayList accessibility{qgetenv("AT_SPI_BUS_ADDRESS")};
    if (accessibility[0].isEmpty()) {
        const std::optional<QByteArray> service = ServiceAddress(session, deadline);
        if (!service)
            return "the accessibility bus's service";
        accessibility = {*service, sheet::AccessibilityBusOnRootWindow()};
    }
    for (const QByteArray& address : accessibility) {
        if (!address.isEmpty() && !Answers(address, deadline))
            return "the accessibility bus";
    }
    return nullptr;
}

} // namespace

void StartAccessibility(milliseconds deadline)
{
    const char* silent = SilentBus(deadline);
    if (!silent)
        return;
    qWarning("velmora: %s did not answer within %g s; starting without accessibility, so screen readers cannot "
             "read the window",
        silent, std::chrono::duration<double>(deadline).count());
    // The bridge takes its buses from the environment and has no other way to
    // be kept off them: while it is built it finds a session bus of no
    // transport, which fails at once, and no accessibility bus. Programs
    // started later inherit the real addresses.
    const QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS"), accessibility = qgetenv("AT_SPI_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qunsetenv("AT_SPI_BUS_ADDRESS");
    QAccessible::isActive();
    for (const auto& [name, value] :
        {std::pair("DBUS_SESSION_BUS_ADDRESS", session), std::pair("AT_SPI_BUS_ADDRESS", accessibility)})
        value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
}

#else

void StartAccessibility(std::chrono::milliseconds)
{
}

#endif
