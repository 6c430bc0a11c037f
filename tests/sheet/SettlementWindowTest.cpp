// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "ApplicationTitle.h"
#include "QtTranslations.h"
#include "SheetFixture.h"
#include "SpokenNotice.h"

#include <QAccessible>
#include <QTranslator>

using sheettest::RowName;
using sheettest::SheetFixture;
using sheettest::ShownBox;

namespace {

// These texts are matched character for character, so a change of wording or punctuation in a box
// has to be made here too.
const QString kInputError = "Допущена ошибка при вводе информации!";
const QString kNoStake = "Ставка не назначена!";
const QString kReallyReset = "Вы уверены что хотите сбросить данную ставку?";

// Compared with what Take() returns. Take() also empties the record, so a box a test has looked at
// is no longer reported as a problem by cleanup().
const QList<ShownBox> kNoBox;
// Copies kReallyReset while the globals are being initialised, which happens in order of
// declaration. It must therefore stay below that string, or it would copy one not yet constructed.
// The empty title is how FakeBoxes records a question.
const QList<ShownBox> kReset = {{ShownBox::Question, QString(), kReallyReset}};

// The one plain box of `text`, titled with the application's title.
QList<ShownBox> Plain(const QString& text)
{
    return {{ShownBox::Plain, sheet::ApplicationTitle(), text}};
}

} // namespace

class SettlementWindowTest : public QObject {
    Q_OBJECT

private:
    SheetFixture sheet_;

    // Choices 1 and 2 back the first and second fighter, 3 backs the draw. This selects the row's
    // radio button only; the settlement comes from clicking Win1, Win2 or NoWin.
    void Choose(int row, int choice) { sheet_.Click(QStringLiteral("Vib%1_%2").arg(row).arg(choice)); }
    // Prepares a row without settling it, so it has to come before the click on the outcome that
    // is to count it.
    void Bet(int row, const QString& stake, int choice)
    {
        sheet_.Retype(RowName("Stavka%1", row), stake);
        Choose(row, choice);
    }

    // Always gives seven entries, row 1 at index 0, with an empty string for a hidden amount. The
    // blank between status and amount is added here, so a lost stake typed as " 007" reads with
    // two blanks after the colon. isVisible() is true only while the window itself is shown.
    QStringList Shown() const
    {
        QStringList shown;
        for (int i = 1; i <= 7; ++i) {
            const auto slot = sheet_.Row(i);
            if (slot.amount->isVisible())
                shown << slot.status->text() + " " + slot.amount->text();
            else
                shown << QString();
        }
        return shown;
    }

    // Asks for the role the label really draws its text with, so the answer holds whichever
    // palette role the sheet colours.
    QColor AmountColour(int row) const
    {
        const QLabel* amount = sheet_.Row(row).amount;
        return amount->palette().color(amount->foregroundRole());
    }

private slots:
    void init() { QVERIFY(sheet_.Open()); }

    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    // With the ratio 2:3, a bet on the second fighter pays stake * 3 / 2, so 12 gives 18; one on
    // the first pays stake * 2 / 3, so 6 gives 4. A losing row shows its own stake in red.
    void settlesTheRoadOfOneSettlement()
    {
        sheet_.Retype("Kurs1", "2");
        sheet_.Retype("Kurs2", "3");
        Bet(1, "6", 1);
        Bet(2, "12", 2);
        sheet_.Click("Win2");
        QCOMPARE(Shown(), (QStringList{"Потеряно: 6", "Выиграно: 18", "", "", "", "", ""}));
        QCOMPARE(AmountColour(1), QColor(255, 0, 0));
        QCOMPARE(AmountColour(2), QColor(0, 0, 255));
        QCOMPARE(sheet_.boxes().Take(), kNoBox);

        // Clicking the selected outcome again does nothing; another one settles again.
        sheet_.Row(2).ClearSlot();
        sheet_.Click("Win2");
        // Row 2 was emptied by hand just before, so a second settlement would have brought
        // "Выиграно: 18" back.
        QCOMPARE(Shown()[1], QString());
        sheet_.Click("Win1");
        QCOMPARE(Shown().mid(0, 2), (QStringList{"Выиграно: 4", "Потеряно: 12"}));
        sheet_.Click("Win2");
        QCOMPARE(Shown().mid(0, 2), (QStringList{"Потеряно: 6", "Выиграно: 18"}));
    }

