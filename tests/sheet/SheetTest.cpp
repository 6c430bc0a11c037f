// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "ApplicationTitle.h"
#include "SheetFixture.h"
#include "SheetFont.h"

#include <QBackingStore>
#include <QFontDatabase>
#include <QScrollArea>
#include <QScrollBar>

using sheettest::RowName;

namespace {

// What the operator does to one control while every slot shows a result.
enum class Input { Type, Backspace, SetText, Click };

} // namespace

// Makes Input known to Qt's meta-type system, through which addColumn<Input>() and QFETCH(Input,
// input) pass values by way of the data table. The macro has to stand at global scope, so it comes
// after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Input)

class SheetTest : public QObject {
    Q_OBJECT

private:
    // One fixture serves every test. Qt Test calls init() and cleanup() around each test function
    // and around each data row, so rows of the same table also start from a newly opened sheet.
    sheettest::SheetFixture sheet_;

    // Puts every slot into a visible look through the slot operations.
    void ShowAllSlots()
    {
        for (int i = 1; i <= 7; ++i) {
            auto slot = sheet_.Row(i);
            // Odd rows look won and even rows lost, so both looks are on the sheet at once: row 3
            // shows "30", while row 4 shows the text of its own stake, which is empty unless
            // something was typed there first.
            if (i % 2)
                slot.ShowWon(QString::number(i * 10));
            else
                slot.ShowLost(slot.stavka->text());
        }
    }

    // Gives the row numbers in ascending order, so the result can be compared directly with a list
    // such as {1, 2, 3, 5, 6, 7}.
    QList<int> VisibleSlots() const
    {
        QList<int> visible;
        for (int i = 1; i <= 7; ++i) {
            const auto slot = sheet_.Row(i);
            // One visible label is enough to count the row, so a row is missing from the list only
            // when both its labels are gone. A slot that hid just its amount would still be
            // reported.
            if (slot.status->isVisible() || slot.amount->isVisible())
                visible << i;
        }
        return visible;
    }

private slots:
    // If this check fails, Qt Test does not run the test function, so the tests can rely on an
    // open sheet.
    void init() { QVERIFY(sheet_.Open()); }

    // Close() answers with a string that must be empty. Comparing it, instead of testing
    // isEmpty(), puts the text into the failure output.
    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    void startsInTheDesignedState()
    {
        QCOMPARE(MaxWin, 50);
        QCOMPARE(sheet_.form()->windowTitle(), QString("Velmora"));
        QVERIFY(VisibleSlots().isEmpty());
        QVERIFY(!sheet_.Find("HelpPanel")->isVisible());
        QVERIFY(!sheet_.Find("AboutPanel")->isVisible());
        QCOMPARE(sheet_.Edit("NameBatleMan1")->text(), QString("Боец №1"));
        QCOMPARE(sheet_.Edit("NameBatleMan2")->text(), QString("Боец №2"));
        QCOMPARE(sheet_.Edit("Kurs1")->text(), QString("1"));
        QCOMPARE(sheet_.Edit("Kurs2")->text(), QString("1"));
        // The three outcomes start with none chosen, unlike the choices in the rows below, where
        // the first of each three is already checked.
        for (const char* outcome : {"Win1", "Win2", "NoWin"})
            QVERIFY(!sheet_.Radio(outcome)->isChecked());
        for (int i = 1; i <= 7; ++i) {
            QVERIFY(sheet_.Radio(RowName("Vib%1_1", i))->isChecked());
            QVERIFY(!sheet_.Radio(RowName("Vib%1_2", i))->isChecked());
            QVERIFY(!sheet_.Radio(RowName("Vib%1_3", i))->isChecked());
            QVERIFY(sheet_.Edit(RowName("Gamer%1", i))->text().isEmpty());
            QVERIFY(sheet_.Edit(RowName("Stavka%1", i))->text().isEmpty());
            QVERIFY(sheet_.Row(i).status->text().isEmpty());
            QVERIFY(sheet_.Row(i).amount->text().isEmpty());
        }
        QCOMPARE(sheet_.form()->focusWidget(), sheet_.Edit("NameBatleMan1"));
    }

