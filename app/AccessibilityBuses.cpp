// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "AccessibilityBuses.h"

#include <QAccessible>
#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>

#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

namespace {

using std::chrono::milliseconds;

// True unless the daemon at the D-Bus address `address` takes a client and
// then does not answer the opening of the handshake, which a running daemon
// answers at once. Only the first address is tried, and only a unix socket
// (path= or abstract=): where nothing listens, libdbus finds that out at
// once, and other transports are left to it.
bool Answers(const QByteArray& address, milliseconds deadline)
{
    sockaddr_un socket{};
    socket.sun_family = AF_UNIX;
    socklen_t length = 0;
    const QByteArray first = address.split(';').constFirst();
    if (!first.startsWith("unix:"))
        return true;
    for (const QByteArray& pair : first.mid(5).split(',')) {
        const QByteArray key = pair.left(pair.indexOf('='));
        const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(pair.indexOf('=') + 1));
        // An abstract name is a zero byte and the name, without a terminator.
        const std::size_t offset = key == "abstract" ? 1 : 0;
        if ((key == "path" || key == "abstract") && offset + std::size_t(value.size()) < sizeof socket.sun_path) {
            std::memcpy(socket.sun_path + offset, value.constData(), std::size_t(value.size()));
            length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + std::size_t(value.size()));
        }
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (length == 0 || fd < 0)
        return true;
    // A daemon that takes no client (its backlog full) keeps connect()
    // waiting: the send timeout limits that.
    const timeval limit{time_t(deadline.count() / 1000), suseconds_t(deadline.count() % 1000 * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    bool answers = true;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&socket), length) == 0) {
        const QByteArray auth
            = QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(::getuid()).toHex() + "\r\n";
        pollfd answer{fd, POLLIN, 0};
        answers = ::send(fd, auth.constData(), std::size_t(auth.size()), MSG_NOSIGNAL) == auth.size()
            && ::poll(&answer, 1, int(deadline.count())) == 1;
    } else {
        answers = errno != EAGAIN;
    }
    ::close(fd);
    return answers;
}

// Which bus did not answer, or null when both did. The session bus is the one
// libdbus would take; the accessibility bus is named by AT_SPI_BUS_ADDRESS,
// or else by the service, if it runs (it is not started here, which Qt does
// not do either).
const char* SilentBus(milliseconds deadline)
{
    QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (session.isEmpty() && QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus")))
        session = "unix:path=" + qgetenv("XDG_RUNTIME_DIR") + "/bus";
    if (!session.isEmpty() && !Answers(session, deadline))
        return "the session bus";
    QByteArray accessibility = qgetenv("AT_SPI_BUS_ADDRESS");
    if (accessibility.isEmpty() && !session.isEmpty()) {
        const QString name = QStringLiteral("velmora-probe");
        QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
            QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
        ask.setAutoStartService(false);
        const QDBusMessage reply = QDBusConnection::connectToBus(QString::fromLocal8Bit(session), name)
                                       .call(ask, QDBus::Block, int(deadline.count()));
        QDBusConnection::disconnectFromBus(name);
        if (reply.type() == QDBusMessage::ErrorMessage
            && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
            return "the accessibility bus's service";
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            accessibility = reply.arguments().constFirst().toString().toLocal8Bit();
    }
    if (!accessibility.isEmpty() && !Answers(accessibility, deadline))
        return "the accessibility bus";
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
    // The bridge takes its buses from the environment (libdbus reads the
    // session bus's address there) and offers no other way to be kept off
    // them: for the moment it is built, it finds an address of no transport,
    // which fails at once, and no accessibility bus. What the program starts
    // later inherits the real addresses.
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
