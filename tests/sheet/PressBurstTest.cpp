// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Bursts of presses (each within the platform's double-click interval of the
// one before, by the events' own times): a burst presses nothing its own
// presses put under the pointer or the focus, and only that. (What a burst
// on an overlay's "Вернуться" uncovers: OverlayTest.)
#include "SheetFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>

using sheettest::Hand;

namespace {

int Interval()
{
    return QApplication::doubleClickInterval();
}

// One step of the box tests, "how ms" (see there), clicking at `click`: its
// time.
int Press(Hand& hand, QWindow* window, QPoint click, const QString& how)
{
    const int ms = how.section(' ', 1).toInt();
    const QString what = how.section(' ', 0, 0);
    if (what == "click")
        hand.Click(window, click, ms);
    else
        hand.Key(window, what.endsWith("Space") ? Qt::Key_Space : Qt::Key_Return, ms, what.startsWith("held"));
    return ms;
}

} // namespace

class PressBurstTest : public QObject {
    Q_OBJECT

private:
    sheettest::SheetFixture sheet_;

    QPoint Middle(const QString& name) const
    {
        const QWidget* control = sheet_.Find(name);
        return sheet_.WindowPoint(control, control->rect().center());
    }

private slots:
    void init() { QVERIFY(sheet_.Open()); }

    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    // Quick clicks at other places, and typing in one window, are the
    // operator's own: a burst keeps back only what it uncovered.
    void quickWorkElsewhereIsKept()
    {
        QWindow* window = sheet_.form()->windowHandle();
        Hand hand;
        hand.Click(window, Middle("Vib1_2"), 0);
        hand.Click(window, Middle("Vib2_3"), 40);
        hand.Click(window, Middle("Stavka3"), 80);
        hand.Key(window, Qt::Key_5, 120);
        hand.Key(window, Qt::Key_Tab, 160);
        QVERIFY(sheet_.Radio("Vib1_2")->isChecked());
        QVERIFY(sheet_.Radio("Vib2_3")->isChecked());
        QCOMPARE(QApplication::focusWidget(), sheet_.Find("Vib3_1"));
    }

    // "Х" closes the window an interval after its last click, not at once:
    // the window is still there to take the rest of the burst, which would
    // otherwise land on whatever lies beneath (another sheet at the same
    // place, and its "Х").
    void theWindowTakesTheBurstThatClosesIt()
    {
        QWindow* window = sheet_.form()->windowHandle();
        QSignalSpy pressed(sheet_.Button("ForClose"), &QAbstractButton::pressed);
        Hand hand;
        hand.Click(window, Middle("ForClose"), 0);
        QVERIFY(sheet_.form()->isVisible());
        hand.Click(window, Middle("ForClose"), 40);
        QVERIFY(sheet_.form()->isVisible());
        QCOMPARE(pressed.count(), 2);
        QTRY_VERIFY(!sheet_.form()->isVisible());
    }
};

// The boxes: the question, and the plain boxes, which share its code.
class BoxBurstTest : public QObject {
    Q_OBJECT

private:
    sheettest::SheetFixture sheet_;

private slots:
    void init() { QVERIFY(sheet_.Open(sheettest::SheetFixture::Boxes::Real)); }

    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    // The steps, each "how ms": "key NAME" presses Return or Space into
    // the window with the focus, "held Return" is a repeat of a held key,
    // "click" clicks the opening control (the first step) or the box's
    // default button. The first step opens the box. Late: the program gets
    // to the later steps an interval after the box appeared, as a busy one
    // does; they are judged by their own times.
    void aBoxTakesNoPressOfTheBurstThatOpenedIt_data()
    {
        QTest::addColumn<QString>("stake"); // row 7's
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("late");
        const QString question = "Вы уверены что хотите сбросить данную ставку?";
        // clang-format off
        QTest::newRow("Enter twice, 30 ms apart") << "5" << "Fake7" << question << QStringList{"key-Return 0", "key-Return 30"} << false;
        QTest::newRow("Enter twice, 200 ms apart") << "5" << "Fake7" << question << QStringList{"key-Return 0", "key-Return 200"} << false;
        QTest::newRow("Enter, then Space") << "5" << "Fake7" << question << QStringList{"key-Return 0", "key-Space 150"} << false;
        QTest::newRow("a click, then Enter") << "5" << "Fake7" << question << QStringList{"click 0", "key-Return 150"} << false;
        QTest::newRow("a click, then a click on Yes") << "5" << "Fake7" << question << QStringList{"click 0", "click 150"} << false;
        QTest::newRow("Enter three times, 300 ms apart") << "5" << "Fake7" << question << QStringList{"key-Return 0", "key-Return 300", "key-Return 600"} << false;
        QTest::newRow("Enter held") << "5" << "Fake7" << question << QStringList{"key-Return 0", "held-Return 700", "held-Return 730"} << false;
        QTest::newRow("no stake: Enter twice") << "" << "Fake7" << "Ставка не назначена!" << QStringList{"key-Return 0", "key-Return 100"} << false;
        QTest::newRow("faulty ratio: a click, then Space") << "x" << "Win1" << "Допущена ошибка при вводе информации!" << QStringList{"click 0", "key-Space 100"} << false;
        QTest::newRow("Enter twice, 200 ms apart, taken late") << "5" << "Fake7" << question << QStringList{"key-Return 0", "key-Return 200"} << true;
        QTest::newRow("a click, then Enter, taken late") << "5" << "Fake7" << question << QStringList{"click 0", "key-Return 150"} << true;
        QTest::newRow("Enter held, taken late") << "5" << "Fake7" << question << QStringList{"key-Return 0", "held-Return 700"} << true;
        // clang-format on
    }

