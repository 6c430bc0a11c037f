// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "ApplicationTitle.h"
#include "SheetFixture.h"
#include "SheetPicture.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <csignal>

using sheettest::RowName;
using sheettest::SheetFixture;
using sheettest::ShownBox;

namespace {

const QKeySequence kCopy(Qt::CTRL | Qt::SHIFT | Qt::Key_C);
const QKeySequence kSave(Qt::CTRL | Qt::Key_S);
const QString kNotSaved = "Снимок листа не сохранён:";

// Table lines written with " | " between the cells, as the tab-separated text.
QString Tsv(const QStringList& lines)
{
    return lines.join(u'\n').replace(" | ", "\t");
}

// Every menu that opens while it lives: its items ("text keys") and how a
// screen reader reads them ("name [keys]"); each is closed once read.
class Menus final : public QObject {
public:
    QStringList items;
    QStringList spoken;

    Menus()
    {
        connect(&timer_, &QTimer::timeout, this, &Menus::Poll);
        timer_.start(10);
    }

private:
    void Poll()
    {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                items << action->text() + (action->shortcut().isEmpty() ? "" : " " + action->shortcut().toString());
        }
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; reader && i < reader->childCount(); ++i) {
            QAccessibleInterface* item = reader->child(i);
            if (!item->text(QAccessible::Name).isEmpty())
                spoken << item->text(QAccessible::Name) + " [" + item->text(QAccessible::Accelerator) + "]";
        }
        menu->close();
    }

    QTimer timer_;
};

const QStringList kSheetMenu = {"Копировать итоги Ctrl+Shift+C", "Сохранить снимок листа… Ctrl+S"};

} // namespace

class SettlementExportTest : public QObject {
    Q_OBJECT

private:
    SheetFixture sheet_;
    QTemporaryDir folder_;

    // "FIELD=TEXT" retypes a field, "click NAME" clicks a button.
    void Do(const QStringList& steps)
    {
        for (const QString& step : steps) {
            if (step.startsWith("click "))
                sheet_.Click(step.section(' ', 1));
            else
                sheet_.Retype(step.section('=', 0, 0), step.section('=', 1));
        }
    }

    void Key(const QKeySequence& keys) const
    {
        QTest::keyClick(sheet_.form()->windowHandle(), keys[0].key(), keys[0].keyboardModifiers());
    }

    QString Copied() const
    {
        QGuiApplication::clipboard()->clear();
        Key(kCopy);
        return QGuiApplication::clipboard()->text();
    }

