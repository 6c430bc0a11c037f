// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The link on the About overlay: opened by a left click inside it, by Enter
// once Tab has reached it and by a screen reader's Press, by nothing else,
// and drawn.

#include "SheetFixture.h"

#include <QAccessible>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>

using sheettest::SheetFixture;

class AboutLinkTest : public QObject {
    Q_OBJECT

private:
    SheetFixture sheet_;

    QLabel* ShowLink()
    {
        sheet_.Click("About");
        return sheet_.Label("Orvanel");
    }

    // Red pixels the About overlay shows where the link is.
    int RedPixelsOfTheLink() const
    {
        QWidget* panel = sheet_.Find("AboutPanel");
        const QImage shot = panel->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const QRect link = sheet_.Label("Orvanel")->geometry();
        // The grabbed image is measured in device pixels and the link's geometry in logical ones.
        // At a ratio of 2, a link of 100 x 20 covers 200 x 40 pixels of the image.
        const QRect pixels(link.topLeft() * ratio, link.size() * ratio);
        int red = 0;
        // QRect's bottom() and right() name the last row and column inside the rectangle, hence <=
        // in both loops.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                // The comparison adds 1 or 0. The thresholds leave some room around pure red, but
                // letter edges blended far into the background do not count.
                red += c.red() >= 200 && c.green() <= 60 && c.blue() <= 60;
            }
        }
        return red;
    }

