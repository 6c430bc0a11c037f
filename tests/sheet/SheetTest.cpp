#include "ApplicationTitle.h"
#include "SheetDriver.h"
#include "PlayerRow.h"
#include "SheetFont.h"
#include "TForm1.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <memory>

using driver::Row;

class SheetTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form_;

    template <typename T = QWidget>
    T* Find(const QString& name) const
    {
        return driver::Find<T>(form_.get(), name);
    }

    QLineEdit* Edit(const QString& name) const { return Find<QLineEdit>(name); }
    QRadioButton* Radio(const QString& name) const { return Find<QRadioButton>(name); }
    QLabel* Label(const QString& name) const { return Find<QLabel>(name); }

    sheet::PlayerRow SlotOf(int row) const { return driver::Slot(form_.get(), row); }

    // Puts every slot into a visible look through the slot operations.
    void ShowAllSlots()
    {
        for (int i = 1; i <= 7; ++i) {
            auto slot = SlotOf(i);
            if (i % 2)
                slot.ShowWon(QString::number(i * 10));
            else
                slot.ShowLost(slot.stavka->text());
        }
    }

    QList<int> VisibleSlots() const
    {
        QList<int> visible;
        for (int i = 1; i <= 7; ++i) {
            const auto slot = SlotOf(i);
            if (slot.status->isVisible() || slot.amount->isVisible())
                visible << i;
        }
        return visible;
    }

    void Type(const QString& edit, const QString& text) { driver::Type(Edit(edit), text); }
    void ClickRadio(QRadioButton* button) { driver::Click(button); }

