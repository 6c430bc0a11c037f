// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

// What every window test needs: the window with fake message boxes (or the
// real ones) and a recording browser start, typed finders, the operator's
// keys and clicks, a watchdog for real modal boxes, and a main() that runs
// headless by itself.
//
// In a test class:
//     void init() { QVERIFY(sheet_.Open()); }
//     void cleanup() { QCOMPARE(sheet_.Close(), QString()); }
// Close() names every box the test did not take, every scripted answer left
// over and every real modal box that was not expected, so an unexpected
// dialog fails the test.

#include "DoubleClickGuard.h"
#include "MessageBoxes.h"
#include "PlayerRow.h"
#include "TForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace sheettest {

// The name of a row's control: RowName("Vib%1_2", 3) is "Vib3_2".
inline QString RowName(const char* pattern, int row)
{
    return QString::fromLatin1(pattern).arg(row);
}

// The names of the labels of player row i (kRowLabels[i - 1]), as the
// design gives them.
struct RowLabels {
    const char* player; // "Игрок №i:"
    const char* stake; // "Величина ставки:"
    const char* choice; // "Ставка на:"
    const char* status; // "Выиграно:" or "Потеряно:"
};

inline constexpr RowLabels kRowLabels[] = {
    {"lbl4", "lbl2", "lbl6", "lbl5"},
    {"lbl9", "lbl11", "lbl10", "lbl12"},
    {"lbl13", "lbl15", "lbl14", "lbl16"},
    {"lbl19", "lbl21", "lbl20", "lbl22"},
    {"lbl23", "lbl25", "lbl24", "lbl26"},
    {"lbl27", "lbl29", "lbl28", "lbl30"},
    {"lbl31", "lbl33", "lbl32", "lbl34"},
};

// A box the window showed through sheet::MessageBoxes.
struct ShownBox {
    enum Kind { Plain, Question };
    Kind kind;
    QString title; // empty for questions
    QString text;

    friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

inline char* toString(const ShownBox& box)
{
    const QString kind = box.kind == ShownBox::Plain ? "plain" : "question";
    return QTest::toString(kind + " [" + box.title + "] " + box.text);
}

// Records every box and answers questions from a script; a question without
// a scripted answer is answered No and counts as unexpected.
class FakeBoxes final : public sheet::MessageBoxes {
public:
    void Inform(const QString& title, const QString& text) override { shown_.append({ShownBox::Plain, title, text}); }

    bool AskYesNo(const QString& text) override
    {
        shown_.append({ShownBox::Question, QString(), text});
        if (answers_.isEmpty()) {
            unanswered_ << text;
            return false;
        }
        return answers_.takeFirst();
    }

    // Scripts the answer to the next question.
    void Answer(bool yes) { answers_ << yes; }

    // The boxes shown since the last call; taking them is what makes them expected.
    QList<ShownBox> Take() { return std::exchange(shown_, {}); }

    QStringList Problems() const
    {
        QStringList problems;
        for (const ShownBox& box : shown_)
            problems << "box not taken by the test: " + box.text;
        for (const QString& text : unanswered_)
            problems << "question without a scripted answer: " + text;
        if (!answers_.isEmpty())
            problems << QStringLiteral("%1 scripted answer(s) left over").arg(answers_.size());
        return problems;
    }

private:
    QList<ShownBox> shown_;
    QList<bool> answers_;
    QStringList unanswered_;
};

// Answers real modal boxes from a timer, in the order of Expect(). Any other
// box, and any other modal window, is closed unanswered and counts as
// unexpected, so a test never hangs in a nested event loop.
class ModalBoxes final : public QObject {
public:
    // A box as it was on the screen when it was answered.
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QStringList buttonTexts; // as shown, without mnemonics
        int buttonsWithIcons;
        qint64 windowIconKey;
        Qt::WindowFlags flags;
        Qt::WindowModality modality;
        QRect frame;
        bool expected;
    };

    ModalBoxes()
    {
        connect(&timer_, &QTimer::timeout, this, &ModalBoxes::Poll);
        timer_.start(10);
    }

