// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Measures candidate faces for the sheet against its design: every label that
// sizes itself to its text, set in each face, against the size the label had
// in the designed font (Tahoma Bold), and how much more ink each face's bold
// carries than its regular. Reports figures; asserts nothing.
// Usage: label_fonts [FONT_FILE...]   (files are loaded as extra faces, e.g.
// a Tahoma or a face that is not installed, to compare them too). Run beside
// the Windows program, it also sees the faces the program ships.
#include "Ink.h"
#include "SheetFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <cmath>
#include <cstdio>

namespace {

struct DesignedLabel {
    const char* name;
    const char* text;
    int pixelSize;
    int width, height;
};

// The fitted labels of the layout with the sizes Tahoma Bold gave them. The
// link's designed width belongs to the maker's site name, not to the stand-in
// text, so only its height counts in the summary.
constexpr DesignedLabel kLabels[] = {
    {"lbl7", "Боец №1", 16, 77, 19},
    {"lbl8", "Боец №2", 16, 77, 19},
    {"lbl1", "VS", 15, 20, 18},
    {"lbl3", "Ничья", 13, 39, 16},
    {"lbl17", "Соотношение ставок:", 16, 183, 19},
    {"lbl18", ":", 24, 9, 29},
    {"player", "Игрок №1:", 15, 84, 18},
    {"stake", "Величина ставки:", 15, 136, 18},
    {"choice", "Ставка на:", 15, 82, 18},
    {"status", "Выиграно:", 15, 80, 18},
    {"amount", "Выигрыш", 15, 74, 18},
};
constexpr DesignedLabel kLink = {"Orvanel", "Orvanel.example", 48, 443, 58};

struct Face {
    const char* title;
    const char* family;
    const char* regularStyle; // the family's regular face
    bool synthetic; // bold made by Qt from the regular outlines
    int stretch = QFont::AnyStretch; // narrowed by Qt where the family has no face so narrow
};

constexpr Face kFaces[] = {
    {"DejaVu Sans Condensed Bold", "DejaVu Sans Condensed", "Book", false},
    {"DejaVu Sans Bold", "DejaVu Sans", "Book", false},
    // As the sheet takes it where only fonts-dejavu-core is installed.
    {"DejaVu Sans Bold, condensed stretch", "DejaVu Sans", "Book", false, QFont::SemiCondensed},
    {"Liberation Sans Bold", "Liberation Sans", "Regular", false},
    {"Tahoma Bold (as installed or loaded)", "Tahoma", "Regular", false},
    {"DejaVu Sans Condensed, synthetic bold", "DejaVu Sans Condensed", "Book", true},
    {"Tahoma Regular, synthetic bold", "Tahoma", "Regular", true},
};

constexpr int kSheetSizes[] = {11, 12, 13, 15, 16, 24, 48};

QFont Regular(const Face& face, int pixelSize)
{
    QFont font(QString::fromLatin1(face.family));
    font.setPixelSize(pixelSize);
    font.setStretch(face.stretch);
    font.setStyleName(QString::fromLatin1(face.regularStyle));
    return font;
}

QFont Bold(const Face& face, int pixelSize)
{
    QFont font(QString::fromLatin1(face.family));
    font.setPixelSize(pixelSize);
    font.setStretch(face.stretch);
    // Asking for the regular style by name makes Qt embolden its outlines.
    if (face.synthetic)
        font.setStyleName(QString::fromLatin1(face.regularStyle));
    font.setBold(true);
    return font;
}

bool HasBitmapStrikes(const QFont& font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    return !raw.fontTable("EBDT").isEmpty() || !raw.fontTable("EBLC").isEmpty() || !raw.fontTable("bdat").isEmpty();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    sheet::RegisterShippedFonts();
    for (int i = 1; i < argc; ++i) {
        if (QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[i])) < 0)
            std::printf("could not load %s\n", argv[i]);
    }
    std::printf("The sheet's family here: %s\n\n", qPrintable(sheet::SheetFont().family()));

    const QStringList installed = QFontDatabase::families();
    std::printf("%-40s %9s %9s %12s %9s %9s  %s\n", "face", "mean |dw|", "worst |dw|", "worst label", "worst |dh|",
        "link dh", "bitmap strikes");
    QString details;
    for (const Face& face : kFaces) {
        if (!installed.contains(QString::fromLatin1(face.family))) {
            std::printf("%-40s not installed\n", face.title);
            continue;
        }
        double sum = 0, worst = 0;
        int worstHeight = 0;
        const char* worstLabel = "";
        details += QStringLiteral("\n%1 (%2)\n")
                       .arg(QString::fromLatin1(face.title), QRawFont::fromFont(Bold(face, 15)).familyName());
        for (const DesignedLabel& label : kLabels) {
            const QFontMetrics metrics(Bold(face, label.pixelSize));
            const int w = metrics.horizontalAdvance(QString::fromUtf8(label.text));
            const int h = metrics.height();
            const double dw = 100.0 * (w - label.width) / label.width;
            sum += std::abs(dw);
            if (std::abs(dw) > worst) {
                worst = std::abs(dw);
                worstLabel = label.name;
            }
            worstHeight = std::max(worstHeight, std::abs(h - label.height));
            details += QStringLiteral("  %1 %2 %3 px: %4 x %5 (designed %6 x %7) %8 %, %9 px\n")
                           .arg(QString::fromLatin1(label.name), -7)
                           .arg(QString::fromUtf8(label.text), -20)
                           .arg(label.pixelSize, 2)
                           .arg(w, 3)
                           .arg(h, 2)
                           .arg(label.width, 3)
                           .arg(label.height, 2)
                           .arg(dw, 6, 'f', 1)
                           .arg(h - label.height, 3);
        }
        const QFontMetrics link(Bold(face, kLink.pixelSize));
        details += QStringLiteral("  %1 %2 %3 px: %4 x %5 (designed %6 x %7 for the maker's name)\n")
                       .arg(QString::fromLatin1(kLink.name), -7)
                       .arg(QString::fromUtf8(kLink.text), -20)
                       .arg(kLink.pixelSize, 2)
                       .arg(link.horizontalAdvance(QString::fromUtf8(kLink.text)), 3)
                       .arg(link.height(), 2)
                       .arg(kLink.width, 3)
                       .arg(kLink.height, 2);
        std::printf("%-40s %8.1f%% %8.1f%% %12s %7d px %6d px  %s\n", face.title, sum / std::size(kLabels), worst,
            worstLabel, worstHeight, link.height() - kLink.height, HasBitmapStrikes(Bold(face, 15)) ? "yes" : "no");
    }
    std::printf("%s", qPrintable(details));

    const QString sample = QStringLiteral("Боец №1 Величина ставки: Ничья About... ? Вернуться");
    std::printf("\nInk of the bold over the regular (\"%s\") at the sheet's sizes\n%-40s", qPrintable(sample), "face");
    for (int size : kSheetSizes)
        std::printf(" %5d px", size);
    std::printf("\n");
    for (const Face& face : kFaces) {
        if (!installed.contains(QString::fromLatin1(face.family)))
            continue;
        std::printf("%-40s", face.title);
        for (int size : kSheetSizes)
            std::printf(" %8.2f", Ink(Bold(face, size), sample) / Ink(Regular(face, size), sample));
        std::printf("\n");
    }
    return 0;
}