private slots:
    void init()
    {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }

    void cleanup() { form_.reset(); }

    void startsInTheDesignedState()
    {
        QCOMPARE(MaxWin, 50);
        QCOMPARE(form_->windowTitle(), QString("Velmora"));
        QVERIFY(VisibleSlots().isEmpty());
        QVERIFY(!Find("HelpPanel")->isVisible());
        QVERIFY(!Find("AboutPanel")->isVisible());
        QCOMPARE(Edit("NameBatleMan1")->text(), QString("Боец №1"));
        QCOMPARE(Edit("NameBatleMan2")->text(), QString("Боец №2"));
        QCOMPARE(Edit("Kurs1")->text(), QString("1"));
        QCOMPARE(Edit("Kurs2")->text(), QString("1"));
        for (const char* outcome : {"Win1", "Win2", "NoWin"})
            QVERIFY(!Radio(outcome)->isChecked());
        for (int i = 1; i <= 7; ++i) {
            QVERIFY(Radio(Row("Vib%1_1", i))->isChecked());
            QVERIFY(!Radio(Row("Vib%1_2", i))->isChecked());
            QVERIFY(!Radio(Row("Vib%1_3", i))->isChecked());
            QVERIFY(Edit(Row("Gamer%1", i))->text().isEmpty());
            QVERIFY(Edit(Row("Stavka%1", i))->text().isEmpty());
            QVERIFY(SlotOf(i).status->text().isEmpty());
            QVERIFY(SlotOf(i).amount->text().isEmpty());
        }
        QCOMPARE(form_->focusWidget(), Edit("NameBatleMan1"));
    }

    void controlsAreInPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");

        QTest::newRow("pnl1") << "pnl1" << "QFrame" << QRect(8, 8, 809, 153) << "" << 0 << false;
        QTest::newRow("pnl5") << "pnl5" << "QFrame" << QRect(8, 408, 809, 73) << "" << 0 << false;
        QTest::newRow("pnl8") << "pnl8" << "QFrame" << QRect(8, 648, 809, 73) << "" << 0 << false;
        QTest::newRow("NameBatleMan2") << "NameBatleMan2" << "QLineEdit" << QRect(432, 24, 353, 27) << "Боец №2" << 16 << true;
        QTest::newRow("Win1") << "Win1" << "QRadioButton" << QRect(104, 72, 105, 17) << "Победитель" << 13 << true;
        QTest::newRow("NoWin") << "NoWin" << "QRadioButton" << QRect(400, 80, 17, 17) << "" << 13 << true;
        QTest::newRow("Win2") << "Win2" << "QRadioButton" << QRect(584, 72, 105, 17) << "Победитель" << 13 << true;
        QTest::newRow("Kurs1") << "Kurs1" << "QLineEdit" << QRect(328, 120, 41, 26) << "1" << 15 << true;
        QTest::newRow("Gamer3") << "Gamer3" << "QLineEdit" << QRect(104, 8, 257, 24) << "" << 13 << true;
        QTest::newRow("Stavka7") << "Stavka7" << "QLineEdit" << QRect(168, 40, 193, 24) << "" << 13 << true;
        QTest::newRow("Vib1_2") << "Vib1_2" << "QRadioButton" << QRect(608, 8, 97, 17) << "Боец №2" << 15 << true;
        QTest::newRow("Vib2_2") << "Vib2_2" << "QRadioButton" << QRect(608, 8, 105, 17) << "Боец №2" << 15 << true;
        QTest::newRow("Vib3_2") << "Vib3_2" << "QRadioButton" << QRect(608, 8, 105, 17) << "Боец №2" << 15 << true;
        QTest::newRow("Vib4_2") << "Vib4_2" << "QRadioButton" << QRect(608, 8, 97, 17) << "Боец №2" << 15 << true;
        QTest::newRow("Vib6_3") << "Vib6_3" << "QRadioButton" << QRect(712, 8, 73, 17) << "Ничья" << 15 << true;
        QTest::newRow("Fake4") << "Fake4" << "QPushButton" << QRect(696, 40, 107, 25) << "Сбросить ставку" << 12 << false;
        QTest::newRow("ForClose") << "ForClose" << "QPushButton" << QRect(824, 168, 65, 553) << "Х" << 48 << true;
        QTest::newRow("About") << "About" << "QPushButton" << QRect(824, 8, 65, 73) << "About..." << 12 << true;
        QTest::newRow("HelpInf") << "HelpInf" << "QPushButton" << QRect(824, 88, 65, 73) << "?" << 48 << true;
        QTest::newRow("HelpPanel") << "HelpPanel" << "QFrame" << QRect(8, 8, 881, 713) << "" << 0 << false;
        QTest::newRow("AboutPanel") << "AboutPanel" << "QFrame" << QRect(8, 8, 881, 713) << "" << 0 << false;
        QTest::newRow("CloseHelpPanel") << "CloseHelpPanel" << "QPushButton" << QRect(776, 664, 99, 41) << "Вернуться" << 16 << true;
        QTest::newRow("CloseAboutPanel") << "CloseAboutPanel" << "QPushButton" << QRect(776, 664, 99, 41) << "Вернуться" << 16 << true;
    }

    void controlsAreInPlace()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QWidget* widget = Find(name);
        QCOMPARE(widget->metaObject()->className(), kind);
        QCOMPARE(widget->geometry(), geometry);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            QCOMPARE(edit->text(), text);
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QCOMPARE(button->text(), text);
        if (auto* panel = qobject_cast<QFrame*>(widget); panel && kind == "QFrame") {
            QCOMPARE(panel->frameShape(), QFrame::Panel);
            QCOMPARE(panel->frameShadow(), QFrame::Raised);
        }
        if (pixelSize) {
            QCOMPARE(widget->font().pixelSize(), pixelSize);
            QCOMPARE(widget->font().bold(), bold);
            QCOMPARE(QFontInfo(widget->font()).bold(), bold);
        }
    }

    void labelsHaveTheirTextsAndPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("text");
        QTest::newRow("lbl7") << "lbl7" << QPoint(16, 0) << "Боец №1";
        QTest::newRow("lbl1") << "lbl1" << QPoint(392, 32) << "VS";
        QTest::newRow("lbl3") << "lbl3" << QPoint(384, 64) << "Ничья";
        QTest::newRow("lbl17") << "lbl17" << QPoint(304, 96) << "Соотношение ставок:";
        QTest::newRow("lbl18") << "lbl18" << QPoint(400, 120) << ":";
        QTest::newRow("lbl4") << "lbl4" << QPoint(16, 8) << "Игрок №1:";
        QTest::newRow("lbl31") << "lbl31" << QPoint(16, 8) << "Игрок №7:";
        QTest::newRow("lbl21") << "lbl21" << QPoint(16, 40) << "Величина ставки:";
        QTest::newRow("lbl14") << "lbl14" << QPoint(416, 8) << "Ставка на:";
        QTest::newRow("lbl34") << "lbl34" << QPoint(416, 40) << "";
        QTest::newRow("SummaItog7") << "SummaItog7" << QPoint(512, 40) << "";
    }

    void labelsHaveTheirTextsAndPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, text);
        QLabel* label = Label(name);
        QCOMPARE(label->pos(), place);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat() == Qt::RichText, false);
    }

    void rowLabelsBelongToTheirPanels()
    {
        const char* labels[7][4] = {{"lbl4", "lbl2", "lbl6", "lbl5"},     {"lbl9", "lbl11", "lbl10", "lbl12"},
                                    {"lbl13", "lbl15", "lbl14", "lbl16"}, {"lbl19", "lbl21", "lbl20", "lbl22"},
                                    {"lbl23", "lbl25", "lbl24", "lbl26"}, {"lbl27", "lbl29", "lbl28", "lbl30"},
                                    {"lbl31", "lbl33", "lbl32", "lbl34"}};
        for (int i = 0; i < 7; ++i) {
            QWidget* panel = Find(Row("pnl%1", i + 2));
            for (const char* label : labels[i])
                QCOMPARE(Label(label)->parentWidget(), panel);
            for (const char* control : {"Gamer%1", "Stavka%1", "Vib%1_1", "Vib%1_2", "Vib%1_3", "SummaItog%1", "Fake%1"})
                QCOMPARE(Find(Row(control, i + 1))->parentWidget(), panel);
        }
    }

    void colours()
    {
        QCOMPARE(Label("lbl1")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        auto slot = SlotOf(2);
        slot.ShowWon("18");
        QCOMPARE(slot.amount->palette().color(slot.amount->foregroundRole()), QColor(0, 0, 255));
        slot.ShowLost(slot.stavka->text());
        QCOMPARE(slot.amount->palette().color(slot.amount->foregroundRole()), QColor(255, 0, 0));
        QCOMPARE(slot.amount->font().pixelSize(), 15);
        QVERIFY(slot.amount->font().bold());
    }

    void slotLooks()
    {
        Type("Stavka3", " 007");
        auto slot = SlotOf(3);
        slot.ShowLost(slot.stavka->text());
        QVERIFY(slot.status->isVisible() && slot.amount->isVisible());
        QCOMPARE(slot.status->text(), QString("Потеряно:"));
        QCOMPARE(slot.amount->text(), QString(" 007"));
        slot.ShowWon("50 (MAX)");
        QCOMPARE(slot.status->text(), QString("Выиграно:"));
        QCOMPARE(slot.amount->text(), QString("50 (MAX)"));
        QVERIFY(slot.amount->width() >= slot.amount->fontMetrics().horizontalAdvance("50 (MAX)"));
        slot.ClearSlot();
        QVERIFY(slot.status->isHidden() && slot.amount->isHidden());
        QVERIFY(slot.status->text().isEmpty() && slot.amount->text().isEmpty());
    }

    void editingAStakeHidesOnlyItsRow()
    {
        ShowAllSlots();
        Type("Stavka4", "5");
        QCOMPARE(VisibleSlots(), (QList<int>{1, 2, 3, 5, 6, 7}));
        ShowAllSlots();
        QTest::keyClick(Edit("Stavka4"), Qt::Key_Backspace);
        QCOMPARE(VisibleSlots(), (QList<int>{1, 2, 3, 5, 6, 7}));
    }

    void programSettingAStakeHidesItsRow()
    {
        ShowAllSlots();
        Edit("Stavka6")->setText("9");
        QCOMPARE(VisibleSlots(), (QList<int>{1, 2, 3, 4, 5, 7}));
    }

    void editingARatioTermHidesEveryRow_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("Kurs1") << "Kurs1";
        QTest::newRow("Kurs2") << "Kurs2";
    }

    void editingARatioTermHidesEveryRow()
    {
        QFETCH(QString, edit);
        ShowAllSlots();
        Type(edit, "2");
        QVERIFY(VisibleSlots().isEmpty());
    }

    void renamingKeepsEveryResult_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::newRow("NameBatleMan1") << "NameBatleMan1";
        QTest::newRow("NameBatleMan2") << "NameBatleMan2";
        QTest::newRow("Gamer5") << "Gamer5";
    }

    void renamingKeepsEveryResult()
    {
        QFETCH(QString, edit);
        ShowAllSlots();
        Type(edit, "Иванов");
        QTest::keyClick(Edit(edit), Qt::Key_Backspace);
        QCOMPARE(VisibleSlots(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    }

    void selectingAnotherChoiceHidesOnlyItsRow()
    {
        ShowAllSlots();
        ClickRadio(Radio("Vib2_3"));
        QVERIFY(Radio("Vib2_3")->isChecked());
        QCOMPARE(VisibleSlots(), (QList<int>{1, 3, 4, 5, 6, 7}));
    }

    void clickingTheSelectedChoiceChangesNothing()
    {
        ShowAllSlots();
        ClickRadio(Radio("Vib2_1"));
        QVERIFY(Radio("Vib2_1")->isChecked());
        QCOMPARE(VisibleSlots(), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
    }

    void aChoiceLeavesOtherRowsAlone()
    {
        ClickRadio(Radio("Vib3_2"));
        QVERIFY(Radio("Vib3_2")->isChecked());
        QVERIFY(!Radio("Vib3_1")->isChecked());
        QVERIFY(!Radio("Vib3_3")->isChecked());
        for (int i : {1, 2, 4, 5, 6, 7})
            QVERIFY(Radio(Row("Vib%1_1", i))->isChecked());
        for (const char* outcome : {"Win1", "Win2", "NoWin"})
            QVERIFY(!Radio(outcome)->isChecked());
    }

    void choiceCaptionsIgnoreTheFighterNames()
    {
        Edit("NameBatleMan1")->clear();
        Type("NameBatleMan1", "Иванов");
        Edit("NameBatleMan2")->clear();
        Type("NameBatleMan2", "Петров");
        for (int i = 1; i <= 7; ++i) {
            QCOMPARE(Radio(Row("Vib%1_1", i))->text(), QString("Боец №1"));
            QCOMPARE(Radio(Row("Vib%1_2", i))->text(), QString("Боец №2"));
        }
        QCOMPARE(Label("lbl7")->text(), QString("Боец №1"));
    }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QStringList>("expected");
        QStringList rows;
        for (int i = 1; i <= 7; ++i)
            rows << Row("Gamer%1", i) << Row("Stavka%1", i) << Row("Vib%1_1", i) << Row("Fake%1", i);
        const QStringList fight = {"NameBatleMan1", "NameBatleMan2", "Kurs1", "Kurs2"};
        const QStringList right = {"ForClose", "About", "HelpInf", "NameBatleMan1"};
        QTest::newRow("no outcome selected") << QString() << fight + rows + right;
        QTest::newRow("Win2 selected") << "Win2" << fight + QStringList{"Win2"} + rows + right;
    }

    void tabOrder()
    {
        QFETCH(QString, outcome);
        QFETCH(QStringList, expected);
        if (!outcome.isEmpty())
            Radio(outcome)->setChecked(true);
        Edit("NameBatleMan1")->setFocus();
        QStringList visited = {QApplication::focusWidget()->objectName()};
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void tabReachesTheNewlySelectedChoice()
    {
        ClickRadio(Radio("Vib4_3"));
        Edit("Stavka4")->setFocus();
        QTest::keyClick(Edit("Stavka4"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Radio("Vib4_3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Find("Fake4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), Edit("Stavka4"));
    }

    void closeButtonEndsTheProgram()
    {
        Type("Stavka1", "10");
        // The application's own loop must end by itself once the click closes the window.
        QTimer::singleShot(0, form_.get(), [this] { QTest::mouseClick(Find<QPushButton>("ForClose"), Qt::LeftButton); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        watchdog.start(10000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!form_->isVisible());
    }

    void windowGeometryAndScrolling()
    {
        QCOMPARE(form_->frameGeometry(), QRect(218, 146, 916, 773));
        auto* scroll = form_->findChild<QScrollArea*>();
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        form_->resize(600, 300);
        QApplication::processEvents();
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY(scroll->horizontalScrollBar()->isVisible());
        QCOMPARE(Find("pnl1")->geometry(), QRect(8, 8, 809, 153));
        form_->resize(1200, 900);
        QApplication::processEvents();
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QCOMPARE(Find("ForClose")->geometry(), QRect(824, 168, 65, 553));
    }

    // Also run with QT_SCALE_FACTOR=2: the window is drawn at the screen's
    // own resolution, not scaled up from a smaller picture.
    void rendersAtTheScreenScale()
    {
        const QPixmap shot = form_->grab();
        QCOMPARE(shot.devicePixelRatio(), form_->devicePixelRatioF());
        QCOMPARE(shot.size(), form_->size() * form_->devicePixelRatioF());
    }

    void editsAndRadiosHaveAccessibleNames()
    {
        for (QWidget* widget : form_->findChildren<QWidget*>()) {
            if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QRadioButton*>(widget))
                continue;
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
        }
        QCOMPARE(Find("Stavka3")->accessibleName(), QString("Игрок №3: величина ставки"));
    }

    // Every text must fit its control in the font the sheet uses, and in
    // each fallback that is installed here.
    void textsFitTheirControls_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("sheet font") << sheet::SheetFontFamily();
        for (const QString& family : sheet::FallbackFamilies()) {
            if (QFontDatabase::hasFamily(family))
                QTest::newRow(qPrintable(family)) << family;
        }
    }

    void textsFitTheirControls()
    {
        QFETCH(QString, family);
        for (QWidget* widget : Find("client")->findChildren<QWidget*>()) {
            QFont font = widget->font();
            font.setFamily(family);
            const QFontMetrics metrics(font);
            const QRect box = widget->geometry();
            if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
                int indicator = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio);
                if (!radio->text().isEmpty())
                    indicator += radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
                QVERIFY2(indicator + metrics.horizontalAdvance(radio->text()) <= box.width(), qPrintable(radio->objectName()));
            } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QVERIFY2(metrics.horizontalAdvance(button->text()) + 4 <= box.width(), qPrintable(button->objectName()));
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
        if (!QFontDatabase::hasFamily("DejaVu Sans Condensed"))
            QSKIP("no DejaVu Sans Condensed on this machine");
        QCOMPARE(sheet::SheetFontFamily(), QString("DejaVu Sans Condensed"));
        QCOMPARE(QFontInfo(Edit("Kurs1")->font()).family(), QString("DejaVu Sans Condensed"));
    }

    void applicationTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "/usr/bin/velmora" << "velmora";
        QTest::newRow("upper case") << "/opt/VELMORA" << "Velmora";
        QTest::newRow("first point on") << "C:/Program Files/Project1.v2.exe" << "Project1";
        QTest::newRow("mixed case") << "./vElMoRa.bin" << "velmora";
        QTest::newRow("Cyrillic") << "/opt/ТОТАЛИЗАТОР" << "Тотализатор";
        QTest::newRow("leading point") << "/tmp/.hidden" << "";
    }

    void applicationTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(sheet::TitleFromExecutable(path), title);
    }
};

QTEST_MAIN(SheetTest)
#include "SheetTest.moc"
