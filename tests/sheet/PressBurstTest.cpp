// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Bursts of presses (each within the platform's double-click interval of the
// one before, by the events' own times): a burst keeps back only what would
// do harm unseen (an unread Yes, a press on the closing sheet), signals each
// press it keeps back, and costs no other press. (What a burst on an
// overlay's "Вернуться" uncovers: OverlayTest; the link: AboutLinkTest.)
#include "SheetFixture.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QToolTip>

#include <functional>

namespace {

int Interval()
{
    return QApplication::doubleClickInterval();
}

// Waits until the box is the window the operator's keys go to. It is shown
// before the platform gives it the focus, and until then the keys go to the
// sheet and none of its buttons has the focus. (QWindow counts a window as
// active while its transient parent has the focus, so qWaitForWindowActive
// cannot tell.)
bool TakesKeys(QMessageBox& box)
{
    return QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box.windowHandle(); });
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

    // What the operator entered and sees: the texts, the selections, the
    // overlays.
    QStringList State() const
    {
        QStringList state;
        for (QWidget* w : sheet_.form()->findChildren<QWidget*>()) {
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                state << w->objectName() + "=" + edit->text();
            else if (auto* radio = qobject_cast<QRadioButton*>(w))
                state << w->objectName() + (radio->isChecked() ? " on" : " off");
        }
        for (const char* panel : {"HelpPanel", "AboutPanel"})
            state << QString(panel) + (sheet_.Find(panel)->isVisible() ? " shown" : " hidden");
        return state;
    }

