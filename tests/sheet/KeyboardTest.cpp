// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The keyboard as the operator meets it: Enter presses the focused button,
// an edit the focus reaches by keyboard (or at start-up) has its text
// selected, a click in an edit only places the cursor; Ctrl+1, Ctrl+2 and
// Ctrl+3 select an outcome as a click does, F1 shows the help and Escape
// closes the topmost overlay.
#include "SheetFixture.h"

#include <QKeyEvent>
#include <QStyleHints>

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

    // The outcome, the result slots and the boxes: all a selection changes.
    QString Settled() const
    {
        QStringList settled;
        for (const char* outcome : {"Win1", "Win2", "NoWin"}) {
            if (sheet_.Radio(outcome)->isChecked())
                settled << outcome;
        }
        for (int row = 1; row <= 2; ++row) {
            const sheet::PlayerRow slot = sheet_.Row(row);
            settled << QStringLiteral("%1 %2").arg(slot.status->isVisible() ? slot.status->text() : "-",
                slot.amount->isVisible() ? slot.amount->text() : "-");
        }
        for (const ShownBox& box : sheet_.boxes().Take())
            settled << "box " + box.text;
        return settled.join(", ");
    }

    // Ratio 2 : 3, row 1 stakes 6 on fighter 1, row 2 12 on fighter 2.
    void FillIn() const
    {
        sheet_.Retype("Kurs1", "2");
        sheet_.Retype("Kurs2", "3");
        sheet_.Type("Stavka1", "6");
        sheet_.Type("Stavka2", "12");
        sheet_.Click("Vib2_2");
    }

    void Key(const QKeySequence& keys) const
    {
        QTest::keyClick(sheet_.form()->windowHandle(), keys[0].key(), keys[0].keyboardModifiers());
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

    // Each step is a key or, where it has one, the click it stands for;
    // "Kurs1 4" retypes a ratio term. The keys leave what the clicks leave,
    // and the focus on the outcome last selected.
    void outcomeKeysDoWhatAClickDoes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("settled");
        QTest::addColumn<QString>("focus");
        // clang-format off
        QTest::newRow("Ctrl+2") << QStringList{"Ctrl+2"} << "Win2, Потеряно: 6, Выиграно: 18" << "Win2";
        QTest::newRow("Ctrl+1") << QStringList{"Ctrl+1"} << "Win1, Выиграно: 4, Потеряно: 12" << "Win1";
        QTest::newRow("Ctrl+3") << QStringList{"Ctrl+3"} << "NoWin, Потеряно: 6, Потеряно: 12" << "NoWin";
        QTest::newRow("Ctrl+2, Ctrl+1") << QStringList{"Ctrl+2", "Ctrl+1"} << "Win1, Выиграно: 4, Потеряно: 12" << "Win1";
        // Re-selected, the outcome settles nothing: the cleared slots stay hidden.
        QTest::newRow("Ctrl+2, ratio changed, Ctrl+2") << QStringList{"Ctrl+2", "Kurs1 4", "Ctrl+2"} << "Win2, - -, - -" << "Win2";
        QTest::newRow("an error, reported once") << QStringList{"NameBatleMan1 ", "Ctrl+3", "Ctrl+3"} << "NoWin, - -, - -, box Допущена ошибка при вводе информации!" << "NoWin";
        // Under an overlay the keyboard still reaches the sheet.
        QTest::newRow("F1, Ctrl+2") << QStringList{"F1", "Ctrl+2"} << "Win2, Потеряно: 6, Выиграно: 18" << "Win2";
        // clang-format on
    }

    void outcomeKeysDoWhatAClickDoes()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, settled);
        QFETCH(QString, focus);
        const QHash<QString, QString> clicks{
            {"Ctrl+1", "Win1"}, {"Ctrl+2", "Win2"}, {"Ctrl+3", "NoWin"}, {"F1", "HelpInf"}};
        for (bool byKey : {true, false}) {
            if (!byKey) {
                QCOMPARE(sheet_.Close(), QString());
                QVERIFY(sheet_.Open());
            }
            FillIn();
            for (const QString& step : steps) {
                if (step.contains(' ')) // an edit's new text (empty for a fighter's name)
                    sheet_.Retype(step.section(' ', 0, 0), step.section(' ', 1));
                else if (byKey)
                    Key(QKeySequence(step));
                else
                    sheet_.Click(clicks.value(step));
            }
            QCOMPARE(Settled(), settled);
            QCOMPARE(QApplication::focusWidget(), sheet_.Find(focus));
        }
    }

    // From the button clicked, the arrows go round its group, selecting as
    // they go; the other groups keep their selection.
    void arrowsWalkRoundTheGroup_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("to");
        // clang-format off
        QTest::newRow("Right") << "Vib3_1" << QStringList{"Right"} << "Vib3_2";
        QTest::newRow("Down") << "Vib3_1" << QStringList{"Down"} << "Vib3_2";
        QTest::newRow("Left") << "Vib3_2" << QStringList{"Left"} << "Vib3_1";
        QTest::newRow("Up") << "Vib3_3" << QStringList{"Up"} << "Vib3_2";
        QTest::newRow("Right on the draw wraps") << "Vib3_3" << QStringList{"Right"} << "Vib3_1";
        QTest::newRow("Down on the draw wraps") << "Vib3_3" << QStringList{"Down"} << "Vib3_1";
        QTest::newRow("Left on fighter 1 wraps") << "Vib3_1" << QStringList{"Left"} << "Vib3_3";
        QTest::newRow("Up on fighter 1 wraps") << "Vib3_1" << QStringList{"Up"} << "Vib3_3";
        QTest::newRow("three Rights come back") << "Vib7_2" << QStringList{"Right", "Right", "Right"} << "Vib7_2";
        // The outcomes lie left to right as Win1, NoWin, Win2.
        QTest::newRow("Right from Win1 to the draw") << "Win1" << QStringList{"Right"} << "NoWin";
        QTest::newRow("Down from the draw") << "NoWin" << QStringList{"Down"} << "Win2";
        QTest::newRow("Right on Win2 wraps") << "Win2" << QStringList{"Right"} << "Win1";
        QTest::newRow("Up on Win1 wraps") << "Win1" << QStringList{"Up"} << "Win2";
        // clang-format on
    }

    void arrowsWalkRoundTheGroup()
    {
        QFETCH(QString, from);
        QFETCH(QStringList, keys);
        QFETCH(QString, to);
        sheet_.Click(from);
        QCOMPARE(QApplication::focusWidget(), sheet_.Find(from));
        for (const QString& key : keys)
            Key(QKeySequence(key));
        QCOMPARE(QApplication::focusWidget(), sheet_.Find(to));
        QVERIFY(sheet_.Radio(to)->isChecked());
        // One selected in each group: the one reached in its own, fighter 1 in the other rows.
        const QString group = to.startsWith("Vib") ? to.left(to.indexOf('_')) : QString();
        for (int row = 1; row <= settle::kRows; ++row) {
            for (int choice = 1; choice <= 3; ++choice) {
                const QString name = QStringLiteral("Vib%1_%2").arg(row).arg(choice);
                const bool selected = name.startsWith(group + '_') && !group.isEmpty() ? name == to : choice == 1;
                QVERIFY2(sheet_.Radio(name)->isChecked() == selected, qPrintable(name));
            }
        }
        sheet_.boxes().Take();
    }

    // From the first field, with the keys (and clicks) given: the overlays
    // then shown and where the focus is.
    void f1AndEscapeWorkTheOverlays_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus");
        const QString help = "HelpPanel shown, AboutPanel hidden, window open";
        const QString about = "HelpPanel hidden, AboutPanel shown, window open";
        const QString both = "HelpPanel shown, AboutPanel shown, window open";
        const QString none = "HelpPanel hidden, AboutPanel hidden, window open";
        // clang-format off
        QTest::newRow("F1") << QStringList{"F1"} << help << "NameBatleMan1";
        QTest::newRow("F1 twice, Escape") << QStringList{"F1", "F1", "Escape"} << none << "NameBatleMan1";
        QTest::newRow("F1 from a stake, Escape") << QStringList{"focus Stavka3", "F1", "Escape"} << none << "Stavka3";
        // F1 again, from the help's own "Вернуться": the focus still goes back to the stake.
        QTest::newRow("F1 again from Вернуться, Escape") << QStringList{"focus Stavka3", "F1", "focus CloseHelpPanel", "F1", "Escape"} << none << "Stavka3";
        QTest::newRow("Escape alone") << QStringList{"Escape"} << none << "NameBatleMan1";
        QTest::newRow("?, Escape") << QStringList{"click HelpInf", "Escape"} << none << "HelpInf";
        QTest::newRow("About..., Escape") << QStringList{"click About", "Escape"} << none << "About";
        // The About overlay lies on top: Escape closes it first.
        QTest::newRow("About..., F1") << QStringList{"click About", "F1"} << both << "About";
        QTest::newRow("About..., F1, Escape") << QStringList{"click About", "F1", "Escape"} << help << "About";
        QTest::newRow("F1, About..., Escape twice") << QStringList{"F1", "click About", "Escape", "Escape"} << none << "NameBatleMan1";
        // Shown from the other overlay's "Вернуться", which closes first:
        // the focus goes back to the button that shows it.
        QTest::newRow("About..., F1 from its Вернуться, Escape twice") << QStringList{"click About", "focus CloseAboutPanel", "F1", "Escape", "Escape"} << none << "HelpInf";
        // clang-format on
    }

    void f1AndEscapeWorkTheOverlays()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        QTRY_COMPARE(QApplication::focusWidget(), sheet_.Find("NameBatleMan1"));
        for (const QString& step : steps) {
            if (step.startsWith("click "))
                sheet_.Click(step.section(' ', 1));
            else if (step.startsWith("focus "))
                sheet_.Find(step.section(' ', 1))->setFocus(Qt::TabFocusReason);
            else
                Key(QKeySequence(step));
        }
        QCOMPARE(Shown(), shown);
        QCOMPARE(QApplication::focusWidget(), sheet_.Find(focus));
    }

    // Each key is named in its button's accessible description, where a
    // screen reader finds it (the sheet shows no tooltips).
    void theKeysAreNamedOnTheirButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("keys");
        // A settled sheet is copied or saved next.
        const QString settled = ". Итоги листа: Ctrl+Shift+C — копировать, Ctrl+S — сохранить снимок, Shift+F10 — меню";
        // clang-format off
        QTest::newRow("Win1") << "Win1" << "Ctrl+1" + settled;
        QTest::newRow("Win2") << "Win2" << "Ctrl+2" + settled;
        QTest::newRow("NoWin") << "NoWin" << "Ctrl+3" + settled;
        QTest::newRow("?") << "HelpInf" << "F1";
        QTest::newRow("the help's Вернуться") << "CloseHelpPanel" << "Esc";
        QTest::newRow("the About's Вернуться") << "CloseAboutPanel" << "Esc";
        // clang-format on
    }

    void theKeysAreNamedOnTheirButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, keys);
        QCOMPARE(sheet_.Find(button)->accessibleDescription(), "Горячая клавиша: " + keys);
    }

    // A field holding more than 10,000 characters keeps its cursor lit
    // while it has the focus (each blink would lay the whole text out again);
    // a shorter one, and the others, blink as the platform says.
    void aHugeFieldKeepsItsCursorSteady_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("steady");
        // clang-format off
        QTest::newRow("a long stake typed") << 1000 << false;
        QTest::newRow("10,000 characters") << 10000 << false;
        QTest::newRow("10,001 characters") << 10001 << true;
        QTest::newRow("a pasted page") << 100000 << true;
        // clang-format on
    }

    void aHugeFieldKeepsItsCursorSteady()
    {
        QFETCH(int, length);
        QFETCH(bool, steady);
        const int platform = QGuiApplication::styleHints()->cursorFlashTime();
        QVERIFY(platform > 0);
        QTRY_COMPARE(QApplication::focusWidget(), sheet_.Find("NameBatleMan1"));
        sheet_.Edit("Stavka1")->setText(QString(length, u'7'));
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), platform);
        sheet_.Edit("Stavka1")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), steady ? 0 : platform);
        sheet_.Edit("Stavka2")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), platform);
        sheet_.Edit("Stavka1")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), steady ? 0 : platform);
        sheet_.Retype("Stavka1", "5");
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), platform);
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
