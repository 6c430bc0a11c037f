// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace sheet {

QString TitleFromExecutable(const QString& path)
{
    QString name = QFileInfo(path).fileName();
    const qsizetype point = name.indexOf(u'.');
    if (point >= 0)
        name.truncate(point);
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    return TitleFromExecutable(QCoreApplication::applicationFilePath());
}

} // namespace sheet
