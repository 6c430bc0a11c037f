// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The window on the screen it is given (CTest runs this on several sizes and
// scale factors): its frame lies on the screen, it scrolls only where the
// sheet does not fit, the mouse wheel brings every control, also an open
// overlay's "Вернуться", into view, where a click reaches it, and the control
// the keyboard reaches is scrolled into view whole.
#include "SheetFixture.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>
#include <type_traits>

class FitTest : public QObject {
    Q_OBJECT

private:
    sheettest::SheetFixture sheet_;

    QScrollArea* Scroll() const { return sheet_.form()->findChild<QScrollArea*>(); }

    // Whether all of the control lies in the visible part of the sheet, or
    // its middle where it is larger than that part ("Х" at a large scale).
    bool InView(const QWidget* control) const
    {
        QWidget* viewport = Scroll()->viewport();
        const QRect place(control->mapTo(viewport, QPoint()), control->size());
        const QRect view = viewport->rect();
        const bool larger = place.width() > view.width() || place.height() > view.height();
        return larger ? view.contains(place.center()) : view.contains(place);
    }

    // One notch of the mouse wheel over the middle of the visible sheet,
    // which the controls there pass on to it; false when the view no longer
    // moves.
    bool Roll(Qt::Orientation direction, int notches) const
    {
        QWidget* viewport = Scroll()->viewport();
        const QPoint at = viewport->rect().center();
        const QPoint delta = direction == Qt::Vertical ? QPoint(0, -120 * notches) : QPoint(-120 * notches, 0);
        const QPoint before(Scroll()->horizontalScrollBar()->value(), Scroll()->verticalScrollBar()->value());
        QWheelEvent wheel(
            at, viewport->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        return before != QPoint(Scroll()->horizontalScrollBar()->value(), Scroll()->verticalScrollBar()->value());
    }

    // Rolls back to the top left corner, then visits every place the wheel
    // reaches, row by row of notches, calling `look` at each; a look that
    // answers true stops there (and Visit answers true).
    template <typename Look>
    bool Visit(const Look& look) const
    {
        const auto stop = [&] {
            if constexpr (std::is_void_v<decltype(look())>) {
                look();
                return false;
            } else {
                return look();
            }
        };
        while (Roll(Qt::Vertical, -1) || Roll(Qt::Horizontal, -1)) {}
        do {
            if (stop())
                return true;
            int back = 0;
            while (Roll(Qt::Horizontal, 1)) {
                if (stop())
                    return true;
                ++back;
            }
            while (back-- > 0)
                Roll(Qt::Horizontal, -1);
        } while (Roll(Qt::Vertical, 1));
        return false;
    }

    // Whether the sheet's inside is smaller than the sheet in a direction.
    bool Fits(Qt::Orientation direction) const
    {
        const QSize inside = sheet_.form()->size();
        return direction == Qt::Vertical ? inside.height() >= 721 : inside.width() >= 889;
    }

private slots:
    void init() { QVERIFY(sheet_.Open()); }

    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    void theFrameLiesOnTheScreen()
    {
        const QRect available = sheet_.form()->screen()->availableGeometry();
        const QRect frame = sheet_.form()->frameGeometry();
        QVERIFY2(available.contains(frame),
            qPrintable(QStringLiteral("%1 x %2 at %3,%4")
                           .arg(frame.width())
                           .arg(frame.height())
                           .arg(frame.x())
                           .arg(frame.y())));
        // Where the designed frame (916 x 773) does not fit, it fills the
        // area, but for the pixel kept in hand on each side at a fractional
        // scale.
        const qreal ratio = sheet_.form()->devicePixelRatioF();
        const int inHand = ratio == std::floor(ratio) ? 0 : 2;
        QCOMPARE(frame.width(), std::min(916, available.width() - inHand));
        QCOMPARE(frame.height(), std::min(773, available.height() - inHand));
    }

    void scrollsOnlyWhereTheSheetDoesNotFit()
    {
        QCOMPARE(Scroll()->verticalScrollBar()->isVisible(), !Fits(Qt::Vertical));
        QCOMPARE(Scroll()->horizontalScrollBar()->isVisible(), !Fits(Qt::Horizontal));
    }

    void theWheelBringsEveryControlIntoView()
    {
        QWidgetList controls;
        for (QWidget* widget : sheet_.Find("client")->findChildren<QWidget*>()) {
            if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget)) {
                if (widget->isVisible())
                    controls << widget;
            }
        }
        // The fight panel's four edits and three outcomes, seven rows of six, three buttons.
        QCOMPARE(controls.size(), 4 + 3 + 7 * 6 + 3);
        QSet<QWidget*> seen;
        Visit([&] {
            for (QWidget* control : controls) {
                if (InView(control))
                    seen.insert(control);
            }
        });
        for (QWidget* control : controls)
            QVERIFY2(seen.contains(control), qPrintable(control->objectName()));
    }

    // Tab and Shift+Tab all the way round: every control they reach is
    // whole in view (Qt itself would show only an edit's cursor).
    void theKeyboardKeepsTheFocusInView_data()
    {
        QTest::addColumn<bool>("back");
        QTest::newRow("Tab") << false;
        QTest::newRow("Shift+Tab") << true;
    }

    void theKeyboardKeepsTheFocusInView()
    {
        QFETCH(bool, back);
        QTRY_VERIFY(QApplication::focusWidget());
        QSet<QWidget*> reached;
        for (int stop = 0; stop < 40; ++stop) {
            QTest::keyClick(sheet_.form()->windowHandle(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                back ? Qt::ShiftModifier : Qt::NoModifier);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(InView(focus), qPrintable(focus->objectName()));
            reached.insert(focus);
        }
        // Four fields, seven rows of a name, a stake, the selected choice and
        // the reset, three buttons.
        QCOMPARE(reached.size(), 4 + 7 * 4 + 3);
    }

    // Shown by a click, closed by a click on "Вернуться" or by Escape where
    // the wheel has taken the button that showed the overlay out of view (if
    // it can): the focus is back on that button, and so is the view.
    void theFocusComesBackIntoView_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::addColumn<bool>("byKey");
        // clang-format off
        QTest::newRow("help, clicked") << "HelpInf" << "CloseHelpPanel" << false;
        QTest::newRow("help, Escape") << "HelpInf" << "CloseHelpPanel" << true;
        QTest::newRow("about, clicked") << "About" << "CloseAboutPanel" << false;
        QTest::newRow("about, Escape") << "About" << "CloseAboutPanel" << true;
        // clang-format on
    }

    void theFocusComesBackIntoView()
    {
        QFETCH(QString, open);
        QFETCH(QString, close);
        QFETCH(bool, byKey);
        QWidget* button = sheet_.Find(open);
        QWidget* back = sheet_.Find(close);
        QVERIFY(Visit([&] { return InView(button); }));
        sheet_.ClickAt(button);
        QVERIFY(back->isVisible());
        // Where the wheel can take the button out of view while "Вернуться"
        // is in it, it does.
        QVERIFY(Visit([&] { return InView(back) && !InView(button); }) || Visit([&] { return InView(back); }));
        if (byKey)
            QTest::keyClick(sheet_.form()->windowHandle(), Qt::Key_Escape);
        else
            sheet_.ClickAt(back);
        QVERIFY(!back->isVisible());
        QCOMPARE(QApplication::focusWidget(), button);
        QVERIFY(InView(button));
    }

    void anOverlayClosesByMouse_data()
    {
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("close");
        // clang-format off
        QTest::newRow("help") << "HelpInf" << "HelpPanel" << "CloseHelpPanel";
        QTest::newRow("about") << "About" << "AboutPanel" << "CloseAboutPanel";
        // clang-format on
    }

    void anOverlayClosesByMouse()
    {
        QFETCH(QString, open);
        QFETCH(QString, panel);
        QFETCH(QString, close);
        QWidget* button = sheet_.Find(open);
        Visit([&] {
            if (InView(button) && !sheet_.Find(panel)->isVisible())
                sheet_.ClickAt(button);
        });
        QVERIFY(sheet_.Find(panel)->isVisible());
        bool closed = false;
        Visit([&] {
            if (!closed && InView(sheet_.Find(close))) {
                sheet_.ClickAt(sheet_.Find(close));
                closed = true;
            }
        });
        QVERIFY(closed);
        QVERIFY(!sheet_.Find(panel)->isVisible());
    }
};

VELMORA_SHEET_TEST_MAIN(FitTest)
#include "FitTest.moc"