    void aBoxTakesNoPressOfTheBurstThatOpenedIt()
    {
        QFETCH(QString, stake);
        QFETCH(QString, opener);
        QFETCH(QString, text);
        QFETCH(QStringList, steps);
        QFETCH(bool, late);
        sheet_.Type("Stavka7", stake);
        sheet_.Find(opener)->setFocus(Qt::TabFocusReason);
        Hand hand;
        const auto step
            = [&](QWindow* window, QPoint click, const QString& how) { return Press(hand, window, click, how); };
        bool openAfterTheBurst = false;
        QElapsedTimer sinceOpening;
        sheet_.realBoxes().Expect([&](QMessageBox& box) {
            int last = 0;
            // Yes for the question, OK for the plain boxes.
            QAbstractButton* answer
                = box.button(box.standardButtons().testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
            // Two intervals: the box takes presses only once it has been up
            // longer than one, and a wait of one may end on the very millisecond.
            if (late)
                QTest::qWait(2 * Interval());
            for (const QString& how : steps.mid(1))
                last = step(box.windowHandle(), answer->mapTo(&box, answer->rect().center()), how);
            openAfterTheBurst = box.isVisible() && !box.clickedButton();
            // Enter an interval later begins a burst of its own, but the box
            // has not been up that long yet: it was pressed unread. (The box
            // came after the opening press: a machine so busy that this is
            // already half an interval ago cannot show it.)
            if (!late && !sinceOpening.hasExpired(Interval() / 2)) {
                last += Interval();
                hand.Key(box.windowHandle(), Qt::Key_Return, last);
                QVERIFY(box.isVisible() && !box.clickedButton());
                QTest::qWait(2 * Interval());
            } else if (!late) {
                qWarning("the box came too late to be pressed within the interval of its appearing");
                QTest::qWait(2 * Interval());
            }
            // Once the box has been up longer than an interval, Enter an interval after
            // the last press answers, with the default button.
            hand.Key(box.windowHandle(), Qt::Key_Return, last + Interval());
            QVERIFY(!box.isVisible());
            QCOMPARE(box.clickedButton(), answer);
        });
        QWidget* control = sheet_.Find(opener);
        sinceOpening.start();
        step(sheet_.form()->windowHandle(), control->mapTo(sheet_.form(), control->rect().center()), steps[0]);
        QCOMPARE(sheet_.realBoxes().seen().size(), 1);
        QCOMPARE(sheet_.realBoxes().seen()[0].text, text);
        QVERIFY(openAfterTheBurst);
        // Yes cleared the stake.
        if (text.startsWith("Вы"))
            QCOMPARE(sheet_.Edit("Stavka7")->text(), QString());
    }

    // A press marked as a repeat of a key that was not the latest press is a
    // press of its own, judged by its time: Qt's windows platform marks so a
    // key whose release it missed (the release of the Enter that answered a
    // box can go with the box), and Enter an interval after the box opened
    // must answer it. The steps on the sheet open the box.
    void aStrayRepeatIsAPressOfItsOwn_data()
    {
        QTest::addColumn<QString>("stake"); // row 7's
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QStringList>("steps");
        // clang-format off
        QTest::newRow("a click") << "x" << "Win1" << QStringList{"click 0"};
        QTest::newRow("Space") << "5" << "Fake7" << QStringList{"key-Space 0"};
        QTest::newRow("Enter, then a click") << "x" << "Win1" << QStringList{"key-Return 0", "click 100"};
        // clang-format on
    }

    void aStrayRepeatIsAPressOfItsOwn()
    {
        QFETCH(QString, stake);
        QFETCH(QString, opener);
        QFETCH(QStringList, steps);
        sheet_.Type("Stavka7", stake);
        QWidget* control = sheet_.Find(opener);
        control->setFocus(Qt::TabFocusReason);
        const int opened = steps.constLast().section(' ', 1).toInt();
        Hand hand;
        bool answered = false;
        sheet_.realBoxes().Expect([&](QMessageBox& box) {
            // Up well over an interval, as a box is before the operator
            // answers it.
            QTest::qWait(2 * Interval());
            hand.Key(box.windowHandle(), Qt::Key_Return, opened + Interval(), true);
            answered = !box.isVisible() && box.clickedButton();
        });
        for (const QString& how : steps)
            Press(hand, sheet_.form()->windowHandle(), control->mapTo(sheet_.form(), control->rect().center()), how);
        QVERIFY2(answered, "Enter an interval after the box opened did not answer it");
        QCOMPARE(sheet_.realBoxes().seen().size(), 1);
    }
};

VELMORA_SHEET_TEST_MAIN(PressBurstTest, BoxBurstTest)
#include "PressBurstTest.moc"