private slots:
    void init() { QVERIFY(sheet_.Open()); }

    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    // Quick clicks at other places, typing in one window, and quick shortcut
    // keys are the operator's own: none is kept back, none is signalled.
    void quickWorkElsewhereIsKept()
    {
        QWindow* window = sheet_.form()->windowHandle();
        sheet_.Type("Stavka1", "6");
        sheettest::Hand hand;
        hand.Click(window, Middle("Vib1_2"), 0);
        hand.Click(window, Middle("Vib2_3"), 40);
        hand.Click(window, Middle("Stavka3"), 80);
        hand.Key(window, Qt::Key_5, 120);
        hand.Key(window, Qt::Key_Tab, 160);
        hand.Key(window, Qt::Key_2, 200, false, Qt::ControlModifier);
        hand.Key(window, Qt::Key_1, 240, false, Qt::ControlModifier);
        hand.Key(window, Qt::Key_F1, 280);
        hand.Key(window, Qt::Key_Escape, 320);
        QVERIFY(sheet_.Radio("Vib1_2")->isChecked());
        QVERIFY(sheet_.Radio("Vib2_3")->isChecked());
        QCOMPARE(sheet_.Edit("Stavka3")->text(), QString("5"));
        // Settled for fighter 1 last, where row 1 backed fighter 2.
        QVERIFY(sheet_.Radio("Win1")->isChecked());
        QCOMPARE(sheet_.Label("SummaItog1")->text(), QString("6"));
        QVERIFY(!sheet_.Find("HelpPanel")->isVisible());
        QCOMPARE(QApplication::focusWidget(), sheet_.Find("Win1"));
        QCOMPARE(sheet_.beeps(), 0);
    }

    // A context menu is no box: the burst that opened it (a right click) may
    // go on in it, with the mouse or the keys, and the key typed next reaches
    // the field.
    void aMenuTakesTheBurstThatOpenedIt_data()
    {
        QTest::addColumn<QStringList>("steps"); // in the menu, after the right click at 0
        // clang-format off
        QTest::newRow("a click on Select All 200 ms later") << QStringList{"click 200"};
        QTest::newRow("a click on Select All 300 ms later") << QStringList{"click 300"};
        QTest::newRow("Up, then Return") << QStringList{"key-Up 150", "key-Return 300"};
        // clang-format on
    }

    void aMenuTakesTheBurstThatOpenedIt()
    {
        QFETCH(QStringList, steps);
        sheet_.Type("Stavka3", "12");
        QLineEdit* stake = sheet_.Edit("Stavka3");
        stake->deselect();
        sheettest::Hand hand;
        hand.Click(sheet_.form()->windowHandle(), Middle("Stavka3"), 0, Qt::RightButton);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QAction* selectAll = menu->actions().constLast(); // a line edit's menu ends with it
        const QPoint onIt = menu->actionGeometry(selectAll).center();
        int last = 0;
        for (const QString& how : steps)
            last = hand.Step(menu->windowHandle(), onIt, how);
        QVERIFY(!menu->isVisible());
        QCOMPARE(stake->selectedText(), QString("12"));
        hand.Key(sheet_.form()->windowHandle(), Qt::Key_7, last + 100);
        QCOMPARE(stake->text(), QString("7"));
        QCOMPARE(sheet_.beeps(), 0);
    }

    // From the click on "Х" until it closes, the sheet is disabled and takes
    // no press, each of which is signalled: the burst's presses that would
    // otherwise land on whatever lies beneath once it is gone (another sheet
    // at the same place, and its "Х").
    void theClosingSheetTakesNoPress_data()
    {
        QTest::addColumn<QStringList>("steps"); // after the click on "Х" at 0; "click-NAME" clicks that control
        // clang-format off
        QTest::newRow("a second click on Х") << QStringList{"click-ForClose 40"};
        QTest::newRow("a click in a stake field, then a digit") << QStringList{"click-Stavka3 150", "key-5 300"};
        QTest::newRow("a click on a reset button") << QStringList{"click-Fake1 150"};
        QTest::newRow("Return") << QStringList{"key-Return 150"};
        QTest::newRow("F1") << QStringList{"key-F1 150"};
        // clang-format on
    }

    void theClosingSheetTakesNoPress()
    {
        QFETCH(QStringList, steps);
        sheet_.Type("Stavka1", "6");
        sheet_.Edit("Stavka3")->setFocus();
        const QStringList before = State();
        QWindow* window = sheet_.form()->windowHandle();
        sheettest::Hand hand;
        hand.Click(window, Middle("ForClose"), 0);
        QVERIFY(sheet_.form()->isVisible());
        QVERIFY(!sheet_.form()->isEnabled());
        for (const QString& how : steps)
            hand.Step(
                window, how.startsWith("click-") ? Middle(how.section(' ', 0, 0).section('-', 1)) : QPoint(), how);
        QCOMPARE(State(), before);
        QCOMPARE(sheet_.boxes().Take(), QList<sheettest::ShownBox>());
        QCOMPARE(sheet_.beeps(), steps.size());
        QTRY_VERIFY(!sheet_.form()->isVisible());
    }

    // The sheet closes one interval after the burst's latest press (the
    // press of the click on "Х", or a press on the closing sheet), and not
    // later. Judged by the order in which timers fire, which load cannot
    // change: the close comes after a timer of a third of an interval and
    // before one of one and a half started with the latest press; with "Х"
    // held down half an interval, before one of three quarters started with
    // the release.
    void theSheetClosesAnIntervalAfterTheBurstsLastPress_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("one click on Х") << "click";
        QTest::newRow("a press on the closing sheet, 3/4 of an interval later") << "again";
        QTest::newRow("Х held down half an interval") << "held";
    }

    void theSheetClosesAnIntervalAfterTheBurstsLastPress()
    {
        QFETCH(QString, how);
        QWindow* window = sheet_.form()->windowHandle();
        const QPoint onClose = Middle("ForClose");
        sheettest::Hand hand;
        QStringList seen;
        const auto after = [&](double intervals, std::function<void()> then) {
            QTimer::singleShot(int(intervals * Interval()), Qt::PreciseTimer, sheet_.form(), std::move(then));
        };
        const auto lookAfter = [&](double intervals, const QString& when) {
            after(intervals, [&, when] { seen << when + (sheet_.form()->isVisible() ? " open" : " closed"); });
        };
        const auto bound = [&] {
            lookAfter(1.0 / 3, "a third on");
            lookAfter(1.5, "one and a half on");
        };
        QStringList expected;
        if (how == "held") {
            hand.Press(window, onClose, 0);
            after(0.5, [&] {
                hand.Release(window, onClose, Interval() / 2);
                lookAfter(0.75, "three quarters after the release");
            });
            expected = QStringList{"three quarters after the release closed"};
        } else {
            hand.Click(window, onClose, 0);
            if (how == "again") {
                after(0.75, [&] {
                    hand.Key(window, Qt::Key_5, int(0.75 * Interval()));
                    bound();
                });
            } else {
                bound();
            }
            expected = QStringList{"a third on open", "one and a half on closed"};
        }
        QTRY_COMPARE(seen.size(), expected.size());
        QCOMPARE(seen, expected);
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

    // The steps, each "how ms" (Hand::Step), clicking the opening control (the
    // first step) or the box's Yes. The first step opens the question. Late:
    // the program gets to the later steps an interval after the box
    // appeared, as a busy one does; they are judged by their own times.
    void theQuestionTakesNoUnreadYes_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("late");
        // clang-format off
        QTest::newRow("Enter twice, 30 ms apart") << QStringList{"key-Return 0", "key-Return 30"} << false;
        QTest::newRow("Enter twice, 200 ms apart") << QStringList{"key-Return 0", "key-Return 200"} << false;
        QTest::newRow("Enter, then Space") << QStringList{"key-Return 0", "key-Space 150"} << false;
        QTest::newRow("a click, then Enter") << QStringList{"click 0", "key-Return 150"} << false;
        QTest::newRow("a click, then a click on Yes") << QStringList{"click 0", "click 150"} << false;
        QTest::newRow("Enter three times, 300 ms apart") << QStringList{"key-Return 0", "key-Return 300", "key-Return 600"} << false;
        QTest::newRow("Enter held") << QStringList{"key-Return 0", "held-Return 700", "held-Return 730"} << false;
        QTest::newRow("a click, then Yes's letter") << QStringList{"click 0", "key-Y 150"} << false;
        QTest::newRow("a click, then Alt and Yes's letter") << QStringList{"click 0", "alt-Y 150"} << false;
        QTest::newRow("a click, a tooltip over the box, a click on Yes") << QStringList{"click 0", "tooltip", "click 150"} << false;
        QTest::newRow("Enter twice, 200 ms apart, taken late") << QStringList{"key-Return 0", "key-Return 200"} << true;
        QTest::newRow("a click, then Enter, taken late") << QStringList{"click 0", "key-Return 150"} << true;
        QTest::newRow("Enter held, taken late") << QStringList{"key-Return 0", "held-Return 700"} << true;
        QTest::newRow("a click, then Alt and Yes's letter, taken late") << QStringList{"click 0", "alt-Y 150"} << true;
        // clang-format on
    }

    void theQuestionTakesNoUnreadYes()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, late);
        sheet_.Type("Stavka7", "5");
        sheet_.Find("Fake7")->setFocus(Qt::TabFocusReason);
        sheettest::Hand hand;
        const auto step
            = [&](QWindow* window, QPoint click, const QString& how) { return hand.Step(window, click, how); };
        bool openAfterTheBurst = false;
        int keptBack = 0;
        QElapsedTimer sinceOpening;
        sheet_.realBoxes().Expect([&](QMessageBox& box) {
            QVERIFY(TakesKeys(box));
            int last = 0;
            QAbstractButton* yes = box.button(QMessageBox::Yes);
            // Two intervals: the box takes presses only once it has been up
            // longer than one, and a wait of one may end on the very millisecond.
            if (late)
                QTest::qWait(2 * Interval());
            for (const QString& how : steps.mid(1)) {
                // A tooltip is no box: it does not make the box read.
                if (how == "tooltip")
                    QToolTip::showText(box.mapToGlobal(QPoint()), "Velmora", &box);
                else
                    last = step(box.windowHandle(), yes->mapTo(&box, yes->rect().center()), how);
            }
            openAfterTheBurst = box.isVisible() && !box.clickedButton();
            keptBack = sheet_.beeps();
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
            QCOMPARE(box.clickedButton(), yes);
        });
        QWidget* control = sheet_.Find("Fake7");
        sinceOpening.start();
        step(sheet_.form()->windowHandle(), control->mapTo(sheet_.form(), control->rect().center()), steps[0]);
        QCOMPARE(sheet_.realBoxes().seen().size(), 1);
        QCOMPARE(sheet_.realBoxes().seen()[0].text, QString("Вы уверены что хотите сбросить данную ставку?"));
        QVERIFY(openAfterTheBurst);
        // Each press kept back was signalled.
        QCOMPARE(keptBack, steps.size() - 1 - steps.count("tooltip"));
        // Yes cleared the stake.
        QCOMPARE(sheet_.Edit("Stavka7")->text(), QString());
    }

    // Any other answer does no harm and is taken, also from the burst that
    // opened the box: Escape, No, the OK of a plain box. The first step, on
    // the sheet, opens the box; "click" clicks the answer.
    void aBoxTakesAnyOtherAnswerAtOnce_data()
    {
        QTest::addColumn<QString>("stake"); // row 7's
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("answer");
        const int no = QMessageBox::No;
        const int ok = QMessageBox::Ok;
        // clang-format off
        QTest::newRow("the question: Escape 300 ms later") << "5" << "Fake7" << QStringList{"click 0", "key-Escape 300"} << no;
        QTest::newRow("the question: a click on No") << "5" << "Fake7" << QStringList{"click 0", "click 150"} << no;
        QTest::newRow("the question: a click on No where the opening click was") << "5" << "Fake7" << QStringList{"click 0", "click-spot 150"} << no;
        QTest::newRow("the question: No's letter") << "5" << "Fake7" << QStringList{"key-Return 0", "key-N 150"} << no;
        QTest::newRow("the question: Tab to No, then Enter") << "5" << "Fake7" << QStringList{"key-Return 0", "key-Tab 100", "key-Return 200"} << no;
        QTest::newRow("the question: No focused back from a popup, then Enter") << "5" << "Fake7" << QStringList{"key-Return 0", "popup-focus", "key-Return 150"} << no;
        QTest::newRow("no stake: Enter twice") << "" << "Fake7" << QStringList{"key-Return 0", "key-Return 100"} << ok;
        QTest::newRow("no stake: a click, then Escape") << "" << "Fake7" << QStringList{"click 0", "key-Escape 150"} << ok;
        QTest::newRow("faulty ratio: a click, then Space") << "x" << "Win1" << QStringList{"click 0", "key-Space 100"} << ok;
        QTest::newRow("faulty ratio: a click, then a click on OK") << "x" << "Win1" << QStringList{"click 0", "click 150"} << ok;
        // clang-format on
    }

    void aBoxTakesAnyOtherAnswerAtOnce()
    {
        QFETCH(QString, stake);
        QFETCH(QString, opener);
        QFETCH(QStringList, steps);
        QFETCH(int, answer);
        sheet_.Type("Stavka7", stake);
        QWidget* control = sheet_.Find(opener);
        control->setFocus(Qt::TabFocusReason);
        sheettest::Hand hand;
        bool answered = false;
        sheet_.realBoxes().Expect([&](QMessageBox& box) {
            QVERIFY(TakesKeys(box));
            QAbstractButton* button = box.button(QMessageBox::StandardButton(answer));
            const QPoint onIt = button->mapTo(&box, button->rect().center());
            // "click-spot": the answer lies where the opening click was, as if the box came there.
            if (steps.constLast().startsWith("click-spot")) {
                const QPoint spot = control->mapToGlobal(control->rect().center());
                box.move(box.pos() + spot - box.mapToGlobal(onIt));
            }
            for (const QString& how : steps.mid(1)) {
                // A button given the focus back by a closing popup does not
                // become the default, yet Enter presses it.
                if (how == "popup-focus")
                    button->setFocus(Qt::PopupFocusReason);
                else
                    hand.Step(box.windowHandle(), onIt, how);
            }
            // A letter clicks its button after showing it pressed a moment.
            QTRY_VERIFY(!box.isVisible());
            answered = box.clickedButton() == button;
        });
        hand.Step(sheet_.form()->windowHandle(), control->mapTo(sheet_.form(), control->rect().center()), steps[0]);
        QCOMPARE(sheet_.realBoxes().seen().size(), 1);
        QVERIFY2(answered, "the burst did not answer the box");
        QCOMPARE(sheet_.Edit("Stavka7")->text(), stake);
        QCOMPARE(sheet_.beeps(), 0);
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
        sheettest::Hand hand;
        bool answered = false;
        sheet_.realBoxes().Expect([&](QMessageBox& box) {
            // Up well over an interval, as a box is before the operator
            // answers it.
            QVERIFY(TakesKeys(box));
            QTest::qWait(2 * Interval());
            hand.Key(box.windowHandle(), Qt::Key_Return, opened + Interval(), true);
            answered = !box.isVisible() && box.clickedButton();
        });
        for (const QString& how : steps)
            hand.Step(sheet_.form()->windowHandle(), control->mapTo(sheet_.form(), control->rect().center()), how);
        QVERIFY2(answered, "Enter an interval after the box opened did not answer it");
        QCOMPARE(sheet_.realBoxes().seen().size(), 1);
    }
};

VELMORA_SHEET_TEST_MAIN(PressBurstTest, BoxBurstTest)
#include "PressBurstTest.moc"