    void colours()
    {
        QCOMPARE(sheet_.Label("lbl1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        auto slot = sheet_.Row(2);
        slot.ShowWon("18");
        // foregroundRole() names the palette role the label really draws its text with, so the
        // check follows the visible colour even if that role is not WindowText.
        QCOMPARE(slot.amount->palette().color(slot.amount->foregroundRole()), QColor(0, 0, 255));
        // The same label goes from won to lost without being cleared, so the red has to replace
        // the blue that ShowWon() left.
        slot.ShowLost(slot.stavka->text());
        QCOMPARE(slot.amount->palette().color(slot.amount->foregroundRole()), QColor(255, 0, 0));
        QCOMPARE(slot.amount->font().pixelSize(), 15);
        QVERIFY(slot.amount->font().bold());
    }

    void slotLooks()
    {
        // The leading space and zeros show that the lost stake is repeated as typed: were it
        // turned into a number on the way, the amount would read "7".
        sheet_.Type("Stavka3", " 007");
        auto slot = sheet_.Row(3);
        slot.ShowLost(slot.stavka->text());
        QVERIFY(slot.status->isVisible() && slot.amount->isVisible());
        QCOMPARE(slot.status->text(), QString("Потеряно:"));
        QCOMPARE(slot.amount->text(), QString(" 007"));
        slot.ShowWon("50 (MAX)");
        QCOMPARE(slot.status->text(), QString("Выиграно:"));
        QCOMPARE(slot.amount->text(), QString("50 (MAX)"));
        // The label must be at least as wide as this longer text, or its end would be cut off.
        QVERIFY(slot.amount->width() >= slot.amount->fontMetrics().horizontalAdvance("50 (MAX)"));
        slot.ClearSlot();
        // isHidden() asks about the labels themselves. With !isVisible() the check would also pass
        // if merely a parent were hidden.
        QVERIFY(slot.status->isHidden() && slot.amount->isHidden());
        QVERIFY(slot.status->text().isEmpty() && slot.amount->text().isEmpty());
    }

    // Only the input a result was computed from hides it: a stake or a
    // choice its row's, a ratio term every row's, a name none.
    void aChangeHidesTheResultsItInvalidates_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("before"); // typed before the results are shown
        QTest::addColumn<Input>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("visible");
        // Expected wherever the input must leave all seven results standing.
        const QList<int> all = {1, 2, 3, 4, 5, 6, 7};
        // clang-format off
        QTest::newRow("typing a stake") << "Stavka4" << "" << Input::Type << "5" << QList<int>{1, 2, 3, 5, 6, 7};
        QTest::newRow("typing the first row's stake") << "Stavka1" << "" << Input::Type << "5" << QList<int>{2, 3, 4, 5, 6, 7};
        QTest::newRow("typing the last row's stake") << "Stavka7" << "" << Input::Type << "5" << QList<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("deleting from a stake") << "Stavka4" << "5" << Input::Backspace << "" << QList<int>{1, 2, 3, 5, 6, 7};
        // QLineEdit emits textEdited only for the user's edits but textChanged also for setText(),
        // so this row fails if hiding depends on textEdited alone.
        QTest::newRow("the program setting a stake") << "Stavka6" << "" << Input::SetText << "9" << QList<int>{1, 2, 3, 4, 5, 7};
        QTest::newRow("typing Kurs1") << "Kurs1" << "" << Input::Type << "2" << QList<int>();
        QTest::newRow("typing Kurs2") << "Kurs2" << "" << Input::Type << "2" << QList<int>();
        // clang-format on
        for (const char* name : {"NameBatleMan1", "NameBatleMan2", "Gamer5"}) {
            // Backspace in an empty field changes nothing, and the row would then pass without
            // testing anything. The fighters' fields already start with a text, but Gamer5 starts
            // empty and needs one first.
            const QString before = QString(name) == "Gamer5" ? "Иванов" : "";
            QTest::addRow("typing %s", name) << name << "" << Input::Type << "Иванов" << all;
            QTest::addRow("deleting from %s", name) << name << before << Input::Backspace << "" << all;
        }
        // clang-format off
        QTest::newRow("another choice") << "Vib2_3" << "" << Input::Click << "" << QList<int>{1, 3, 4, 5, 6, 7};
        // Vib2_1 is checked from the start and a click does not uncheck it, so the choice stays
        // the same and row 2 keeps its result.
        QTest::newRow("the selected choice again") << "Vib2_1" << "" << Input::Click << "" << all;
        // clang-format on
    }

    void aChangeHidesTheResultsItInvalidates()
    {
        QFETCH(QString, control);
        QFETCH(QString, before);
        QFETCH(Input, input);
        QFETCH(QString, text);
        QFETCH(QList<int>, visible);
        // This has to come before ShowAllSlots(): typing a stake afterwards would itself hide the
        // row's result, and the Backspace would have nothing left to hide.
        if (!before.isEmpty())
            sheet_.Type(control, before);
        ShowAllSlots();
        switch (input) {
        case Input::Type:
            sheet_.Type(control, text);
            break;
        case Input::Backspace:
            QTest::keyClick(sheet_.Edit(control), Qt::Key_Backspace);
            break;
        case Input::SetText:
            sheet_.Edit(control)->setText(text);
            break;
        case Input::Click:
            sheet_.Click(control);
            // Makes sure the click reached the button. Otherwise the row that expects no change
            // could pass on a click that missed.
            QVERIFY(sheet_.Radio(control)->isChecked());
            break;
        }
        // The whole list is compared, so a result that wrongly stays and one that wrongly
        // disappears both fail.
        QCOMPARE(VisibleSlots(), visible);
    }

    void aChoiceLeavesOtherRowsAlone()
    {
        sheet_.Click("Vib3_2");
        QVERIFY(sheet_.Radio("Vib3_2")->isChecked());
        QVERIFY(!sheet_.Radio("Vib3_1")->isChecked());
        QVERIFY(!sheet_.Radio("Vib3_3")->isChecked());
        // Radio buttons exclude each other within their group. If the rows shared one group,
        // checking Vib3_2 would uncheck the first choice of the other rows.
        for (int i : {1, 2, 4, 5, 6, 7})
            QVERIFY(sheet_.Radio(RowName("Vib%1_1", i))->isChecked());
        for (const char* outcome : {"Win1", "Win2", "NoWin"})
            QVERIFY(!sheet_.Radio(outcome)->isChecked());
    }

    void choiceCaptionsIgnoreTheFighterNames()
    {
        // Each field is changed in two ways, emptied by the program and then typed into, and
        // neither may reach the captions.
        sheet_.Edit("NameBatleMan1")->clear();
        sheet_.Type("NameBatleMan1", "Иванов");
        sheet_.Edit("NameBatleMan2")->clear();
        sheet_.Type("NameBatleMan2", "Петров");
        for (int i = 1; i <= 7; ++i) {
            QCOMPARE(sheet_.Radio(RowName("Vib%1_1", i))->text(), QString("Боец №1"));
            QCOMPARE(sheet_.Radio(RowName("Vib%1_2", i))->text(), QString("Боец №2"));
        }
        QCOMPARE(sheet_.Label("lbl7")->text(), QString("Боец №1"));
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("expected");
        // Each row has four stops: name, stake, one choice and the Fake control. Tab enters a
        // radio group at its checked button, so only Vib1_1 to Vib7_1 appear here.
        QStringList rows;
        for (int i = 1; i <= 7; ++i)
            rows << RowName("Gamer%1", i) << RowName("Stavka%1", i) << RowName("Vib%1_1", i) << RowName("Fake%1", i);
        const QStringList fight = {"NameBatleMan1", "NameBatleMan2", "Kurs1", "Kurs2"};
        // The first field is repeated at the end to show that Tab wraps round after the last
        // control.
        const QStringList right = {"ForClose", "About", "HelpInf", "NameBatleMan1"};
        // A group with nothing checked is passed over, which gives 4 + 28 + 4 = 36 names. With
        // Win2 checked, that one button joins between Kurs2 and the first row, making 37.
        QTest::newRow("no outcome selected") << QString() << fight + rows + right;
        QTest::newRow("Win2 selected") << "Win2" << fight + QStringList{"Win2"} + rows + right;
    }

    void tabOrder()
    {
        QFETCH(QString, outcome);
        QFETCH(QStringList, expected);
        if (!outcome.isEmpty())
            sheet_.Radio(outcome)->setChecked(true);
        sheet_.Edit("NameBatleMan1")->setFocus();
        // The application has a focus widget only while one of its windows is active, so this walk
        // depends on the sheet being the active window.
        QStringList visited = {QApplication::focusWidget()->objectName()};
        // Starts at 1 because the first name is already in visited: 36 expected names take 35
        // presses of Tab.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            // Each key goes to whichever control has the focus by then, so the path is the one the
            // sheet gives and not one set by the test.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void tabReachesTheNewlySelectedChoice()
    {
        // Moves the checked button away from the initial Vib4_1, so the Tab stop of the group has
        // to move with it.
        sheet_.Click("Vib4_3");
        sheet_.Edit("Stavka4")->setFocus();
        QTest::keyClick(sheet_.Edit("Stavka4"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sheet_.Radio("Vib4_3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sheet_.Find("Fake4"));
        // Two steps back from Fake4 pass through the choice again before reaching the stake.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), sheet_.Edit("Stavka4"));
    }

    void closeButtonEndsTheProgram()
    {
        sheet_.Type("Stavka1", "10");
        // The application's own loop must end by itself once the click closes the window.
        QTimer::singleShot(0, sheet_.form(), [this] { sheet_.Click("ForClose"); });
        // Without this timer, a loop that does not end would hang the test. After ten seconds it
        // ends with code 1, and the comparison with 0 fails instead.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!sheet_.form()->isVisible());
    }

    void windowGeometryAndScrolling()
    {
        QCOMPARE(sheet_.form()->frameGeometry(), QRect(218, 146, 916, 773));
        auto* scroll = sheet_.form()->findChild<QScrollArea*>();
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        // Made smaller than the sheet, the window scrolls both ways.
        sheet_.form()->resize(600, 300);
        // Layout and scroll bars react to the new size through events, so these must be handled
        // before the bars are looked at.
        QApplication::processEvents();
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        QVERIFY(scroll->horizontalScrollBar()->isVisible());
        // The panel keeps its place and size within its parent: a small window scrolls the sheet
        // and does not squeeze it.
        QCOMPARE(sheet_.Find("pnl1")->geometry(), QRect(8, 8, 809, 153));
        sheet_.form()->resize(1200, 900);
        QApplication::processEvents();
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QCOMPARE(sheet_.Find("ForClose")->geometry(), QRect(824, 168, 65, 553));
        // The controls' places count from the window's inside, which the sheet fills.
        QWidget* client = sheet_.Find("client");
        // Maps the client's top left corner into the window's coordinates. Equal rectangles mean
        // it starts at (0, 0) and covers the whole inside, here at the enlarged size.
        QCOMPARE(QRect(client->mapTo(sheet_.form(), QPoint()), client->size()), sheet_.form()->rect());

        // Moves after the first showing are the user's, also when the window is shown again.
        sheet_.form()->move(100, 50);
        sheet_.form()->hide();
        sheet_.form()->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet_.form()));
        // Going back to the designed position (218, 146) on the second showing would fail here.
        QCOMPARE(sheet_.form()->frameGeometry().topLeft(), QPoint(100, 50));
    }

    // Also run with QT_SCALE_FACTOR=2: what the window hands the screen (its
    // backing store) has the screen's own resolution, not that of a smaller
    // picture scaled up, in which every 2 x 2 square of pixels would be of
    // one colour.
    void drawnAtTheScreensResolution()
    {
        const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
        // The cast succeeds only when the window is painted into a QImage. With another kind of
        // paint device it gives null and the next check stops the test.
        const auto* store = dynamic_cast<const QImage*>(sheet_.form()->backingStore()->paintDevice());
        QVERIFY(store);
        const QImage shown = store->copy();
        // The image counts device pixels and the form logical ones: at a scale of 2, a form of 600
        // x 300 needs an image of 1200 x 600.
        QCOMPARE(shown.size(), sheet_.form()->size() * scale);
        // Below a scale of 2, a logical pixel does not cover a full 2 x 2 square, so the
        // comparison that follows would say nothing.
        if (scale < 2)
            return;
        int mixedSquares = 0;
        // Steps of two keep the squares on the grid that doubling would produce. The bound y + 1
        // leaves out an odd last line, which has no partner.
        for (int y = 0; y + 1 < shown.height(); y += 2) {
            for (int x = 0; x + 1 < shown.width(); x += 2) {
                const QRgb corner = shown.pixel(x, y);
                // Adds 1 when at least one of the other three pixels differs from the corner,
                // otherwise 0. A picture scaled up by two would leave the sum at 0.
                mixedSquares += shown.pixel(x + 1, y) != corner || shown.pixel(x, y + 1) != corner
                    || shown.pixel(x + 1, y + 1) != corner;
            }
        }
        QVERIFY2(mixedSquares > 0, "every 2 x 2 square of the window is of one colour");
    }

    void editsAndRadiosHaveAccessibleNames()
    {
        for (QWidget* widget : sheet_.form()->findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QRadioButton*>(widget))
                continue;
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
        QCOMPARE(sheet_.Find("Stavka3")->accessibleName(), QString("Игрок №3: величина ставки"));
        // The help picture's legend, for those who cannot see it: each frame's
        // number with what it rings, and the closing line whole.
        QCOMPARE(sheet_.Find("HelpImg")->accessibleDescription(),
            QString("Снимок листа ставок с девятью пронумерованными рамками."
                    " 1 — поле для имени бойца;"
                    " 2 — переключатель, которым отмечают победителя или исход боя; он запускает расчёт;"
                    " 3 — поля соотношения ставок;"
                    " 4 — поле для имени игрока;"
                    " 5 — поле для величины ставки игрока;"
                    " 6 — переключатель, которым игрок выбирает победителя или исход боя;"
                    " 7 — сумма, проигранная после поражения;"
                    " 8 — сумма, выигранная после победы;"
                    " 9 — кнопка, сбрасывающая ставку игрока."
                    " Для расчёта должны быть правильно заполнены поля 1, 2, 3 (общие) и 6 (для каждого игрока)."));
    }

    // Every text must fit its control in the face the sheet uses, and in
    // each fallback that is installed here.
    void textsFitTheirControls_data()
    {
        QTest::addColumn<QFont>("face");
        QTest::addColumn<bool>("sheetsOwn"); // without a face that fits, the sheet is in the desktop's font
        QTest::newRow("sheet face") << sheet::SheetFont() << true;
        for (const QFont& face : sheet::FallbackFaces()) {
            if (QFontDatabase::hasFamily(face.family()))
                QTest::newRow(qPrintable(face.family())) << face << false;
        }
    }

    void textsFitTheirControls()
    {
        QFETCH(QFont, face);
        QFETCH(bool, sheetsOwn);
        if (sheetsOwn && !sheet::MissingFaceNotice(QFontDatabase::families()).isEmpty())
            QSKIP(
                "not installed: a face the sheet fits in (fonts-dejavu-extra, fonts-liberation or fonts-dejavu-core)");
        for (QWidget* widget : sheet_.Find("client")->findChildren<QWidget*>()) {
            QFont font = widget->font();
            font.setFamily(face.family());
            font.setStretch(face.stretch());
            const QFontMetrics metrics(font);
            const QRect box = widget->geometry();
            if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
                int indicator = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio);
                if (!radio->text().isEmpty())
                    indicator += radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
                QVERIFY2(indicator + metrics.horizontalAdvance(radio->text()) <= box.width(),
                    qPrintable(radio->objectName()));
            } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QVERIFY2(
                    metrics.horizontalAdvance(button->text()) + 4 <= box.width(), qPrintable(button->objectName()));
                QVERIFY2(metrics.height() <= box.height(), qPrintable(button->objectName()));
            } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
                // A label must end before the next control to its right on its
                // panel (controls that share a row of two pixels or less are apart).
                const int right = box.x() + metrics.horizontalAdvance(label->text());
                const QRect text(box.x(), box.y(), right - box.x(), metrics.height());
                for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    const QRect o = other->geometry();
                    if (other == label || o.x() <= box.x() || o.intersected(text).height() <= 2)
                        continue;
                    QVERIFY2(right < o.x(), qPrintable(label->objectName() + " runs into " + other->objectName()));
                }
            }
        }
    }

    void usesDejaVuSansCondensedWhereInstalled()
    {
        SKIP_WITHOUT_SHEET_FACE();
        QCOMPARE(sheet::SheetFont().family(), QString("DejaVu Sans Condensed"));
        QCOMPARE(QFontInfo(sheet_.Edit("Kurs1")->font()).family(), QString("DejaVu Sans Condensed"));
    }

    // Where only fonts-dejavu-core's faces are found (sheet_tests_core_faces),
    // the sheet is in DejaVu Sans narrowed to the condensed face's width.
    void usesDejaVuSansNarrowedWithoutTheCondensedFace()
    {
        const QStringList installed = QFontDatabase::families();
        if (!installed.contains("DejaVu Sans"))
            QSKIP("not installed: DejaVu Sans (fonts-dejavu-core)");
        for (const char* better : {"DejaVu Sans Condensed", "Liberation Sans", "Arimo"}) {
            if (installed.contains(better))
                QSKIP(qPrintable(QString("%1 is installed: the sheet takes it").arg(better)));
        }
        const QFont kurs1 = sheet_.Edit("Kurs1")->font();
        QCOMPARE(QFontInfo(kurs1).family(), QString("DejaVu Sans"));
        QCOMPARE(kurs1.stretch(), int(QFont::SemiCondensed));
        QFont wide = kurs1;
        wide.setStretch(QFont::AnyStretch);
        const QString text = "Величина ставки:";
        QVERIFY(QFontMetrics(kurs1).horizontalAdvance(text) < 0.9 * QFontMetrics(wide).horizontalAdvance(text));
        QVERIFY(sheet::MissingFaceNotice(installed).isEmpty());
    }

    void applicationTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("plain") << "/usr/bin/velmora" << "velmora";
        // Together with "mixed case" this fixes the rule for letters: the first keeps its case and
        // the rest become small, so VELMORA gives Velmora but vElMoRa gives velmora.
        QTest::newRow("upper case") << "/opt/VELMORA" << "Velmora";
        // The name is cut at its first point, not its last, so ".v2" goes along with ".exe".
        QTest::newRow("first point on") << "C:/Program Files/Project1.v2.exe" << "Project1";
        QTest::newRow("mixed case") << "./vElMoRa.bin" << "velmora";
        QTest::newRow("Cyrillic") << "/opt/ТОТАЛИЗАТОР" << "Тотализатор";
        // Nothing stands before the first point of ".hidden", so the title is empty.
        QTest::newRow("leading point") << "/tmp/.hidden" << "";
        // clang-format on
    }

    void applicationTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(sheet::TitleFromExecutable(path), title);
    }
};

// SheetTest has Q_OBJECT but is defined in a source file, so moc's output is included after it,
// where the class is complete. Qt Test finds the private slots through that generated meta-object.
VELMORA_SHEET_TEST_MAIN(SheetTest)
#include "SheetTest.moc"
