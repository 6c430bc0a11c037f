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
        QTest::newRow("plain box") << false << QStringLiteral("velmora");
        QTest::newRow("reset question") << true << QString();
    }

    void theBoxWindow()
    {
        QFETCH(bool, question);
        QFETCH(QString, title);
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
        const QPoint screen = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((seen.centre - screen).manhattanLength() <= 2,
            qPrintable(QStringLiteral("box centre %1,%2").arg(seen.centre.x()).arg(seen.centre.y())));
    }
};

VELMORA_SHEET_TEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"