    // The answer to the next real box.
    void Expect(QMessageBox::StandardButton answer)
    {
        Expect([answer](QMessageBox& box) { box.button(answer)->click(); });
    }
    // The test answers the next real box itself, by what `answer` does to it.
    void Expect(std::function<void(QMessageBox&)> answer) { answers_.push_back(std::move(answer)); }

    const QList<Seen>& seen() const { return seen_; }

    QStringList Problems() const
    {
        QStringList problems;
        for (const Seen& box : seen_) {
            if (!box.expected)
                problems << "real box shown: " + box.text;
        }
        if (otherWindows_ > 0)
            problems << QStringLiteral("%1 other modal window(s) shown").arg(otherWindows_);
        if (!answers_.empty())
            problems << QStringLiteral("%1 expected real box(es) not shown").arg(answers_.size());
        return problems;
    }

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || answering_)
            return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            ++otherWindows_;
            modal->close();
            return;
        }
        if (!box->isVisible())
            return; // its place and frame are not settled yet
        Seen seen{box->windowTitle(), box->text(), box->icon(), box->standardButtons(), {}, 0,
            box->windowIcon().cacheKey(), box->windowFlags(), box->windowModality(), box->frameGeometry(),
            !answers_.empty()};
        for (QAbstractButton* button : box->buttons()) {
            seen.buttonTexts << button->text().remove(u'&');
            seen.buttonsWithIcons += button->icon().isNull() ? 0 : 1;
        }
        seen_.append(seen);
        if (!seen.expected) {
            box->done(QMessageBox::Cancel);
            return;
        }
        const std::function<void(QMessageBox&)> answer = std::move(answers_.front());
        answers_.pop_front();
        // A test's answer may wait, and the timer fire again meanwhile.
        answering_ = true;
        answer(*box);
        answering_ = false;
    }

    QTimer timer_;
    std::deque<std::function<void(QMessageBox&)>> answers_;
    QList<Seen> seen_;
    int otherWindows_ = 0;
    bool answering_ = false;
};

// Presses as the platform delivers them, stamped with the times a test
// chooses, in milliseconds from the hand's start: so a test makes double
// clicks, and presses just too far apart for one, whatever its own speed.
// The hand starts after every press QTest has made, and QTest's next ones
// come well after the hand's.
class Hand {
public:
    Hand()
        : start_(QTest::lastMouseTimestamp + kApart)
    {
    }
    ~Hand() { QTest::lastMouseTimestamp = start_ + latest_ + kApart; }

    // A click at a window point: the press at `ms`, the release 10 ms later.
    void Click(QWindow* window, QPoint point, int ms, Qt::MouseButton button = Qt::LeftButton)
    {
        Press(window, point, ms, button);
        Release(window, point, ms + 10, button);
    }
    void Press(QWindow* window, QPoint point, int ms, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF global = window->mapToGlobal(QPointF(point));
        qt_handleMouseEvent(window, point, global, button, button, QEvent::MouseButtonPress, {}, Stamp(ms));
    }
    void Release(QWindow* window, QPoint point, int ms, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPointF global = window->mapToGlobal(QPointF(point));
        qt_handleMouseEvent(window, point, global, Qt::NoButton, button, QEvent::MouseButtonRelease, {}, Stamp(ms));
    }

    // A key pressed at `ms` into the window with the focus, released 10 ms
    // later; `repeat` marks a press a held key repeats. As from the platform,
    // the key is offered to the shortcuts first, and a shortcut that takes it
    // leaves no key press.
    void Key(QWindow* window, Qt::Key key, int ms, bool repeat = false, Qt::KeyboardModifiers modifiers = {})
    {
        // A printable key's text, as typed without Ctrl or Alt.
        const bool printable = key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde
            && !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
        const QString text = printable ? QString(QChar(key).toLower()) : QString();
        if (qt_sendShortcutOverrideEvent(window, Stamp(ms), key, modifiers, text, repeat))
            return;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, modifiers, text, repeat);
            event.setTimestamp(Stamp(type == QEvent::KeyPress ? ms : ms + 10));
            QApplication::sendEvent(window, &event);
        }
    }

    // One step of a test's table, "how ms": "click" clicks at `click`;
    // "key-NAME" presses a key into the window with the focus, "alt-NAME"
    // with Alt held, "held-NAME" is a repeat of a held key. Its time.
    int Step(QWindow* window, QPoint click, const QString& how)
    {
        const int ms = how.section(' ', 1).toInt();
        const QString what = how.section(' ', 0, 0);
        if (what.startsWith("click")) {
            Click(window, click, ms);
            return ms;
        }
        static const QHash<QString, Qt::Key> keys{{"Return", Qt::Key_Return}, {"Space", Qt::Key_Space},
            {"Escape", Qt::Key_Escape}, {"Tab", Qt::Key_Tab}, {"Up", Qt::Key_Up}, {"F1", Qt::Key_F1}, {"5", Qt::Key_5},
            {"Y", Qt::Key_Y}, {"N", Qt::Key_N}};
        const QString name = what.section('-', 1);
        if (!keys.contains(name))
            qFatal("no key named %s", qPrintable(name));
        Key(window, keys.value(name), ms, what.startsWith("held"),
            what.startsWith("alt") ? Qt::AltModifier : Qt::NoModifier);
        return ms;
    }

