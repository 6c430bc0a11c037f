// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The real boxes' window: what the window manager and the user get beyond
// texts and answers (those are checked with the sheet in
// SettlementWindowTest).
#include "IconButtonsStyle.h"
#include "SheetFixture.h"

#include <QScreen>

class MessageBoxesTest : public QObject {
    Q_OBJECT

private:
    sheettest::SheetFixture sheet_; // the sheet: the owner of the icon

private slots:
    void initTestCase() { QApplication::setStyle(new IconButtonsStyle); }

    void init() { QVERIFY(sheet_.Open()); }

    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    void theBoxWindow_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QPoint>("windowAt"); // the sheet's frame; the screen is 1280 x 1024
        QTest::addColumn<QPoint>("centre"); // of the box's frame; none: at the screen's edges
        // The designed place: the sheet's frame is 916 x 773 at 218, 146.
        // clang-format off
        QTest::newRow("plain box") << false << QStringLiteral("velmora") << QPoint(218, 146) << QPoint(675, 532);
        QTest::newRow("reset question") << true << QString() << QPoint(218, 146) << QPoint(675, 532);
        QTest::newRow("sheet at the top left") << false << QStringLiteral("velmora") << QPoint(0, 0) << QPoint(457, 386);
        // Over the sheet the box would run off the screen's right and bottom edges.
        QTest::newRow("sheet mostly off the screen") << true << QString() << QPoint(1100, 900) << QPoint();
        // clang-format on
    }

    void theBoxWindow()
    {
        QFETCH(bool, question);
        QFETCH(QString, title);
        QFETCH(QPoint, windowAt);
        QFETCH(QPoint, centre);
        sheet_.form()->move(windowAt);
        // The sheet takes its icon once its first frame has been painted.
        QTRY_VERIFY(!sheet_.form()->windowIcon().isNull());
        const QIcon icon = sheet_.form()->windowIcon();
        sheet::QtMessageBoxes boxes(sheet_.form());
        if (question) {
            sheet_.realBoxes().Expect(QMessageBox::Yes);
            boxes.AskYesNo(QStringLiteral("Вы уверены что хотите сбросить данную ставку?"));
        } else {
            sheet_.realBoxes().Expect(QMessageBox::Ok);
            boxes.Inform(title, QStringLiteral("Ставка не назначена!"));
        }
        QCOMPARE(sheet_.realBoxes().seen().size(), 1);
        const sheettest::ModalBoxes::Seen seen = sheet_.realBoxes().seen()[0];
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.windowIconKey, icon.cacheKey());
        QCOMPARE(seen.buttonsWithIcons, 0);
        QCOMPARE(seen.flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(seen.flags & Qt::WindowCloseButtonHint);
        QCOMPARE(seen.flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint), Qt::WindowFlags());
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QString place = QStringLiteral("box frame %1 x %2 at %3,%4")
                                  .arg(seen.frame.width())
                                  .arg(seen.frame.height())
                                  .arg(seen.frame.x())
                                  .arg(seen.frame.y());
        if (centre.isNull())
            QVERIFY2(seen.frame.bottomRight() == screen.bottomRight(), qPrintable(place));
        else
            QVERIFY2((seen.frame.center() - centre).manhattanLength() <= 1, qPrintable(place));
    }

    // A box over a window that was never shown, so has no platform window
    // yet: it still appears whole on the screen and is answered.
    void aBoxOverAWindowNeverShown()
    {
        QWidget never;
        sheet::QtMessageBoxes boxes(&never);
        sheet_.realBoxes().Expect(QMessageBox::Ok);
        boxes.Inform(QStringLiteral("velmora"), QStringLiteral("Ставка не назначена!"));
        QCOMPARE(sheet_.realBoxes().seen().size(), 1);
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(sheet_.realBoxes().seen()[0].frame));
    }
};

VELMORA_SHEET_TEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"
