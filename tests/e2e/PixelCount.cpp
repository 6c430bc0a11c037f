// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Counts the pixels of a picture's rectangle that are plainly red or plainly blue, as the sheet
// draws lost and won amounts, or dark, as a radio button's dot: pixelcount FILE.png X Y WIDTH
// HEIGHT red|blue|dark
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 7)
        return 2;
    const QImage image(QString::fromLocal8Bit(argv[1]));
    const QRect rect = QRect(atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5])).intersected(image.rect());
    const QString colour = QString::fromLatin1(argv[6]);
    if (image.isNull() || (colour != "red" && colour != "blue" && colour != "dark"))
        return 2;
    // Anti-aliased edges blend into the background: only the strong middle counts.
    const auto strong = [](int main, int other1, int other2) { return main >= 160 && other1 <= 90 && other2 <= 90; };
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (colour == "dark"      ? std::max({c.red(), c.green(), c.blue()}) <= 60
                    : colour == "red" ? strong(c.red(), c.green(), c.blue())
                                      : strong(c.blue(), c.red(), c.green()))
                ++count;
        }
    }
    std::printf("%d\n", count);
    return 0;
}