private:
    static constexpr int kApart = 100000; // far beyond any double-click interval

    int Stamp(int ms)
    {
        latest_ = std::max(latest_, ms);
        return start_ + ms;
    }

    int start_;
    int latest_ = 0;
};

class SheetFixture {
public:
    // Fake: the window shows its boxes through FakeBoxes. Real: it shows
    // real QMessageBox boxes, which the watchdog answers from Expect().
    enum class Boxes { Fake, Real };

    // Builds and shows a fresh window; false when it is never exposed.
    bool Open(Boxes boxes = Boxes::Fake)
    {
        // The guard is the application's, as the program's start-up makes it;
        // each press it keeps back is counted where the program signals it.
        beeps_ = 0;
        guard_ = std::make_unique<sheet::DoubleClickGuard>([this] { ++beeps_; });
        fakeBoxes_ = boxes == Boxes::Fake ? std::make_unique<FakeBoxes>() : nullptr;
        opened_.clear();
        proposedPaths_.clear();
        savePath_.clear();
        form_ = std::make_unique<TForm1>(
            fakeBoxes_.get(), [this](const QUrl& url) { opened_ << url; }, nullptr,
            [this](const QString& proposed) {
                proposedPaths_ << proposed;
                return savePath_;
            });
        watchdog_ = std::make_unique<ModalBoxes>();
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get());
    }

    // Destroys the window; returns what went wrong behind the test's back.
    QString Close()
    {
        QStringList problems = watchdog_->Problems();
        if (fakeBoxes_)
            problems = fakeBoxes_->Problems() + problems;
        watchdog_.reset();
        form_.reset();
        fakeBoxes_.reset();
        guard_.reset();
        return problems.join("; ");
    }

    TForm1* form() const { return form_.get(); }

    // The fake boxes of a window opened with Boxes::Fake.
    FakeBoxes& boxes() const
    {
        if (!fakeBoxes_)
            qFatal("the window was opened with the real boxes");
        return *fakeBoxes_;
    }

    // The watchdog that answers the real boxes.
    ModalBoxes& realBoxes() const { return *watchdog_; }

    // The presses kept back (and signalled) since the window was opened.
    int beeps() const { return beeps_; }

    // Every address the window asked the desktop to open, in order.
    const QList<QUrl>& opened() const { return opened_; }

    // Where the save dialog answers that a picture goes (empty, the
    // default: the user cancels it), and what it was proposed each time.
    void SaveTo(const QString& path) { savePath_ = path; }
    const QStringList& proposedPaths() const { return proposedPaths_; }

    // The control of that name and class. A missing control or one of
    // another class ends the test program with a message naming both: the
    // test cannot go on without it.
    template <typename T = QWidget>
    T* Find(const QString& name) const
    {
        auto* widget = form_->findChild<QWidget*>(name);
        if (!widget)
            qFatal("the window has no control named %s", qPrintable(name));
        T* typed = qobject_cast<T*>(widget);
        if (!typed)
            qFatal("%s is a %s, not a %s", qPrintable(name), widget->metaObject()->className(),
                T::staticMetaObject.className());
        return typed;
    }
    QLabel* Label(const QString& name) const { return Find<QLabel>(name); }
    QLineEdit* Edit(const QString& name) const { return Find<QLineEdit>(name); }
    QRadioButton* Radio(const QString& name) const { return Find<QRadioButton>(name); }
    QPushButton* Button(const QString& name) const { return Find<QPushButton>(name); }

    // The controls of player row `row` (1 to 7), found by their names.
    sheet::PlayerRow Row(int row) const
    {
        return {Find<QFrame>(RowName("pnl%1", row + 1)), Edit(RowName("Gamer%1", row)), Edit(RowName("Stavka%1", row)),
            {Radio(RowName("Vib%1_1", row)), Radio(RowName("Vib%1_2", row)), Radio(RowName("Vib%1_3", row))},
            Label(QString::fromLatin1(kRowLabels[row - 1].status)), Label(RowName("SummaItog%1", row)),
            Button(RowName("Fake%1", row))};
    }

    // Types into the edit, one key event per character (QTest::keyClicks
    // knows only Latin-1 keys).
    void Type(const QString& edit, const QString& text) const
    {
        QLineEdit* target = Edit(edit);
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Replaces the edit's text by typing, as the operator does.
    void Retype(const QString& edit, const QString& text) const
    {
        Edit(edit)->selectAll();
        QTest::keyClick(Edit(edit), Qt::Key_Delete);
        Type(edit, text);
    }

    // Clicks a radio button where the style draws its indicator, whichever
    // side that is on, or a push button in its middle.
    void Click(const QString& name) const
    {
        QWidget* control = Find(name);
        if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(radio);
            const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
            QTest::mouseClick(radio, Qt::LeftButton, {}, indicator.center());
        } else {
            QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton);
        }
    }

    // A click through the window at the control's middle, so Qt itself finds
    // the widget under the mouse (an overlay, where one covers it).
    void ClickAt(const QWidget* control) const
    {
        QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, WindowPoint(control, control->rect().center()));
    }

    // A window point of the control.
    QPoint WindowPoint(const QWidget* control, QPoint local) const { return control->mapTo(form_.get(), local); }

