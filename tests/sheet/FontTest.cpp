// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The faces the sheet is drawn in, looked at as rendered glyphs rather than as
// the weights Qt reports: a bold face whose outlines are regular, embedded
// bitmaps that replace some glyphs, or a glyph taken from a fallback face all
// pass QFontInfo but show on the screen.
#include "Ink.h"
#include "SheetFixture.h"
#include "SheetFont.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

Q_DECLARE_METATYPE(QFont)

namespace {

// The glyph runs Qt draws the text with, one per face used.
QList<QGlyphRun> GlyphRuns(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

QFont Sized(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

class FontTest : public QObject {
    Q_OBJECT

private:
    sheettest::SheetFixture sheet_;

    // The sheet's own fonts, as its controls carry them.
    QFont BoldFont() const { return sheet_.Find("lbl7")->font(); }
    QFont RegularFont() const { return sheet_.Find("Fake1")->font(); }

    void AddSizes()
    {
        QTest::addColumn<int>("pixelSize");
        for (int size : {11, 12, 13, 15, 16, 24, 48})
            QTest::addRow("%d px", size) << size;
    }

private slots:
    void initTestCase() { QVERIFY(sheet_.Open()); }

    void cleanupTestCase() { QCOMPARE(sheet_.Close(), QString()); }

    void fontsAreTheSheetFamily()
    {
        QCOMPARE(QFontInfo(BoldFont()).family(), sheet::SheetFont().family());
        QVERIFY(QFontInfo(BoldFont()).bold());
        QCOMPARE(QFontInfo(RegularFont()).family(), sheet::SheetFont().family());
        QVERIFY(!QFontInfo(RegularFont()).bold());
    }

    void boldCarriesClearlyMoreInk_data() { AddSizes(); }

    void boldCarriesClearlyMoreInk()
    {
        QFETCH(int, pixelSize);
        const QString sample = "Боец №1 Величина ставки: Ничья About... ? Вернуться";
        const double ratio = Ink(Sized(BoldFont(), pixelSize), sample) / Ink(Sized(RegularFont(), pixelSize), sample);
        QVERIFY2(ratio >= 1.25, qPrintable(QString("bold/regular ink %1").arg(ratio, 0, 'f', 2)));
    }

    void facesCarryNoBitmapStrikes_data()
    {
        QTest::addColumn<bool>("bold");
        QTest::newRow("bold") << true;
        QTest::newRow("regular") << false;
    }

    // Embedded bitmaps replace the outlines of some glyphs at some sizes, so
    // one word would mix two looks.
    void facesCarryNoBitmapStrikes()
    {
        QFETCH(bool, bold);
        const QRawFont raw = QRawFont::fromFont(bold ? BoldFont() : RegularFont());
        QVERIFY(raw.isValid());
        for (const char* table : {"EBDT", "EBLC", "bdat", "bloc", "CBDT", "sbix"})
            QVERIFY2(raw.fontTable(table).isEmpty(), table);
    }

    void numeroIsOneGlyphOfTheFace_data() { AddSizes(); }

    void numeroIsOneGlyphOfTheFace()
    {
        QFETCH(int, pixelSize);
        const QList<QGlyphRun> runs = GlyphRuns(Sized(BoldFont(), pixelSize), QString(QChar(0x2116)));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].rawFont().familyName(), sheet::SheetFont().family());
        QCOMPARE(runs[0].glyphIndexes().size(), 1);
        QVERIFY(!runs[0].rawFont().pathForGlyph(runs[0].glyphIndexes()[0]).isEmpty());
    }

    // Every text the sheet shows, in the font of its control; the texts the
    // result slots are given later in the slots' font.
    void textsAreDrawnInOneFaceOfOutlines_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("text");
        for (QWidget* widget : sheet_.Find("client")->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(widget))
                text = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                text = button->text();
            else if (auto* edit = qobject_cast<QLineEdit*>(widget))
                text = edit->text();
            if (!text.isEmpty())
                QTest::newRow(qPrintable(widget->objectName())) << widget->font() << text;
        }
        const QFont slot = sheet_.Find("SummaItog1")->font();
        QTest::newRow("won") << slot << "Выиграно:";
        QTest::newRow("lost") << slot << "Потеряно:";
        QTest::newRow("amounts") << slot << "0123456789 (MAX)";
    }

    void textsAreDrawnInOneFaceOfOutlines()
    {
        QFETCH(QFont, font);
        QFETCH(QString, text);
        const QList<QGlyphRun> runs = GlyphRuns(font, text);
        QCOMPARE(runs.size(), 1);
        const QRawFont raw = runs[0].rawFont();
        QCOMPARE(raw.familyName(), sheet::SheetFont().family());
        const QList<quint32> glyphs = raw.glyphIndexesForString(text);
        QCOMPARE(glyphs.size(), text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            QVERIFY2(glyphs[i] != 0, qPrintable(QString("no glyph for ") + text[i]));
            if (!text[i].isSpace())
                QVERIFY2(!raw.pathForGlyph(glyphs[i]).isEmpty(), qPrintable(QString("no outline for ") + text[i]));
        }
    }

    // Which families are installed, and whether the user is told a face is missing.
    void aMissingFaceIsNamed_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("told");
        // clang-format off
        QTest::newRow("the sheet's face") << QStringList{"DejaVu Sans", "DejaVu Sans Condensed"} << false;
        QTest::newRow("Liberation Sans") << QStringList{"DejaVu Sans", "Liberation Sans"} << false;
        QTest::newRow("Arimo") << QStringList{"Arimo", "Noto Sans"} << false;
        // Narrowed to the condensed face's width, DejaVu Sans fits.
        QTest::newRow("DejaVu Sans alone") << QStringList{"DejaVu Sans", "DejaVu Serif"} << false;
        QTest::newRow("DejaVu Serif alone") << QStringList{"DejaVu Serif", "Noto Sans"} << true;
        QTest::newRow("none at all") << QStringList{} << true;
        // clang-format on
    }

    void aMissingFaceIsNamed()
    {
        QFETCH(QStringList, installed);
        QFETCH(bool, told);
        const QString notice = sheet::MissingFaceNotice(installed);
        QCOMPARE(!notice.isEmpty(), told);
        if (told) {
            QVERIFY2(notice.contains("DejaVu Sans Condensed"), qPrintable(notice));
            QVERIFY2(notice.contains("fonts-dejavu-extra"), qPrintable(notice));
        }
    }
};

VELMORA_SHEET_FACE_TEST_MAIN(FontTest)
#include "FontTest.moc"
