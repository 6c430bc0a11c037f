// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <mutex>
#include <vector>

// Lives exactly while the QApplication is being constructed. Qt reports a
// missing or unreachable desktop with a few warnings and then a fatal
// message that aborts the process (a core dump and a hint to reinstall).
// While the guard lives, Qt's messages are held back; a fatal one prints a
// single plain line that says what is missing and ends the program with
// status 1: the platform plugin Qt was asked for and does not have (a
// misspelt name, a plugin not installed), or else a desktop. When the guard goes (start-up succeeded) the previous
// handler is restored and receives what was held, so nothing is lost.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

private:
    struct Held {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString message;
    };

    // The text (UTF-8) reported for Qt's fatal message `fatal`.
    QByteArray FailureReport(const QString& fatal) const;
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler previous_;
    mutable std::mutex mutex_; // Qt may report from its helper threads too
    std::vector<Held> held_;
};