    // Each row places one bet and selects one outcome. The winning side's term is divided by the
    // other's, on a draw the larger by the smaller, and the payout drops its fraction. The row
    // number matters only for where the result must appear.
    void settlesByTheOutcomeRule_data()
    {
        QTest::addColumn<QString>("kurs1");
        QTest::addColumn<QString>("kurs2");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("stake");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("row");
        const QColor blue(0, 0, 255), red(255, 0, 0);
        // clang-format off
        QTest::newRow("fifty is shown") << "1" << "1" << "Win1" << "50" << 1 << "Выиграно: 50" << blue << 4;
        // The cap applies above 50, not at it: 50 in the row before is shown without the mark.
        QTest::newRow("fifty-one is capped") << "1" << "1" << "Win1" << "51" << 1 << "Выиграно: 50 (MAX)" << blue << 4;
        QTest::newRow("hundred is capped") << "1" << "1" << "Win2" << "100" << 2 << "Выиграно: 50 (MAX)" << blue << 4;
        // 1 * 1 / 3 is cut to 0, yet it is still a win: the slot must be visible and blue, not
        // hidden.
        QTest::newRow("zero in blue") << "3" << "1" << "Win2" << "1" << 2 << "Выиграно: 0" << blue << 4;
        // This row and the next two pin the rounding of the arithmetic. Exactly, 41 * 1 / 41 and
        // 49 * 1 / 49 are both 1 and 11 * 13 / 11 is 13, but the sheet must show 0, 1 and 12.
        // Multiplying first in integers would break the first and third, and cutting a plain
        // double 49 * (1.0 / 49), which falls just below 1, would break the second.
        QTest::newRow("1:41 pays 0") << "1" << "41" << "Win1" << "41" << 1 << "Выиграно: 0" << blue << 4;
        QTest::newRow("1:49 pays 1") << "1" << "49" << "Win1" << "49" << 1 << "Выиграно: 1" << blue << 4;
        QTest::newRow("13:11 pays 12") << "13" << "11" << "Win1" << "11" << 1 << "Выиграно: 12" << blue << 4;
        QTest::newRow("13:11 draw pays 12") << "13" << "11" << "NoWin" << "11" << 3 << "Выиграно: 12" << blue << 4;
        QTest::newRow("draw larger over smaller") << "2" << "3" << "NoWin" << "10" << 3 << "Выиграно: 15" << blue << 4;
        QTest::newRow("draw equal terms") << "5" << "5" << "NoWin" << "7" << 3 << "Выиграно: 7" << blue << 4;
        QTest::newRow("draw loses a fighter bet") << "2" << "3" << "NoWin" << "10" << 2 << "Потеряно: 10" << red << 4;
        QTest::newRow("draw bet loses a win") << "2" << "3" << "Win1" << "10" << 3 << "Потеряно: 10" << red << 4;
        // The stake is read as a number but shown as text: the leading blank and the zeros must
        // survive.
        QTest::newRow("lost as typed") << "1" << "1" << "Win2" << " 007" << 1 << "Потеряно:  007" << red << 4;
        QTest::newRow("hexadecimal stake") << "2" << "1" << "Win1" << "$A" << 1 << "Выиграно: 20" << blue << 4;
        // Both prefixes are hexadecimal: x10 is 16 and 0X8 is 8, so a stake of 5 pays 5 * 16 / 8 =
        // 10.
        QTest::newRow("hexadecimal ratio") << "x10" << "0X8" << "Win1" << "5" << 1 << "Выиграно: 10" << blue << 4;
        // $FFFFFFFF is read as the 32-bit value -1, so the minus sign turns it into a stake of 1.
        // Without the sign it is a faulty stake, as faultyInputHidesEverythingAndSaysSo() checks.
        QTest::newRow("negated hex stake") << "1" << "1" << "Win1" << "-$FFFFFFFF" << 1 << "Выиграно: 1" << blue << 4;
        QTest::newRow("negated hex lost as typed") << "1" << "1" << "Win1" << "-$FFFFFFFF" << 2 << "Потеряно: -$FFFFFFFF" << red << 4;
        // A product kept in 32 bits would wrap to 1 here and be shown as a small win instead of
        // reaching the cap.
        QTest::newRow("beyond 32 bits") << "2147483647" << "1" << "Win1" << "2147483647" << 1 << "Выиграно: 50 (MAX)" << blue << 4;
        QTest::newRow("first row on the draw") << "2" << "3" << "NoWin" << "10" << 3 << "Выиграно: 15" << blue << 1;
        // clang-format on
    }