private slots:
    void init() { QVERIFY(sheet_.Open()); }

    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    void aLeftClickInsideOpensTheSiteOnce()
    {
        QLabel* link = ShowLink();
        QWindow* window = sheet_.form()->windowHandle();
        const QPoint inside = sheet_.WindowPoint(link, link->rect().center());
        QTest::mousePress(window, Qt::LeftButton, {}, inside);
        // The press alone must not open anything; the address may appear only after the release.
        QVERIFY(sheet_.opened().isEmpty());
        QTest::mouseRelease(window, Qt::LeftButton, {}, inside);
        QCOMPARE(sheet_.opened(), QList<QUrl>{QUrl("https://orvanel.example/")});
        QVERIFY(sheet_.Find("AboutPanel")->isVisible());
    }

    // The offset moves only the release, and is unused where there is none. The last two rows
    // press on the link and let go well away from its centre.
    void nothingElseOpensIt_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("release");
        QTest::addColumn<QPoint>("releaseOffset"); // from the link's centre
        QTest::newRow("left press alone") << int(Qt::LeftButton) << false << QPoint();
        QTest::newRow("right click") << int(Qt::RightButton) << true << QPoint();
        QTest::newRow("middle click") << int(Qt::MiddleButton) << true << QPoint();
        QTest::newRow("left released below") << int(Qt::LeftButton) << true << QPoint(0, 200);
        QTest::newRow("left released to the right") << int(Qt::LeftButton) << true << QPoint(400, 0);
    }

    void nothingElseOpensIt()
    {
        QFETCH(int, button);
        QFETCH(bool, release);
        QFETCH(QPoint, releaseOffset);
        QLabel* link = ShowLink();
        QWindow* window = sheet_.form()->windowHandle();
        const QPoint inside = sheet_.WindowPoint(link, link->rect().center());
        const auto mouseButton = static_cast<Qt::MouseButton>(button);
        QTest::mousePress(window, mouseButton, {}, inside);
        // Qt delivers the release to the widget that took the press even when the pointer has left
        // it, so the link has to look at the position itself.
        if (release)
            QTest::mouseRelease(window, mouseButton, {}, inside + releaseOffset);
        QCOMPARE(sheet_.opened(), QList<QUrl>());
    }

    // A double or triple click, or Enter twice on the link, opens the page
    // once; presses an interval apart are presses of their own. The steps
    // (sheettest::Hand::Step) click on the link or press keys while it has
    // the focus.
    void aBurstOnTheLinkOpensTheSiteOnce_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("opened");
        const QString later = QString::number(QApplication::doubleClickInterval());
        // clang-format off
        QTest::newRow("double click") << QStringList{"click 0", "click 40"} << 1;
        QTest::newRow("triple click") << QStringList{"click 0", "click 40", "click 80"} << 1;
        QTest::newRow("five clicks 150 ms apart") << QStringList{"click 0", "click 150", "click 300", "click 450", "click 600"} << 1;
        QTest::newRow("two clicks an interval apart") << QStringList{"click 0", "click " + later} << 2;
        QTest::newRow("Enter twice") << QStringList{"key-Return 0", "key-Return 40"} << 1;
        QTest::newRow("a click, then Enter") << QStringList{"click 0", "key-Return 150"} << 1;
        QTest::newRow("Enter, then a click") << QStringList{"key-Return 0", "click 150"} << 1;
        QTest::newRow("Enter twice an interval apart") << QStringList{"key-Return 0", "key-Return " + later} << 2;
        // clang-format on
    }

    void aBurstOnTheLinkOpensTheSiteOnce()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, opened);
        QLabel* link = ShowLink();
        link->setFocus(Qt::TabFocusReason);
        sheettest::Hand hand;
        for (const QString& how : steps)
            hand.Step(sheet_.form()->windowHandle(), sheet_.WindowPoint(link, link->rect().center()), how);
        QCOMPARE(sheet_.opened(), QList<QUrl>(opened, QUrl("https://orvanel.example/")));
        // Each press kept back was signalled.
        QCOMPARE(sheet_.beeps(), steps.size() - opened);
    }

    // From "About...", Tab goes on past "?" and "Вернуться" to the link;
    // then the keys given: the times the site is opened.
    void tabAndEnterOpenTheSite_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<int>("opened");
        // clang-format off
        QTest::newRow("Enter") << QList<QKeyCombination>{Qt::Key_Return} << 1;
        QTest::newRow("the keypad's Enter") << QList<QKeyCombination>{Qt::KeypadModifier | Qt::Key_Enter} << 1;
        QTest::newRow("Enter twice") << QList<QKeyCombination>{Qt::Key_Return, Qt::Key_Return} << 2;
        QTest::newRow("Shift+Enter") << QList<QKeyCombination>{Qt::ShiftModifier | Qt::Key_Return} << 0;
        QTest::newRow("a letter") << QList<QKeyCombination>{Qt::Key_O} << 0;
        // clang-format on
    }

    void tabAndEnterOpenTheSite()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(int, opened);
        QLabel* link = ShowLink();
        for (const char* next : {"HelpInf", "CloseAboutPanel", "Orvanel"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), sheet_.Find(next));
        }
        for (const QKeyCombination key : keys)
            QTest::keyClick(link, key.key(), key.keyboardModifiers());
        QCOMPARE(sheet_.opened(), QList<QUrl>(opened, QUrl("https://orvanel.example/")));
        // A held Enter opens nothing more.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(link, &held);
        QCOMPARE(sheet_.opened().size(), opened);
        QVERIFY(sheet_.Find("AboutPanel")->isVisible());
    }

    // The keyboard's focus shows on the link, and only while it is there.
    void theLinkIsFramedWhileFocused()
    {
        QLabel* link = ShowLink();
        const QImage unfocused = link->grab().toImage();
        for (int tab = 0; tab < 3; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        QVERIFY(link->grab().toImage() != unfocused);
        QTest::keyClick(link, Qt::Key_Tab);
        QVERIFY(!link->hasFocus());
        QCOMPARE(link->grab().toImage(), unfocused);
    }

    // A screen reader reads a link it can press; its other action only
    // moves the focus there.
    void aScreenReaderPressesTheLink()
    {
        QLabel* link = ShowLink();
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(read->role(), QAccessible::Link);
        QCOMPARE(read->text(QAccessible::Name), QString("Сайт Orvanel.example"));
        QAccessibleActionInterface* actions = read->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Return"});
        actions->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(QApplication::focusWidget(), link);
        QCOMPARE(sheet_.opened(), QList<QUrl>());
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(sheet_.opened(), QList<QUrl>{QUrl("https://orvanel.example/")});
    }

    void theLinkIsDrawnInRed()
    {
        QLabel* link = ShowLink();
        QVERIFY(RedPixelsOfTheLink() > 500);
        // The red is the link's, not the picture's.
        link->hide();
        // A hidden widget keeps its geometry, so the same area is counted again. Any red found now
        // would come from the picture, and the count above would prove nothing.
        QCOMPARE(RedPixelsOfTheLink(), 0);
    }
};

VELMORA_SHEET_TEST_MAIN(AboutLinkTest)
#include "AboutLinkTest.moc"