private:
    std::unique_ptr<sheet::DoubleClickGuard> guard_;
    int beeps_ = 0;
    std::unique_ptr<FakeBoxes> fakeBoxes_;
    QList<QUrl> opened_;
    QString savePath_;
    QStringList proposedPaths_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ModalBoxes> watchdog_;
};

// The sheet's face, whose metrics and glyphs the layout was fitted to. The
// tests of those skip where it is missing, naming it; the sheet itself then
// falls back to other faces.
inline bool SheetFaceInstalled()
{
    return QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Condensed"));
}
inline constexpr char kNoSheetFace[] = "not installed: the sheet's face DejaVu Sans Condensed (fonts-dejavu-extra)";

// Runs the test classes one after another in one application. Without a
// platform asked for, that is the offscreen one with a screen the designed
// window fits. A program that tests the sheet's face as a whole ends with
// status 77 (skipped) where it is missing.
template <typename... Tests>
int RunTests(int argc, char* argv[], bool needsSheetFace = false)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" VELMORA_TEST_SCREEN);
    QApplication app(argc, argv);
    if (needsSheetFace && !SheetFaceInstalled()) {
        std::printf("SKIPPED: %s\n", kNoSheetFace);
        return 77;
    }
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    int status = 0;
    const auto run = [&](QObject&& test) { status |= QTest::qExec(&test, argc, argv); };
    (run(Tests()), ...);
    // QTest's status counts the failures: 77 of them must not read as skipped.
    return status == 0 ? 0 : 1;
}

} // namespace sheettest

#define VELMORA_SHEET_TEST_MAIN(...)                                                                                   \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        return sheettest::RunTests<__VA_ARGS__>(argc, argv);                                                           \
    }
#define VELMORA_SHEET_FACE_TEST_MAIN(...)                                                                              \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        return sheettest::RunTests<__VA_ARGS__>(argc, argv, true);                                                     \
    }
// In a test function whose checks hold only in the sheet's face.
#define SKIP_WITHOUT_SHEET_FACE()                                                                                      \
    do {                                                                                                               \
        if (!sheettest::SheetFaceInstalled())                                                                          \
            QSKIP(sheettest::kNoSheetFace);                                                                            \
    } while (false)