    void settlesByTheOutcomeRule()
    {
        QFETCH(QString, kurs1);
        QFETCH(QString, kurs2);
        QFETCH(QString, outcome);
        QFETCH(QString, stake);
        QFETCH(int, choice);
        QFETCH(QString, shown);
        QFETCH(QColor, colour);
        QFETCH(int, row);
        sheet_.Retype("Kurs1", kurs1);
        sheet_.Retype("Kurs2", kurs2);
        Bet(row, stake, choice);
        sheet_.Click(outcome);
        // The other six rows have no stake, so their slots must stay hidden.
        QStringList expected(7, QString());
        expected[row - 1] = shown;
        QCOMPARE(Shown(), expected);
        QCOMPARE(AmountColour(row), colour);
        QCOMPARE(sheet_.Row(row).amount->font().pixelSize(), 15);
        QCOMPARE(sheet_.boxes().Take(), kNoBox);
    }

    // A lost slot shows the stake as typed, as far as its panel lets it be
    // seen; of a huge stake it holds no more than that.
    void aHugeLostStakeShowsAllThatCanBeSeen()
    {
        // Set with setText(), since typing would send one key event per character.
        const QString stake = QString(100000, u'0') + u'7';
        sheet_.Edit("Stavka1")->setText(stake);
        sheet_.Click("Vib1_2");
        sheet_.Click("Win1");
        const QLabel* amount = sheet_.Row(1).amount;
        QVERIFY(amount->isVisible());
        QVERIFY(amount->text().size() < 1000);
        QVERIFY(stake.startsWith(amount->text()));
        // The cut text must still run past the panel's right edge; a shorter one would leave a gap
        // where more digits could have been seen.
        QVERIFY(amount->geometry().right() >= amount->parentWidget()->width());
        QCOMPARE(sheet_.boxes().Take(), kNoBox);
    }

    void aSheetWithoutStakesShowsNothing()
    {
        sheet_.Click("NoWin");
        QCOMPARE(Shown(), QStringList(7, QString()));
        QCOMPARE(sheet_.boxes().Take(), kNoBox);
    }

