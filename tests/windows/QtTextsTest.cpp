// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The Windows package ships Qt's translations cut to the contexts that the
// program shows. Here the program shows what it shows (both boxes, a field's
// context menu, a scroll bar's, the sheet's own, the names of the actions a
// screen reader announces), every text it asks Qt to translate on the way is
// recorded, and each one that a language's full translation has must be in
// its cut file too.
#include "MessageBoxes.h"
#include "SheetFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QScrollBar>
#include <QTranslator>

#include <set>
#include <tuple>

namespace {

// A text that Qt asked to have translated.
using Asked = std::tuple<QByteArray, QByteArray, QByteArray, int>; // context, source, disambiguation, n

// Translates nothing; writes down what it was asked (Qt goes on to the
// translators installed before it).
class RecordingTranslator final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        asked.insert({context, source, disambiguation, n});
        return {};
    }
    bool isEmpty() const override { return false; }

    mutable std::set<Asked> asked;
};

// Closes the menu a widget opens on a context-menu event once it is up.
void ShowContextMenu(QWidget* widget)
{
    QTimer::singleShot(0, widget, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class QtTextsTest : public QObject {
    Q_OBJECT

private:
    RecordingTranslator recorder_;

private slots:
    void initTestCase()
    {
        QVERIFY(QCoreApplication::installTranslator(&recorder_));
        sheettest::SheetFixture sheet;
        QVERIFY(sheet.Open(sheettest::SheetFixture::Boxes::Real));
        sheet::QtMessageBoxes boxes(sheet.form());
        sheet.realBoxes().Expect(QMessageBox::Ok);
        boxes.Inform(QStringLiteral("velmora"), QStringLiteral("Ставка не назначена!"));
        sheet.realBoxes().Expect(QMessageBox::No);
        boxes.AskYesNo(QStringLiteral("Вы уверены что хотите сбросить данную ставку?"));
        // A field's menu, with the keys of its entries.
        delete sheet.Edit(QStringLiteral("Stavka1"))->createStandardContextMenu();
        for (QScrollBar* bar : sheet.form()->findChildren<QScrollBar*>())
            ShowContextMenu(bar);
        // The sheet's own menu, with the keys of its entries.
        for (QWidget* widget : sheet.form()->findChildren<QWidget*>()) {
            if (widget->contextMenuPolicy() == Qt::ActionsContextMenu)
                ShowContextMenu(widget);
        }
        for (QWidget* control : sheet.form()->findChildren<QWidget*>()) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            if (QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr) {
                for (const QString& action : actions->actionNames()) {
                    actions->localizedActionName(action);
                    actions->localizedActionDescription(action);
                }
            }
        }
        QCOMPARE(sheet.Close(), QString());
        QCoreApplication::removeTranslator(&recorder_);
        QVERIFY2(!recorder_.asked.empty(), "the program asked Qt to translate nothing");
    }

    void cutFileHasWhatTheProgramShows_data()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = QDir(QStringLiteral(VELMORA_CUT_TRANSLATIONS))
                                      .entryList({QStringLiteral("qtbase_*.qm")}, QDir::Files, QDir::Name);
        QVERIFY2(files.size() > 1, "no cut translations in " VELMORA_CUT_TRANSLATIONS);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

    void cutFileHasWhatTheProgramShows()
    {
        QFETCH(QString, file);
        QTranslator full, cut;
        QVERIFY(full.load(file, QStringLiteral(VELMORA_FULL_TRANSLATIONS)));
        QVERIFY(cut.load(file, QStringLiteral(VELMORA_CUT_TRANSLATIONS)));
        QStringList lost;
        for (const auto& [context, source, disambiguation, n] : recorder_.asked) {
            const char* which = disambiguation.isEmpty() ? nullptr : disambiguation.constData();
            if (!full.translate(context, source, which, n).isEmpty()
                && cut.translate(context, source, which, n).isEmpty())
                lost << QStringLiteral("%1: %2").arg(QString::fromLatin1(context), QString::fromUtf8(source));
        }
        lost.sort();
        QVERIFY2(lost.isEmpty(),
            qPrintable("lost by the cut (a context for qt-translation-contexts.txt): " + lost.join(", ")));
    }
};

VELMORA_SHEET_TEST_MAIN(QtTextsTest)
#include "QtTextsTest.moc"
