// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class QDate;
class QWidget;

namespace exporting {

// The file name proposed for a picture of the sheet: both fighters' names and
// the date, "Громов - Соколов 2027-01-03.png". The names are typed by the
// operator and become part of a path, so each is made a safe file name on
// every desktop: control characters, path separators and the characters
// Windows forbids in a name become "_", leading dots and blanks (a hidden file,
// a name outside the folder) and trailing ones (which Windows drops) are cut,
// and a name is kept to 50 characters, so that the whole stays within a file
// system's 255 bytes. A name with nothing left is the sheet's caption for it.
[[nodiscard]] QString PictureFileName(const QString& fighter1, const QString& fighter2, const QDate& date);

// The folder the save dialog opens in: the user's pictures folder where there
// is one, the home folder otherwise.
[[nodiscard]] QString PictureFolder();

// Asks the operator, in the platform's save dialog over `parent`, where the
// picture goes, proposing `proposed`; an empty string when the dialog was
// cancelled. The program stores nothing: what Qt's dialog would remember of
// its folders is not kept in the user's configuration.
[[nodiscard]] QString AskPicturePath(QWidget& parent, const QString& proposed);

// Writes the widget's own drawing, at its screen's scale, as a PNG file at
// `path`. A file already there is replaced only by a whole new one: a write
// that fails leaves it as it was. Returns why the save failed, or an empty
// string once the picture is written.
[[nodiscard]] QString SavePicture(QWidget& widget, const QString& path);

} // namespace exporting