    // Each case spoils one edit after a good settlement. A blank before a number is accepted, but
    // one after it is not, and a stake of nothing but blanks is faulty, while an empty one just
    // means no bet.
    void faultyInputHidesEverythingAndSaysSo_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("empty fighter name") << "NameBatleMan1" << "";
        QTest::newRow("zero ratio term") << "Kurs2" << "0";
        QTest::newRow("bad stake") << "Stavka5" << "5 ";
        QTest::newRow("blank stake") << "Stavka7" << " ";
        QTest::newRow("negative hex stake") << "Stavka6" << "$FFFFFFFF";
        // clang-format on
    }

    void faultyInputHidesEverythingAndSaysSo()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        Bet(1, "6", 1);
        Bet(2, "12", 2);
        sheet_.Click("Win1");
        // Only row 2 is checked, as a lost bet shows its stake whatever the ratio.
        QCOMPARE(Shown()[1], QString("Потеряно: 12"));

        sheet_.Retype(edit, text);
        sheet_.Click("Win2");
        QCOMPARE(sheet_.boxes().Take(), Plain(kInputError));
        QCOMPARE(Shown(), QStringList(7, QString()));
        // The outcome stays selected although nothing was settled, which is why clicking it again
        // below cannot settle the mended sheet.
        QVERIFY(sheet_.Radio("Win2")->isChecked());
        QCOMPARE(sheet_.Edit("Stavka1")->text(), QString("6"));
        QCOMPARE(sheet_.Edit(edit)->text(), text);

        // Once mended, the sheet settles only when another outcome is selected.
        sheet_.Retype(edit, edit.startsWith("Name") ? "Иванов" : edit.startsWith("Kurs") ? "1" : "");
        sheet_.Click("Win2");
        QCOMPARE(Shown(), QStringList(7, QString()));
        sheet_.Click("NoWin");
        QCOMPARE(Shown().mid(0, 2), (QStringList{"Потеряно: 6", "Потеряно: 12"}));
        QCOMPARE(sheet_.boxes().Take(), kNoBox);
    }

    // What a screen reader is told after the steps: a click on a control, or
    // "Name text" retyping an edit (an empty text for a fighter's name);
    // nothing where the notice is hidden.
    void aScreenReaderIsToldEachSettlement_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("told");
        const QStringList example{"Kurs1 2", "Kurs2 3", "Stavka1 6", "Stavka2 12", "Vib2_2"};
        // clang-format off
        QTest::newRow("won and lost") << example + QStringList{"Win2"} << "Игрок №1: потеряно 6; Игрок №2: выиграно 18.";
        QTest::newRow("the draw") << example + QStringList{"Stavka4 $A", "Vib4_3", "NoWin"} << "Игрок №1: потеряно 6; Игрок №2: потеряно 12; Игрок №4: выиграно 15.";
        QTest::newRow("above MaxWin") << QStringList{"Stavka7 100", "Win1"} << "Игрок №7: выиграно 50 (MAX).";
        QTest::newRow("a stake as typed") << QStringList{"Stavka3  007", "Win2"} << "Игрок №3: потеряно  007.";
        QTest::newRow("no stake") << QStringList{"Win1"} << "Ни у одного игрока нет ставки.";
        QTest::newRow("one field wrong") << QStringList{"Stavka5 5 ", "Win1"} << "Неверно заполнено: Игрок №5: величина ставки.";
        QTest::newRow("every field wrong") << QStringList{"NameBatleMan1 ", "NameBatleMan2 ", "Kurs1 0", "Kurs2 x", "Stavka1 -1", "Stavka7  ", "NoWin"} << "Неверно заполнено: Имя бойца №1; Имя бойца №2; Соотношение ставок: доля бойца №1; Соотношение ставок: доля бойца №2; Игрок №1: величина ставки; Игрок №7: величина ставки.";
        // Once a slot is cleared, what was told is no longer so.
        QTest::newRow("a stake changed") << example + QStringList{"Win2", "Stavka2 13"} << QString();
        QTest::newRow("a choice changed") << example + QStringList{"Win2", "Vib1_3"} << QString();
        QTest::newRow("the ratio changed") << example + QStringList{"Win2", "Kurs1 4"} << QString();
        QTest::newRow("settled again") << example + QStringList{"Win2", "Kurs1 4", "Win1"} << "Игрок №1: выиграно 8; Игрок №2: потеряно 12.";
        // clang-format on
    }

    void aScreenReaderIsToldEachSettlement()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, told);
        for (const QString& step : steps) {
            if (step.contains(' '))
                sheet_.Retype(step.section(' ', 0, 0), step.section(' ', 1));
            else
                sheet_.Click(step);
        }
        sheet_.boxes().Take();
        const auto* notice = sheet_.form()->findChild<sheet::SpokenNotice*>();
        QVERIFY(notice);
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<sheet::SpokenNotice*>(notice))->role(),
            QAccessible::Notification);
        QCOMPARE(notice->isVisibleTo(sheet_.form()) ? notice->accessibleName() : QString(), told);
    }

    void resetWithoutStakeRefuses()
    {
        sheet_.Retype("Gamer5", "Сидоров");
        Choose(5, 2);
        sheet_.Click("Fake5");
        QCOMPARE(sheet_.boxes().Take(), Plain(kNoStake));
        QCOMPARE(sheet_.Edit("Gamer5")->text(), QString("Сидоров"));
        QVERIFY(sheet_.Radio("Vib5_2")->isChecked());
    }

    void resetAnsweredNoChangesNothing()
    {
        Bet(3, "7", 3);
        Bet(1, "5", 1);
        sheet_.Retype("Gamer3", "Петров");
        sheet_.Click("NoWin");
        const QStringList before = Shown();
        // The answer must be scripted before the click, because AskYesNo() takes it while the
        // click is being handled.
        sheet_.boxes().Answer(false);
        sheet_.Click("Fake3");
        QCOMPARE(sheet_.boxes().Take(), kReset);
        QCOMPARE(Shown(), before);
        QCOMPARE(sheet_.Edit("Gamer3")->text(), QString("Петров"));
        QCOMPARE(sheet_.Edit("Stavka3")->text(), QString("7"));
        QVERIFY(sheet_.Radio("Vib3_3")->isChecked());
    }

    void resetAnsweredYesEmptiesTheRow()
    {
        Bet(1, "6", 1);
        Bet(3, "7", 2);
        sheet_.Retype("Gamer3", "Петров");
        sheet_.Click("Win2");
        QCOMPARE(Shown()[2], QString("Выиграно: 7"));
        sheet_.boxes().Answer(true);
        sheet_.Click("Fake3");
        QCOMPARE(sheet_.boxes().Take(), kReset);
        // The reset hides the results of all seven rows, row 1's included, though only row 3 loses
        // its entries; row 1 keeps its stake.
        QCOMPARE(Shown(), QStringList(7, QString()));
        QVERIFY(sheet_.Edit("Gamer3")->text().isEmpty());
        QVERIFY(sheet_.Edit("Stavka3")->text().isEmpty());
        // An emptied row goes back to the first choice, not to none.
        QVERIFY(sheet_.Radio("Vib3_1")->isChecked());
        QVERIFY(!sheet_.Radio("Vib3_2")->isChecked());
        QVERIFY(sheet_.Radio("Win2")->isChecked());
        QCOMPARE(sheet_.Edit("Stavka1")->text(), QString("6"));
    }

    // The reset looks only at whether the edit is empty, so blanks bring the question, although a
    // settlement would reject the same text.
    void aStakeOfBlanksIsAStake()
    {
        sheet_.Retype("Stavka2", "   ");
        sheet_.boxes().Answer(true);
        sheet_.Click("Fake2");
        QCOMPARE(sheet_.boxes().Take(), kReset);
        QVERIFY(sheet_.Edit("Stavka2")->text().isEmpty());
    }
};

