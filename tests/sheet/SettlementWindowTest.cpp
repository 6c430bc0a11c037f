#include "ApplicationTitle.h"
#include "MessageBoxes.h"
#include "ModalBoxes.h"
#include "PlayerRow.h"
#include "QtTranslations.h"
#include "SheetDriver.h"
#include "TForm1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTranslator>

#include <memory>

using driver::Row;

namespace {

// Stands in for the boxes: records what was shown and answers questions from a script.
class ScriptedBoxes final : public sheet::MessageBoxes {
public:
    QStringList informed;
    QStringList titles;
    QStringList asked;
    QList<bool> answers;

    void Inform(const QString& title, const QString& text) override
    {
        titles << title;
        informed << text;
    }
    bool AskYesNo(const QString& text) override
    {
        asked << text;
        return !answers.isEmpty() && answers.takeFirst();
    }
};

const QString kInputError = "Допущена ошибка при вводе информации!";
const QString kNoStake = "Ставка не назначена!";
const QString kReallyReset = "Вы уверены что хотите сбросить данную ставку?";

} // namespace

class SettlementWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScriptedBoxes> boxes_;
    std::unique_ptr<TForm1> form_;

    template <typename T = QWidget>
    T* Find(const QString& name) const
    {
        return driver::Find<T>(form_.get(), name);
    }
    QLineEdit* Edit(const QString& name) const { return Find<QLineEdit>(name); }
    QRadioButton* Radio(const QString& name) const { return Find<QRadioButton>(name); }
    sheet::PlayerRow Slot(int row) const { return driver::Slot(form_.get(), row); }

    void Set(const QString& edit, const QString& text) { driver::Retype(Edit(edit), text); }
    void Choose(int row, int choice) { driver::Click(Radio(QStringLiteral("Vib%1_%2").arg(row).arg(choice))); }
    void Select(const QString& outcome) { driver::Click(Radio(outcome)); }
    void Bet(int row, const QString& stake, int choice)
    {
        Set(Row("Stavka%1", row), stake);
        Choose(row, choice);
    }

    QStringList Shown() const
    {
        QStringList shown;
        for (int i = 1; i <= 7; ++i) {
            const auto slot = Slot(i);
            if (slot.amount->isVisible())
                shown << slot.status->text() + " " + slot.amount->text();
            else
                shown << QString();
        }
        return shown;
    }

    QColor AmountColour(int row) const
    {
        const QLabel* amount = Slot(row).amount;
        return amount->palette().color(amount->foregroundRole());
    }

    void ClickButton(const QString& name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }

