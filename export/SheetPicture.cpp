// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SheetPicture.h"

#include <QDate>
#include <QDir>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWidget>

namespace exporting {
namespace {

constexpr qsizetype kNameLength = 50;

QString SafeName(QString name, const QString& fallback)
{
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    }
    const auto cut = [](QChar c) { return c == u'.' || c == u' '; };
    while (!name.isEmpty() && cut(name.front()))
        name.remove(0, 1);
    name.truncate(kNameLength);
    while (!name.isEmpty() && cut(name.back()))
        name.chop(1);
    return name.isEmpty() ? fallback : name;
}

} // namespace

QString PictureFileName(const QString& fighter1, const QString& fighter2, const QDate& date)
{
    return QString("%1 - %2 %3.png")
        .arg(
            SafeName(fighter1, QString("Боец №1")), SafeName(fighter2, QString("Боец №2")), date.toString(Qt::ISODate));
}

QString PictureFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

QString SavePicture(QWidget& widget, const QString& path)
{
    // grab() draws at the widget's device pixel ratio: the screen's scale.
    const QPixmap picture = widget.grab();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    // Uncommitted, the file is discarded with the temporary one it wrote to.
    if (!writer.write(picture.toImage()))
        return file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace exporting