// The program's own boxes, answered from a timer.
class RealBoxesTest : public QObject {
    Q_OBJECT

private:
    SheetFixture sheet_;

    // A failed QCOMPARE returns from this helper only, so the calling test goes on to its next
    // check.
    void Check(const sheettest::ModalBoxes::Seen& seen, const QString& title, const QString& text,
        QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
    {
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, icon);
        QCOMPARE(seen.buttons, buttons);
    }

private slots:
    void init() { QVERIFY(sheet_.Open(SheetFixture::Boxes::Real)); }

    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    void plainBoxes_data()
    {
        QTest::addColumn<QString>("emptied"); // an edit emptied first, if any
        QTest::addColumn<QString>("click");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("input error") << "NameBatleMan2" << "Win1" << kInputError;
        QTest::newRow("no stake") << "" << "Fake6" << kNoStake;
        // clang-format on
    }

    void plainBoxes()
    {
        QFETCH(QString, emptied);
        QFETCH(QString, click);
        QFETCH(QString, text);
        if (!emptied.isEmpty())
            sheet_.Retype(emptied, "");
        // Expect() must come before the click: the box runs its own event loop inside it, and the
        // watchdog closes a box nobody expected.
        sheet_.realBoxes().Expect(QMessageBox::Ok);
        sheet_.Click(click);
        QCOMPARE(sheet_.realBoxes().seen().size(), 1);
        Check(sheet_.realBoxes().seen()[0], sheet::ApplicationTitle(), text, QMessageBox::NoIcon, QMessageBox::Ok);
    }

    // A Russian desktop shows the box buttons in Russian.
    void buttonsFollowTheUsersLanguage()
    {
        QTranslator russian;
        // Installed before the click, since the button texts are fetched when the box is built.
        if (!InstallQtTranslations(russian, QLocale(QLocale::Russian, QLocale::Russia)))
            QSKIP("Qt's Russian translations are not installed");
        sheet_.Type("Stavka2", "10");
        sheet_.realBoxes().Expect(QMessageBox::No);
        sheet_.Click("Fake2");
        // Taken out before the checks, which may leave the function early, so that later tests see
        // the usual language.
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(sheet_.realBoxes().seen().size(), 1);
        QStringList buttons = sheet_.realBoxes().seen()[0].buttonTexts;
        // The order of Yes and No differs between platforms and styles, so the texts are compared
        // sorted.
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"Да", "Нет"}));
    }

    void resetQuestionBox_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("No") << int(QMessageBox::No) << false;
    }

    void resetQuestionBox()
    {
        QFETCH(int, answer);
        QFETCH(bool, emptied);
        sheet_.Type("Stavka6", "10");
        sheet_.realBoxes().Expect(static_cast<QMessageBox::StandardButton>(answer));
        sheet_.Click("Fake6");
        QCOMPARE(sheet_.realBoxes().seen().size(), 1);
        Check(sheet_.realBoxes().seen()[0], QString(), kReallyReset, QMessageBox::Question,
            QMessageBox::Yes | QMessageBox::No);
        // The stake is gone only after Yes; after No the "10" must still be there.
        QCOMPARE(sheet_.Edit("Stavka6")->text().isEmpty(), emptied);
    }
};

// Both classes run in this order in one QApplication, and the second runs even if the first has
// failures.
VELMORA_SHEET_TEST_MAIN(SettlementWindowTest, RealBoxesTest)
#include "SettlementWindowTest.moc"
