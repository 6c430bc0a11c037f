// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The sheet's blue and red on the palette the desktop gives it: the design's
// own on the light palette it was drawn for, and on a dark one still blue and
// red, lightened as little as reads at 4.5:1.
#include "SheetFixture.h"
#include "TextLook.h"

#include <QPalette>

namespace {

// A desktop palette whose window colour is `window`, its texts readable on it.
QPalette DesktopPalette(const QColor& window)
{
    QPalette palette = QApplication::palette();
    const QColor text = qGray(window.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
    }
    return palette;
}

// Whether `colour` is `design` with the same amount of white mixed into its
// channels below 255: the same hue, as light or lighter.
bool SameHue(const QColor& colour, const QColor& design)
{
    int white = -1;
    for (const auto& [channel, designed] : {std::pair{colour.red(), design.red()},
             std::pair{colour.green(), design.green()}, std::pair{colour.blue(), design.blue()}}) {
        if (designed == 255 && channel != 255)
            return false;
        if (designed == 0 && white < 0)
            white = channel;
        if (designed == 0 && channel != white)
            return false;
    }
    return true;
}

} // namespace

class TextColourTest : public QObject {
    Q_OBJECT

private:
    sheettest::SheetFixture sheet_;
    QPalette original_;

    QColor Background(const QWidget* widget) const { return widget->palette().color(widget->backgroundRole()); }

    // The label that shows the look ("VS", or row 1 settled as "won" or "lost") and its design colour.
    std::pair<QLabel*, QColor> Shown(const QString& look) const
    {
        if (look == "VS")
            return {sheet_.Label("lbl1"), sheet::kBlue};
        sheet_.Type("Stavka1", "6");
        sheet_.Click(look == "won" ? "Win1" : "Win2");
        return {sheet_.Label("SummaItog1"), look == "won" ? sheet::kBlue : sheet::kRed};
    }

    // The design's own colour on a light window; on a dark one the same hue lightened by the
    // least that reads at 4.5:1, unless the design's own reads (red on black).
    void CheckColour(const QLabel* label, const QColor& design, const QColor& window, bool designed) const
    {
        QVERIFY(label->isVisible());
        QCOMPARE(Background(label), window);
        const QColor colour = label->palette().color(QPalette::WindowText);
        if (designed) {
            QCOMPARE(colour, design);
            return;
        }
        QVERIFY2(SameHue(colour, design), qPrintable(colour.name()));
        QVERIFY2(sheet::Contrast(colour, window) >= 4.5, qPrintable(colour.name()));
        if (colour != design) {
            const auto less = [](int channel, int designed) { return designed == 255 ? 255 : channel - 1; };
            const QColor lessLight(less(colour.red(), design.red()), less(colour.green(), design.green()),
                less(colour.blue(), design.blue()));
            QVERIFY2(sheet::Contrast(lessLight, window) < 4.5, qPrintable(colour.name()));
        }
    }

private slots:
    void initTestCase() { original_ = QApplication::palette(); }

    void cleanup()
    {
        if (sheet_.form())
            QCOMPARE(sheet_.Close(), QString());
        QApplication::setPalette(original_);
    }

    // The figures measured on screenshots of the design's colours.
    void contrastIsWcags_data()
    {
        QTest::addColumn<QColor>("text");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<double>("ratio");
        // clang-format off
        QTest::newRow("blue on light grey") << QColor(0, 0, 255) << QColor("#efefef") << 7.47;
        QTest::newRow("red on light grey") << QColor(255, 0, 0) << QColor("#efefef") << 3.48;
        QTest::newRow("blue on qt6ct's darker") << QColor(0, 0, 255) << QColor("#222020") << 1.89;
        QTest::newRow("red on qt6ct's darker") << QColor(255, 0, 0) << QColor("#222020") << 4.05;
        QTest::newRow("blue on Breeze Dark") << QColor(0, 0, 255) << QColor("#31363b") << 1.42;
        QTest::newRow("red on Breeze Dark") << QColor(255, 0, 0) << QColor("#31363b") << 3.05;
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        // clang-format on
    }

    void contrastIsWcags()
    {
        QFETCH(QColor, text);
        QFETCH(QColor, background);
        QFETCH(double, ratio);
        QCOMPARE(std::round(sheet::Contrast(text, background) * 100) / 100, ratio);
        QCOMPARE(sheet::Contrast(background, text), sheet::Contrast(text, background));
    }

    // The desktop's window colour, the text, the control it is shown in and
    // whether the design's colour is kept there.
    void coloursReadOnTheDesktopsPalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QString>("look");
        QTest::addColumn<bool>("designed");
        const struct {
            const char* name;
            QColor window;
            bool light;
        } palettes[] = {
            {"the design's light grey", QColor("#efefef"), true},
            {"white", QColor(Qt::white), true},
            {"qt6ct's darker", QColor("#222020"), false},
            {"Breeze Dark", QColor("#31363b"), false},
            {"black", QColor(Qt::black), false},
        };
        for (const auto& palette : palettes) {
            for (const char* look : {"VS", "won", "lost"})
                QTest::addRow("%s on %s", look, palette.name) << palette.window << look << palette.light;
        }
    }

    void coloursReadOnTheDesktopsPalette()
    {
        QFETCH(QColor, window);
        QFETCH(QString, look);
        QFETCH(bool, designed);
        QApplication::setPalette(DesktopPalette(window));
        QVERIFY(sheet_.Open());
        const auto [label, design] = Shown(look);
        CheckColour(label, design, window, designed);
    }

    // The desktop switches its scheme while the sheet is open, and back.
    void coloursFollowAChangeOfPalette_data()
    {
        QTest::addColumn<QString>("look");
        for (const char* look : {"VS", "won", "lost"})
            QTest::newRow(look) << look;
    }

    void coloursFollowAChangeOfPalette()
    {
        QFETCH(QString, look);
        const QColor light("#efefef"), dark("#31363b");
        QApplication::setPalette(DesktopPalette(light));
        QVERIFY(sheet_.Open());
        const auto [label, design] = Shown(look);
        // Set on the window: Qt hands an application's new palette on to its
        // widgets only from within its event loop, which a test does not run.
        sheet_.form()->setPalette(DesktopPalette(dark));
        CheckColour(label, design, dark, false);
        sheet_.form()->setPalette(DesktopPalette(light));
        CheckColour(label, design, light, true);
    }

    // The link lies on the About picture, whose colours are its own.
    void theLinkKeepsItsRedOnAnyPalette()
    {
        QApplication::setPalette(DesktopPalette(QColor("#222020")));
        QVERIFY(sheet_.Open());
        QCOMPARE(sheet_.Label("Orvanel")->palette().color(QPalette::WindowText), sheet::kRed);
    }
};

VELMORA_SHEET_TEST_MAIN(TextColourTest)
#include "TextColourTest.moc"