private slots:
    void init()
    {
        boxes_ = std::make_unique<ScriptedBoxes>();
        form_ = std::make_unique<TForm1>(boxes_.get());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup()
    {
        form_.reset();
        boxes_.reset();
    }

    void settlesTheRoadOfOneSettlement()
    {
        Set("Kurs1", "2");
        Set("Kurs2", "3");
        Bet(1, "6", 1);
        Bet(2, "12", 2);
        Select("Win2");
        QCOMPARE(Shown(), (QStringList{"Потеряно: 6", "Выиграно: 18", "", "", "", "", ""}));
        QCOMPARE(AmountColour(1), QColor(255, 0, 0));
        QCOMPARE(AmountColour(2), QColor(0, 0, 255));
        QVERIFY(boxes_->informed.isEmpty());

        // Clicking the selected outcome again does nothing; another one settles again.
        Slot(2).ClearSlot();
        Select("Win2");
        QCOMPARE(Shown()[1], QString());
        Select("Win1");
        QCOMPARE(Shown().mid(0, 2), (QStringList{"Выиграно: 4", "Потеряно: 12"}));
        Select("Win2");
        QCOMPARE(Shown().mid(0, 2), (QStringList{"Потеряно: 6", "Выиграно: 18"}));
    }

    void settlesByTheOutcomeRule_data()
    {
        QTest::addColumn<QString>("kurs1");
        QTest::addColumn<QString>("kurs2");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("stake");
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("colour");
        const QColor blue(0, 0, 255), red(255, 0, 0);
        QTest::newRow("fifty is shown") << "1" << "1" << "Win1" << "50" << 1 << "Выиграно: 50" << blue;
        QTest::newRow("fifty-one is capped") << "1" << "1" << "Win1" << "51" << 1 << "Выиграно: 50 (MAX)" << blue;
        QTest::newRow("hundred is capped") << "1" << "1" << "Win2" << "100" << 2 << "Выиграно: 50 (MAX)" << blue;
        QTest::newRow("zero in blue") << "3" << "1" << "Win2" << "1" << 2 << "Выиграно: 0" << blue;
        QTest::newRow("1:41 pays 0") << "1" << "41" << "Win1" << "41" << 1 << "Выиграно: 0" << blue;
        QTest::newRow("1:49 pays 1") << "1" << "49" << "Win1" << "49" << 1 << "Выиграно: 1" << blue;
        QTest::newRow("13:11 pays 12") << "13" << "11" << "Win1" << "11" << 1 << "Выиграно: 12" << blue;
        QTest::newRow("13:11 draw pays 12") << "13" << "11" << "NoWin" << "11" << 3 << "Выиграно: 12" << blue;
        QTest::newRow("draw larger over smaller") << "2" << "3" << "NoWin" << "10" << 3 << "Выиграно: 15" << blue;
        QTest::newRow("draw equal terms") << "5" << "5" << "NoWin" << "7" << 3 << "Выиграно: 7" << blue;
        QTest::newRow("draw loses a fighter bet") << "2" << "3" << "NoWin" << "10" << 2 << "Потеряно: 10" << red;
        QTest::newRow("draw bet loses a win") << "2" << "3" << "Win1" << "10" << 3 << "Потеряно: 10" << red;
        QTest::newRow("lost as typed") << "1" << "1" << "Win2" << " 007" << 1 << "Потеряно:  007" << red;
        QTest::newRow("hexadecimal stake") << "2" << "1" << "Win1" << "$A" << 1 << "Выиграно: 20" << blue;
        QTest::newRow("hexadecimal ratio") << "x10" << "0X8" << "Win1" << "5" << 1 << "Выиграно: 10" << blue;
        QTest::newRow("negated hex stake") << "1" << "1" << "Win1" << "-$FFFFFFFF" << 1 << "Выиграно: 1" << blue;
        QTest::newRow("negated hex lost as typed") << "1" << "1" << "Win1" << "-$FFFFFFFF" << 2
                                                   << "Потеряно: -$FFFFFFFF" << red;
        QTest::newRow("beyond 32 bits") << "2147483647" << "1" << "Win1" << "2147483647" << 1
                                        << "Выиграно: 50 (MAX)" << blue;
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
        Set("Kurs1", kurs1);
        Set("Kurs2", kurs2);
        Bet(4, stake, choice);
        Select(outcome);
        QCOMPARE(Shown(), (QStringList{"", "", "", shown, "", "", ""}));
        QCOMPARE(AmountColour(4), colour);
        QCOMPARE(Slot(4).amount->font().pixelSize(), 15);
        QVERIFY(boxes_->informed.isEmpty());
    }

    void aSheetWithoutStakesShowsNothing()
    {
        Select("NoWin");
        QCOMPARE(Shown(), QStringList(7, QString()));
        QVERIFY(boxes_->informed.isEmpty());
    }

    void faultyInputHidesEverythingAndSaysSo_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty fighter name") << "NameBatleMan1" << "";
        QTest::newRow("zero ratio term") << "Kurs2" << "0";
        QTest::newRow("bad stake") << "Stavka5" << "5 ";
        QTest::newRow("blank stake") << "Stavka7" << " ";
        QTest::newRow("negative hex stake") << "Stavka6" << "$FFFFFFFF";
    }

    void faultyInputHidesEverythingAndSaysSo()
    {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        Bet(1, "6", 1);
        Bet(2, "12", 2);
        Select("Win1");
        QCOMPARE(Shown()[1], QString("Потеряно: 12"));

        Set(edit, text);
        Select("Win2");
        QCOMPARE(boxes_->informed, QStringList{kInputError});
        QCOMPARE(boxes_->titles, QStringList{sheet::ApplicationTitle()});
        QCOMPARE(Shown(), QStringList(7, QString()));
        QVERIFY(Radio("Win2")->isChecked());
        QCOMPARE(Edit("Stavka1")->text(), QString("6"));
        QCOMPARE(Edit(edit)->text(), text);

        // Once mended, the sheet settles only when another outcome is selected.
        Set(edit, edit.startsWith("Name") ? "Иванов" : edit.startsWith("Kurs") ? "1" : "");
        Select("Win2");
        QCOMPARE(Shown(), QStringList(7, QString()));
        Select("NoWin");
        QCOMPARE(Shown().mid(0, 2), (QStringList{"Потеряно: 6", "Потеряно: 12"}));
        QCOMPARE(boxes_->informed.size(), 1);
    }

    void resetWithoutStakeRefuses()
    {
        Set("Gamer5", "Сидоров");
        Choose(5, 2);
        ClickButton("Fake5");
        QCOMPARE(boxes_->informed, QStringList{kNoStake});
        QCOMPARE(boxes_->titles, QStringList{sheet::ApplicationTitle()});
        QVERIFY(boxes_->asked.isEmpty());
        QCOMPARE(Edit("Gamer5")->text(), QString("Сидоров"));
        QVERIFY(Radio("Vib5_2")->isChecked());
    }

    void resetAnsweredNoChangesNothing()
    {
        Bet(3, "7", 3);
        Bet(1, "5", 1);
        Set("Gamer3", "Петров");
        Select("NoWin");
        const QStringList before = Shown();
        boxes_->answers = {false};
        ClickButton("Fake3");
        QCOMPARE(boxes_->asked, QStringList{kReallyReset});
        QCOMPARE(Shown(), before);
        QCOMPARE(Edit("Gamer3")->text(), QString("Петров"));
        QCOMPARE(Edit("Stavka3")->text(), QString("7"));
        QVERIFY(Radio("Vib3_3")->isChecked());
    }

    void resetAnsweredYesEmptiesTheRow()
    {
        Bet(1, "6", 1);
        Bet(3, "7", 2);
        Set("Gamer3", "Петров");
        Select("Win2");
        QCOMPARE(Shown()[2], QString("Выиграно: 7"));
        boxes_->answers = {true};
        ClickButton("Fake3");
        QCOMPARE(boxes_->asked, QStringList{kReallyReset});
        QCOMPARE(Shown(), QStringList(7, QString()));
        QVERIFY(Edit("Gamer3")->text().isEmpty());
        QVERIFY(Edit("Stavka3")->text().isEmpty());
        QVERIFY(Radio("Vib3_1")->isChecked());
        QVERIFY(!Radio("Vib3_2")->isChecked());
        QVERIFY(Radio("Win2")->isChecked());
        QCOMPARE(Edit("Stavka1")->text(), QString("6"));
    }

    void aStakeOfBlanksIsAStake()
    {
        Set("Stavka2", "   ");
        boxes_->answers = {true};
        ClickButton("Fake2");
        QCOMPARE(boxes_->asked, QStringList{kReallyReset});
        QVERIFY(boxes_->informed.isEmpty());
        QVERIFY(Edit("Stavka2")->text().isEmpty());
    }
};

