// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The sheet's blue and red on the palette the desktop gives it: the design's
// own on the light palette it was drawn for, and where they read poorly still
// blue and red, lightened (or on a middle grey darkened) as little as reads at
// 4.5:1.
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

// How the colour a text is drawn in stands to its design colour.
enum class Drawn {
    AsDesigned, // the design's own
    Lighter, // its channels below 255 raised alike: the same hue, lighter
    Darker, // its channels above 0 lowered alike: the same hue, darker
};

// The colour one step nearer the design: each channel the step moved, moved back by one.
QColor StepBack(const QColor& colour, const QColor& design)
{
    const auto back = [](int channel, int designed) { return channel + (designed > channel) - (designed < channel); };
    return {back(colour.red(), design.red()), back(colour.green(), design.green()), back(colour.blue(), design.blue())};
}

// Whether the colour is the design moved toward white (or black) alike in
// every channel that can move: the same hue.
bool SameHue(const QColor& colour, const QColor& design, Drawn drawn)
{
    const int fixed = drawn == Drawn::Lighter ? 255 : 0;
    int moved = -1;
    for (const auto& [channel, designed] : {std::pair{colour.red(), design.red()},
             std::pair{colour.green(), design.green()}, std::pair{colour.blue(), design.blue()}}) {
        if (designed == fixed && channel != fixed)
            return false;
        if (designed != fixed && moved < 0)
            moved = channel;
        if (designed != fixed && (channel != moved || channel == designed))
            return false;
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(Drawn)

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

    // As designed, or lighter or darker in the same hue by the least that
    // reads at 4.5:1.
    void CheckColour(const QLabel* label, const QColor& design, const QColor& window, Drawn drawn) const
    {
        QVERIFY(label->isVisible());
        QCOMPARE(Background(label), window);
        const QColor colour = label->palette().color(QPalette::WindowText);
        if (drawn == Drawn::AsDesigned) {
            QCOMPARE(colour, design);
            return;
        }
        QVERIFY2(SameHue(colour, design, drawn), qPrintable(colour.name()));
        QVERIFY2(sheet::Contrast(colour, window) >= 4.5, qPrintable(colour.name()));
        QVERIFY2(sheet::Contrast(StepBack(colour, design), window) < 4.5, qPrintable(colour.name()));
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

    // The desktop's window colour, the text and how its colour is drawn.
    void coloursReadOnTheDesktopsPalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::addColumn<QString>("look");
        QTest::addColumn<Drawn>("drawn");
        const Drawn as = Drawn::AsDesigned, lighter = Drawn::Lighter, darker = Drawn::Darker;
        const struct {
            const char* name;
            QColor window;
            Drawn blue, red;
        } palettes[] = {
            // The red reads at 3.48:1 on the design's grey, 4.00:1 on white.
            {"the design's light grey", QColor("#efefef"), as, as},
            {"white", QColor(Qt::white), as, as},
            {"a darker light grey", QColor("#e0e0e0"), as, darker},
            {"a middle grey", QColor("#a0a0a0"), darker, darker},
            {"qt6ct's darker", QColor("#222020"), lighter, lighter},
            {"Breeze Dark", QColor("#31363b"), lighter, lighter},
            {"black", QColor(Qt::black), lighter, as},
            // The blue on itself: only lighter can read.
            {"the blue itself", QColor(0, 0, 255), lighter, lighter},
            // The red reads at 4.496:1 here: one step lighter is the least.
            {"a navy", QColor(0, 22, 54), lighter, lighter},
            // Away from these greys no lightness reads (the red at white on
            // #777777: 4.48:1, the blue at black on #606060: 3.34:1): the
            // other way does.
            {"a grey a little darker than the red", QColor("#777777"), darker, darker},
            {"a dark grey a little lighter than the blue", QColor("#606060"), lighter, lighter},
            // Only white itself reads here (4.52:1; the red a step short of it: 4.49:1).
            {"a grey where only white reads", QColor(119, 118, 119), darker, lighter},
        };
        for (const auto& palette : palettes) {
            QTest::addRow("VS on %s", palette.name) << palette.window << "VS" << palette.blue;
            QTest::addRow("won on %s", palette.name) << palette.window << "won" << palette.blue;
            QTest::addRow("lost on %s", palette.name) << palette.window << "lost" << palette.red;
        }
    }

    void coloursReadOnTheDesktopsPalette()
    {
        QFETCH(QColor, window);
        QFETCH(QString, look);
        QFETCH(Drawn, drawn);
        QApplication::setPalette(DesktopPalette(window));
        QVERIFY(sheet_.Open());
        const auto [label, design] = Shown(look);
        CheckColour(label, design, window, drawn);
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
        CheckColour(label, design, dark, Drawn::Lighter);
        sheet_.form()->setPalette(DesktopPalette(light));
        CheckColour(label, design, light, Drawn::AsDesigned);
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
