// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The keyboard as the operator meets it: Enter presses the focused button,
// an edit the focus reaches by keyboard (or at start-up) has its text
// selected, a click in an edit only places the cursor.
#include "SheetFixture.h"

#include <QKeyEvent>

using sheettest::ShownBox;

class KeyboardTest : public QObject {
    Q_OBJECT

private:
    sheettest::SheetFixture sheet_;

    // What the window shows that a press of one of its buttons changes.
    QString Shown() const
    {
        QStringList shown;
        for (const char* panel : {"HelpPanel", "AboutPanel"})
            shown << QString(panel) + (sheet_.Find(panel)->isVisible() ? " shown" : " hidden");
        shown << (sheet_.form()->isVisible() ? "window open" : "window closed");
        for (const ShownBox& box : sheet_.boxes().Take())
            shown << "box " + box.text;
        return shown.join(", ");
    }

    static void Press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(target, &release);
    }

private slots:
    void init() { QVERIFY(sheet_.Open()); }

    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    // Opened: the overlay shown before the key (its button lies on it).
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("shown");
        const QString none = "HelpPanel hidden, AboutPanel hidden, window open";
        const int keypad = Qt::KeypadModifier;
        // clang-format off
        QTest::newRow("Return on ?") << "" << "HelpInf" << int(Qt::Key_Return) << 0 << "HelpPanel shown, AboutPanel hidden, window open";
        QTest::newRow("keypad Enter on ?") << "" << "HelpInf" << int(Qt::Key_Enter) << keypad << "HelpPanel shown, AboutPanel hidden, window open";
        QTest::newRow("Return on About...") << "" << "About" << int(Qt::Key_Return) << 0 << "HelpPanel hidden, AboutPanel shown, window open";
        QTest::newRow("Return on a reset") << "" << "Fake7" << int(Qt::Key_Return) << 0 << none + ", box Ставка не назначена!";
        QTest::newRow("keypad Enter on a reset") << "" << "Fake1" << int(Qt::Key_Enter) << keypad << none + ", box Ставка не назначена!";
        QTest::newRow("Return on Х") << "" << "ForClose" << int(Qt::Key_Return) << 0 << "HelpPanel hidden, AboutPanel hidden, window closed";
        QTest::newRow("Return on the help's Вернуться") << "HelpInf" << "CloseHelpPanel" << int(Qt::Key_Return) << 0 << none;
        QTest::newRow("keypad Enter on the About's Вернуться") << "About" << "CloseAboutPanel" << int(Qt::Key_Enter) << keypad << none;
        // Other keys with Enter are not a press.
        QTest::newRow("Ctrl+Return on ?") << "" << "HelpInf" << int(Qt::Key_Return) << int(Qt::ControlModifier) << none;
        QTest::newRow("Shift+Enter on ?") << "" << "HelpInf" << int(Qt::Key_Enter) << int(Qt::ShiftModifier | keypad) << none;
        // clang-format on
    }

    void enterPressesTheFocusedButton()
    {
        QFETCH(QString, opened);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, shown);
        if (!opened.isEmpty())
            sheet_.Click(opened);
        sheet_.Find(button)->setFocus(Qt::TabFocusReason);
        Press(sheet_.Find(button), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_COMPARE(sheet_.form()->isVisible(), !shown.contains("window closed"));
        QCOMPARE(Shown(), shown);
    }

    // A held key presses once: its repeats would answer the box the press
    // opened.
    void aHeldEnterPressesOnce()
    {
        sheet_.Find("Fake2")->setFocus(Qt::TabFocusReason);
        Press(sheet_.Find("Fake2"), Qt::Key_Return, Qt::NoModifier);
        for (int i = 0; i < 3; ++i)
            Press(sheet_.Find("Fake2"), Qt::Key_Return, Qt::NoModifier, true);
        QCOMPARE(Shown(), QString("HelpPanel hidden, AboutPanel hidden, window open, box Ставка не назначена!"));
    }

    // Enter in an edit changes nothing, presses nothing.
    void enterInAnEditDoesNothing()
    {
        sheet_.Type("Stavka1", "5");
        sheet_.Edit("Stavka1")->setFocus(Qt::MouseFocusReason);
        Press(sheet_.Edit("Stavka1"), Qt::Key_Return, Qt::NoModifier);
        Press(sheet_.Edit("Stavka1"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(sheet_.Edit("Stavka1")->text(), QString("5"));
        QCOMPARE(QApplication::focusWidget(), sheet_.Find("Stavka1"));
        QCOMPARE(Shown(), QString("HelpPanel hidden, AboutPanel hidden, window open"));
    }

    void buttonsAreNotDefaultButtons()
    {
        for (QPushButton* button : sheet_.form()->findChildren<QPushButton*>())
            QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    }

    // At start-up the first field has the focus and its text selected:
    // typing replaces it.
    void typingAtStartReplacesTheFirstField()
    {
        QTRY_COMPARE(QApplication::focusWidget(), sheet_.Find("NameBatleMan1"));
        sheet_.Type("NameBatleMan1", "Иван");
        QCOMPARE(sheet_.Edit("NameBatleMan1")->text(), QString("Иван"));
    }

    // From the first field: the keys, then the edit reached and its
    // selection.
    void theKeyboardSelectsTheFieldItReaches_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("selected");
        // clang-format off
        QTest::newRow("Tab") << QList<int>{Qt::Key_Tab} << "NameBatleMan2" << "Боец №2";
        QTest::newRow("Tab twice") << QList<int>{Qt::Key_Tab, Qt::Key_Tab} << "Kurs1" << "1";
        QTest::newRow("Tab, Tab, Backtab") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab} << "NameBatleMan2" << "Боец №2";
        // clang-format on
    }

    void theKeyboardSelectsTheFieldItReaches()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, edit);
        QFETCH(QString, selected);
        QTRY_COMPARE(QApplication::focusWidget(), sheet_.Find("NameBatleMan1"));
        for (int key : keys)
            QTest::keyClick(sheet_.form()->windowHandle(), Qt::Key(key),
                key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(QApplication::focusWidget(), sheet_.Find(edit));
        QCOMPARE(sheet_.Edit(edit)->selectedText(), selected);
        // The first field, left, keeps no selection.
        QVERIFY(!sheet_.Edit("NameBatleMan1")->hasSelectedText());
    }

    // A click places the cursor where it falls and selects nothing.
    void aClickInAnEditOnlyPlacesTheCursor()
    {
        QLineEdit* kurs2 = sheet_.Edit("Kurs2");
        QTest::mouseClick(kurs2, Qt::LeftButton, {}, QPoint(kurs2->width() - 4, kurs2->height() / 2));
        QCOMPARE(QApplication::focusWidget(), kurs2);
        QVERIFY(!kurs2->hasSelectedText());
        QCOMPARE(kurs2->cursorPosition(), 1);
        QVERIFY(!sheet_.Edit("NameBatleMan1")->hasSelectedText());
    }
};

VELMORA_SHEET_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