// The program's own boxes, answered from a timer.
class RealBoxesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ModalBoxes> boxes_;

    void Check(const ModalBoxes::Seen& seen, const QString& title, const QString& text, QMessageBox::Icon icon,
               QMessageBox::StandardButtons buttons)
    {
        QCOMPARE(seen.title, title);
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, icon);
        QCOMPARE(seen.buttons, buttons);
    }

private slots:
    void init()
    {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        boxes_ = std::make_unique<ModalBoxes>();
    }

    void cleanup()
    {
        QCOMPARE(boxes_->unexpected(), 0);
        QVERIFY(boxes_->allAnswered());
        boxes_.reset();
        form_.reset();
    }

    void inputErrorBox()
    {
        driver::Retype(driver::Find<QLineEdit>(form_.get(), "NameBatleMan2"), "");
        boxes_->Expect(QMessageBox::Ok);
        driver::Click(driver::Find<QRadioButton>(form_.get(), "Win1"));
        QCOMPARE(boxes_->seen().size(), 1);
        Check(boxes_->seen()[0], sheet::ApplicationTitle(), kInputError, QMessageBox::NoIcon, QMessageBox::Ok);
    }

    void noStakeBox()
    {
        boxes_->Expect(QMessageBox::Ok);
        QTest::mouseClick(driver::Find<QPushButton>(form_.get(), "Fake6"), Qt::LeftButton);
        QCOMPARE(boxes_->seen().size(), 1);
        Check(boxes_->seen()[0], sheet::ApplicationTitle(), kNoStake, QMessageBox::NoIcon, QMessageBox::Ok);
    }

    // A Russian desktop shows the box buttons in Russian.
    void buttonsFollowTheUsersLanguage()
    {
        QTranslator russian;
        if (!sheet::InstallQtTranslations(russian, QLocale(QLocale::Russian, QLocale::Russia)))
            QSKIP("Qt's Russian translations are not installed");
        auto* stake = driver::Find<QLineEdit>(form_.get(), "Stavka2");
        driver::Type(stake, "10");
        boxes_->Expect(QMessageBox::No);
        QTest::mouseClick(driver::Find<QPushButton>(form_.get(), "Fake2"), Qt::LeftButton);
        QCoreApplication::removeTranslator(&russian);
        QCOMPARE(boxes_->seen().size(), 1);
        QStringList buttons = boxes_->seen()[0].buttonTexts;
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
        auto* stake = driver::Find<QLineEdit>(form_.get(), "Stavka6");
        driver::Type(stake, "10");
        boxes_->Expect(static_cast<QMessageBox::StandardButton>(answer));
        QTest::mouseClick(driver::Find<QPushButton>(form_.get(), "Fake6"), Qt::LeftButton);
        QCOMPARE(boxes_->seen().size(), 1);
        Check(boxes_->seen()[0], QString(), kReallyReset, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(stake->text().isEmpty(), emptied);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SettlementWindowTest settlement;
    RealBoxesTest realBoxes;
    return QTest::qExec(&settlement, argc, argv) | QTest::qExec(&realBoxes, argc, argv);
}

#include "SettlementWindowTest.moc"
