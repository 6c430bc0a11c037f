// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SheetPicture.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QPixmap>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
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

QString AskPicturePath(QWidget& parent, const QString& proposed)
{
    // Qt's dialog keeps its folder and history in Qt's own user settings,
    // which on Linux are a file in the user's configuration folder: for this
    // program they live in a folder that goes with the dialog. (On Windows
    // they are the registry's, which no path moves; there the dialog is the
    // system's, which keeps a history of its own anyway.)
    const QTemporaryDir scratch;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    return QFileDialog::getSaveFileName(
        &parent, QString("Сохранить снимок листа"), proposed, QString("Изображение PNG (*.png)"));
}

QString SavePicture(QWidget& widget, const QString& path)
{
    // The picture is made whole in memory first: a file that fails as it is
    // written then says why itself, and the PNG writer never meets a failing
    // device (it leaks its buffers when it does).
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // grab() draws at the widget's device pixel ratio: the screen's scale.
    if (!widget.grab().save(&buffer, "PNG"))
        return QString("не удалось составить изображение PNG");
    QSaveFile file(path);
    // Uncommitted, the file is discarded with the temporary one it wrote to.
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace exporting
