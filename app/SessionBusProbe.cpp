// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SessionBusProbe.h"

#include <QAccessible>
#include <QFileInfo>
#include <QList>
#include <QtGlobal>

#if QT_CONFIG(accessibility_atspi_bridge)
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#endif

namespace {

constexpr char kAddressVariable[] = "DBUS_SESSION_BUS_ADDRESS";
// An address of no transport D-Bus knows: a connection to it fails at once.
constexpr char kNoBus[] = "disabled:";

#if QT_CONFIG(accessibility_atspi_bridge)

struct UnixAddress {
    sockaddr_un address{};
    socklen_t length = 0; // 0: not a unix: address with a path= or abstract=
};

UnixAddress Parse(const QByteArray& address)
{
    UnixAddress parsed;
    if (!address.startsWith("unix:"))
        return parsed;
    parsed.address.sun_family = AF_UNIX;
    for (const QByteArray& pair : address.mid(5).split(',')) {
        const qsizetype equals = pair.indexOf('=');
        const QByteArray key = pair.left(equals);
        const QByteArray value = QByteArray::fromPercentEncoding(pair.mid(equals + 1));
        // An abstract name is a zero byte and the name, without a terminator.
        const std::size_t offset = key == "abstract" ? 1 : 0;
        if ((key != "path" && key != "abstract")
            || offset + std::size_t(value.size()) >= sizeof parsed.address.sun_path)
            continue;
        std::memcpy(parsed.address.sun_path + offset, value.constData(), std::size_t(value.size()));
        parsed.length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + std::size_t(value.size()));
    }
    return parsed;
}

// The socket waits no longer than the deadline for a connection to be
// accepted and for each answer.
int Socket(std::chrono::milliseconds deadline)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(deadline);
    const timeval limit{seconds.count(), std::chrono::microseconds(deadline - seconds).count()};
    for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO})
        ::setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit);
    return fd;
}

// The first byte of the answer to the opening of the handshake.
bool Answers(int fd)
{
    const QByteArray auth = QByteArray(1, '\0') + "AUTH EXTERNAL " + QByteArray::number(::getuid()).toHex() + "\r\n";
    if (::send(fd, auth.constData(), std::size_t(auth.size()), MSG_NOSIGNAL) != auth.size())
        return false;
    char byte = 0;
    iovec part{&byte, 1};
    msghdr answer{};
    answer.msg_iov = &part;
    answer.msg_iovlen = 1;
    return ::recvmsg(fd, &answer, 0) == 1;
}

#endif

} // namespace

bool SessionBusSilent(std::chrono::milliseconds deadline)
{
#if QT_CONFIG(accessibility_atspi_bridge)
    QByteArray addresses = qgetenv(kAddressVariable);
    if (addresses.isEmpty()) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty() || !QFileInfo::exists(QString::fromLocal8Bit(runtime + "/bus")))
            return false;
        addresses = "unix:path=" + runtime + "/bus";
    }
    // D-Bus takes the first address that accepts a connection.
    for (const QByteArray& address : addresses.split(';')) {
        const UnixAddress parsed = Parse(address);
        if (parsed.length == 0)
            return false;
        const int fd = Socket(deadline);
        if (fd < 0)
            return false;
        const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&parsed.address), parsed.length) == 0;
        // A connection that is never accepted (a full backlog) is a bus that takes no clients.
        const bool waiting = !connected && errno == EAGAIN;
        const bool silent = waiting || (connected && !Answers(fd));
        ::close(fd);
        if (connected || waiting)
            return silent;
    }
    return false;
#else
    Q_UNUSED(deadline);
    return false;
#endif
}

SilentBusBypass::SilentBusBypass(std::chrono::milliseconds deadline)
{
    if (!SessionBusSilent(deadline))
        return;
    address_ = qgetenv(kAddressVariable);
    qWarning("velmora: the session bus did not answer within %g s; starting without accessibility, so screen "
             "readers cannot read the window",
        std::chrono::duration<double>(deadline).count());
    qputenv(kAddressVariable, kNoBus);
}

void SilentBusBypass::ApplicationStarted()
{
    if (!address_)
        return;
    QAccessible::isActive(); // builds the bridge, which finds no bus
    if (address_->isEmpty())
        qunsetenv(kAddressVariable);
    else
        qputenv(kAddressVariable, *address_);
    address_.reset();
}