    // What every result slot shows, so that a test can see it unchanged.
    QStringList Slots() const
    {
        QStringList shown;
        for (int row = 1; row <= 7; ++row) {
            const auto slot = sheet_.Row(row);
            shown << (slot.status->isVisible() ? slot.status->text() + " " + slot.amount->text() : QString());
        }
        return shown;
    }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }
    void init() { QVERIFY(sheet_.Open()); }
    void cleanup() { QCOMPARE(sheet_.Close(), QString()); }

    void theTableHoldsWhatTheSheetShows_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("inputError");
        QTest::addColumn<QStringList>("lines");
        // clang-format off
        QTest::newRow("hex stakes, the cap, lost as typed")
            << QStringList{"NameBatleMan1=Громов", "NameBatleMan2=Соколов", "Kurs1=2", "Kurs2=3",
                   "Gamer1=Анна", "Stavka1=6",
                   "Gamer2=Борис", "Stavka2=$C", "click Vib2_2",
                   "Gamer3=Вера", "Stavka3=100", "click Vib3_2",
                   "Stavka4=0x1F",
                   "Stavka5= 007", "click Vib5_2",
                   "Stavka6=-$FFFFFFFF", "click Vib6_2", "click Win2"}
            << false
            << QStringList{"Громов | Соколов | Соотношение ставок: 2 : 3 | Победитель: Соколов",
                   "1 | Анна | 6 | Громов | Потеряно: | 6",
                   "2 | Борис | $C | Соколов | Выиграно: | 18",
                   "3 | Вера | 100 | Соколов | Выиграно: | 50 (MAX)",
                   "4 |  | 0x1F | Громов | Потеряно: | 0x1F",
                   "5 |  |  007 | Соколов | Выиграно: | 10",
                   "6 |  | -$FFFFFFFF | Соколов | Выиграно: | 1"};
        QTest::newRow("a draw")
            << QStringList{"Kurs1=$2", "Kurs2=3", "Stavka1=10", "click Vib1_3", "Stavka3=4", "click NoWin"}
            << false
            << QStringList{"Боец №1 | Боец №2 | Соотношение ставок: $2 : 3 | Ничья",
                   "1 |  | 10 | Ничья | Выиграно: | 15",
                   "3 |  | 4 | Боец №1 | Потеряно: | 4"};
        QTest::newRow("an input error shows no result")
            << QStringList{"Stavka1=5", "Stavka2=5 ", "click Vib2_2", "click Win1"}
            << true
            << QStringList{"Боец №1 | Боец №2 | Соотношение ставок: 1 : 1", "1 |  | 5 | Боец №1", "2 |  | 5  | Боец №2"};
        QTest::newRow("not settled")
            << QStringList{"Gamer2=Без ставки", "Stavka3=7", "click Vib3_2"}
            << false
            << QStringList{"Боец №1 | Боец №2 | Соотношение ставок: 1 : 1", "3 |  | 7 | Боец №2"};
        QTest::newRow("rows still shown after another row and a name changed")
            << QStringList{"Stavka1=5", "Stavka2=6", "click Vib2_2", "click Win1", "Stavka2=1O", "NameBatleMan2="}
            << false
            << QStringList{"Боец №1 |  | Соотношение ставок: 1 : 1 | Победитель: Боец №1",
                   "1 |  | 5 | Боец №1 | Выиграно: | 5",
                   "2 |  | 1O | Боец №2"};
        QTest::newRow("a new ratio hides every result, the outcome stays selected")
            << QStringList{"Stavka1=5", "click Win1", "Kurs1=2"}
            << false
            << QStringList{"Боец №1 | Боец №2 | Соотношение ставок: 2 : 1", "1 |  | 5 | Боец №1"};
        // clang-format on
    }

    void theTableHoldsWhatTheSheetShows()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, inputError);
        QFETCH(QStringList, lines);
        Do(steps);
        QCOMPARE(sheet_.boxes().Take().size(), inputError ? 1 : 0);
        const QStringList shown = Slots();
        const QString copied = Copied();
        QCOMPARE(copied, Tsv(lines));
        // Every result cell pair is the slot's own two texts.
        for (const QString& line : copied.split(u'\n').mid(1)) {
            const QStringList cells = line.split(u'\t');
            const auto slot = sheet_.Row(cells[0].toInt());
            QCOMPARE(cells.size() == 6, slot.status->isVisible());
            if (cells.size() == 6)
                QCOMPARE(cells.mid(4), (QStringList{slot.status->text(), slot.amount->text()}));
        }
        QCOMPARE(Slots(), shown);
    }

    // A spreadsheet takes the HTML table, a messenger the text; the names are
    // the operator's and may hold anything.
    void theClipboardHoldsTextAndAnHtmlTable()
    {
        // A tab or a line break cannot be typed into a field, but can be pasted.
        Do({"NameBatleMan1=<b>Tom & \"Jerry\"</b>", "Stavka1=5", "click Win1"});
        sheet_.Edit("NameBatleMan2")->setText("a\tb");
        sheet_.Edit("Gamer1")->setText("x\ny");
        Key(kCopy);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QVERIFY(data->hasText());
        QVERIFY(data->hasHtml());
        const QStringList text = data->text().split(u'\n');
        QCOMPARE(text.size(), 2);
        QCOMPARE(text[0].split(u'\t').size(), 4);
        QCOMPARE(text[0].split(u'\t')[1], "a b");
        QCOMPARE(text[1].split(u'\t').mid(0, 2), (QStringList{"1", "x y"}));
        QCOMPARE(text[1].split(u'\t').size(), 6);
        const QString html = data->html();
        QVERIFY2(html.contains("<td>&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;</td>"), qPrintable(html));
        QVERIFY(!html.contains("<b>"));
        QCOMPARE(html.count("<tr>"), 2);
        QCOMPARE(html.count("<td>"), 10);
        QVERIFY(html.contains("charset=\"utf-8\""));
    }

    // Copy and save are the window's keys, wherever the focus is.
    void theKeysWorkFromEveryKindOfControl_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("a name field") << "Gamer1";
        QTest::newRow("a stake field") << "Stavka1";
        QTest::newRow("an outcome button") << "Win1";
        QTest::newRow("a reset button") << "Fake1";
    }

    void theKeysWorkFromEveryKindOfControl()
    {
        QFETCH(QString, focus);
        Do({"Stavka1=5", "click Win1"});
        sheet_.Find(focus)->setFocus(Qt::TabFocusReason);
        QVERIFY(Copied().endsWith("Выиграно:\t5"));
        Key(kSave);
        QCOMPARE(sheet_.proposedPaths().size(), 1);
        QCOMPARE(sheet_.Edit("Stavka1")->text(), "5");
    }

    void theMenuOpensOnTheSheetAndItsLabels_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("menu"); // "sheet", a field's own, or none
        QTest::newRow("the sheet's background") << "client"
                                                << "sheet";
        QTest::newRow("a player panel") << "pnl3"
                                        << "sheet";
        QTest::newRow("a label") << "lbl17"
                                 << "sheet";
        QTest::newRow("a result label") << "SummaItog1"
                                        << "sheet";
        QTest::newRow("a button") << "Fake2"
                                  << "sheet";
        QTest::newRow("a field keeps its own") << "Stavka1"
                                               << "field";
        QTest::newRow("the help picture covers the sheet") << "HelpImg"
                                                           << "none";
        QTest::newRow("so does the About picture") << "AboutImg"
                                                   << "none";
    }

    void theMenuOpensOnTheSheetAndItsLabels()
    {
        QFETCH(QString, target);
        QFETCH(QString, menu);
        if (target.endsWith("Img"))
            sheet_.Click(target == "HelpImg" ? "HelpInf" : "About");
        for (const auto reason : {QContextMenuEvent::Mouse, QContextMenuEvent::Keyboard}) {
            Menus menus;
            QWidget* on = sheet_.Find(target);
            const QPoint at = on->rect().center();
            QContextMenuEvent event(reason, at, on->mapToGlobal(at));
            QApplication::sendEvent(on, &event);
            if (menu == "none") {
                QTest::qWait(50);
                QCOMPARE(menus.items, QStringList());
                continue;
            }
            QTRY_VERIFY(!menus.items.isEmpty()); // a field's menu pops up and returns at once
            QCOMPARE(menus.items == kSheetMenu, menu == "sheet");
            if (menu == "sheet")
                QCOMPARE(
                    menus.spoken, (QStringList{"Копировать итоги [Ctrl+Shift+C]", "Сохранить снимок листа… [Ctrl+S]"}));
        }
    }

    // The menu key reaches the focused control through Qt; Shift+F10 is the
    // sheet's own.
    void shiftF10OpensTheFocusedControlsMenu_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("sheetMenu");
        QTest::newRow("on a button") << "HelpInf" << true;
        QTest::newRow("in a field") << "Kurs1" << false;
    }

    void shiftF10OpensTheFocusedControlsMenu()
    {
        QFETCH(QString, focus);
        QFETCH(bool, sheetMenu);
        sheet_.Find(focus)->setFocus(Qt::TabFocusReason);
        Menus menu;
        Key(QKeySequence(Qt::SHIFT | Qt::Key_F10));
        QTRY_VERIFY(!menu.items.isEmpty());
        QCOMPARE(menu.items == kSheetMenu, sheetMenu);
        QCOMPARE(QApplication::focusWidget(), sheet_.Find(focus));
    }

    // The proposed name and its folder; the picture is the sheet's own
    // drawing, at the screen's scale.
    void thePictureIsTheSheetAsDrawn()
    {
        Do({"NameBatleMan1=Громов", "NameBatleMan2=Соколов", "Stavka1=5", "click Win1"});
        const QString path = folder_.filePath("sheet.png");
        sheet_.SaveTo(path);
        const QStringList shown = Slots();
        Key(kSave);
        QCOMPARE(sheet_.proposedPaths(),
            QStringList{QDir(exporting::PictureFolder())
                            .filePath("Громов - Соколов " + QDate::currentDate().toString(Qt::ISODate) + ".png")});
        QWidget* drawn = sheet_.Find("client");
        const QImage saved(path);
        QCOMPARE(saved.size(), drawn->size() * drawn->devicePixelRatio());
        QImage grabbed = drawn->grab().toImage().convertToFormat(QImage::Format_RGB32);
        grabbed.setDevicePixelRatio(1); // a file keeps the pixels, not the scale
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), grabbed);
        QCOMPARE(Slots(), shown);
        QVERIFY(QFile::remove(path));

        // Cancelled, the dialog writes nothing.
        sheet_.SaveTo(QString());
        Key(kSave);
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList());
    }

    void theProposedNameIsASafeFileName_data()
    {
        QTest::addColumn<QString>("fighter1");
        QTest::addColumn<QString>("fighter2");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::newRow("Cyrillic kept") << "Громов" << "Соколов" << "Громов - Соколов 2027-01-03.png";
        QTest::newRow("path separators") << "../../etc/x" << "a\\b" << "_.._etc_x - a_b 2027-01-03.png";
        QTest::newRow("control characters") << "a\nb\tc" << QString("d") + QChar(0) + "e" << "a_b_c - d_e 2027-01-03.png";
        QTest::newRow("what Windows forbids") << "A:B*?" << "<\"C\">|" << "A_B__ - __C___ 2027-01-03.png";
        QTest::newRow("leading and trailing dots and blanks") << " .hidden" << "Tom. " << "hidden - Tom 2027-01-03.png";
        QTest::newRow("one dot cut at each end") << ".Громов." << "Соколов" << "Громов - Соколов 2027-01-03.png";
        QTest::newRow("nothing left") << "" << " ... " << "Боец №1 - Боец №2 2027-01-03.png";
        QTest::newRow("a huge name") << QString(10000, u'Ж') << "B" << QString(50, u'Ж') + " - B 2027-01-03.png";
        // clang-format on
    }

    void theProposedNameIsASafeFileName()
    {
        QFETCH(QString, fighter1);
        QFETCH(QString, fighter2);
        QFETCH(QString, name);
        QCOMPARE(exporting::PictureFileName(fighter1, fighter2, QDate(2027, 1, 3)), name);
    }

    // The dialog opens in the user's pictures folder, or at home while there
    // is none.
    void thePictureFolderIsTheUsersWhereThereIsOne()
    {
        const QByteArray home = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
        });
        const QDir user(folder_.filePath("home"));
        QVERIFY(user.mkpath("."));
        qputenv("HOME", QFile::encodeName(user.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(user.filePath(".config")));
        QCOMPARE(exporting::PictureFolder(), user.path());
        QVERIFY(user.mkdir("Pictures"));
        QCOMPARE(exporting::PictureFolder(), user.filePath("Pictures"));
    }

    // A save that cannot be made says why, and the sheet and whatever lay at
    // the path stay as they were.
    void aFailingSaveSaysSoAndLosesNothing_data()
    {
        QTest::addColumn<QString>("path"); // in the test's folder
        QTest::addColumn<QString>("before"); // what lies at the path: "file", "folder" or nothing
        QTest::newRow("no such folder") << "missing/sheet.png"
                                        << "";
        QTest::newRow("a file where the folder is") << "file/sheet.png"
                                                    << "";
        QTest::newRow("a folder where the file goes") << "folder"
                                                      << "folder";
        QTest::newRow("the disk full, a picture there") << "old.png"
                                                        << "file";
    }

    void aFailingSaveSaysSoAndLosesNothing()
    {
        QFETCH(QString, path);
        QFETCH(QString, before);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto write = [](const QString& at, const QByteArray& bytes) {
            QFile file(at);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write(folder.filePath("file"), "a file"));
        QVERIFY(QDir(folder.path()).mkdir("folder"));
        if (before == "file")
            QVERIFY(write(folder.filePath(path), "the last picture"));
        const QStringList files = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        Do({"Stavka1=5", "click Win1"});
        const QStringList shown = Slots();
        sheet_.SaveTo(folder.filePath(path));
        // A disk that fills: no file may grow past a few bytes.
        const bool full = path == "old.png";
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        const rlimit unlimited = limit;
        auto* const ignored = full ? std::signal(SIGXFSZ, SIG_IGN) : SIG_DFL;
        if (full) {
            limit.rlim_cur = 100;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
        }
        Key(kSave);
        if (full) {
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
            std::signal(SIGXFSZ, ignored);
        }

        const QList<ShownBox> boxes = sheet_.boxes().Take();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].kind, ShownBox::Plain);
        QCOMPARE(boxes[0].title, sheet::ApplicationTitle());
        QVERIFY2(boxes[0].text.startsWith(kNotSaved + "\n" + QDir::toNativeSeparators(folder.filePath(path)) + "\n"),
            qPrintable(boxes[0].text));
        QVERIFY2(boxes[0].text.section(u'\n', 2).size() > 0, "the box says why");
        QCOMPARE(Slots(), shown);
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), files);
        if (before == "file") {
            QFile last(folder.filePath(path));
            QVERIFY(last.open(QIODevice::ReadOnly));
            QCOMPARE(last.readAll(), "the last picture");
        }
    }
};

VELMORA_SHEET_TEST_MAIN(SettlementExportTest)

#include "SettlementExportTest.moc"
