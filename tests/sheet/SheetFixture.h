#pragma once

// What every window test needs: the window with fake message boxes and a
// recording browser start, typed finders, a watchdog for real modal boxes,
// and a main() that runs headless by itself.
//
// In a test class:
//     void init() { QVERIFY(sheet_.Open()); }
//     void cleanup() { QCOMPARE(sheet_.Close(), QString()); }
// Close() names every box the test did not take, every scripted answer left
// over and every real modal box, so an unexpected dialog fails the test.

#include "MessageBoxes.h"
#include "ModalBoxes.h"
#include "TForm1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <memory>
#include <utility>

namespace sheettest {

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
    void Inform(const QString& title, const QString& text) override
    {
        shown_.append({ShownBox::Plain, title, text});
    }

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

class SheetFixture {
public:
    // Builds and shows a fresh window; false when it is never exposed.
    bool Open()
    {
        boxes_ = std::make_unique<FakeBoxes>();
        opened_.clear();
        form_ = std::make_unique<TForm1>(boxes_.get(), [this](const QUrl& url) { opened_ << url; });
        watchdog_ = std::make_unique<ModalBoxes>();
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get());
    }

    // Destroys the window; returns what went wrong behind the test's back.
    QString Close()
    {
        QStringList problems = boxes_->Problems();
        // The watchdog expects no box: every one it saw was closed unanswered.
        for (const ModalBoxes::Seen& box : watchdog_->seen())
            problems << "real box shown: " + box.text;
        if (const auto others = watchdog_->unexpected() - watchdog_->seen().size(); others > 0)
            problems << QStringLiteral("%1 other modal window(s) shown").arg(others);
        watchdog_.reset();
        form_.reset();
        boxes_.reset();
        return problems.join("; ");
    }

    TForm1* form() const { return form_.get(); }
    FakeBoxes& boxes() const { return *boxes_; }
    // Every address the window asked the desktop to open, in order.
    const QList<QUrl>& opened() const { return opened_; }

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

    // A window point of the control, so Qt itself finds the widget under the mouse.
    QPoint WindowPoint(const QWidget* control, QPoint local) const { return control->mapTo(form_.get(), local); }

private:
    std::unique_ptr<FakeBoxes> boxes_;
    QList<QUrl> opened_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<ModalBoxes> watchdog_;
};

// Runs the test classes one after another in one application, on the
// offscreen platform unless another one is asked for.
template <typename... Tests>
int RunTests(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    int status = 0;
    const auto run = [&](QObject&& test) { status |= QTest::qExec(&test, argc, argv); };
    (run(Tests()), ...);
    return status;
}

} // namespace sheettest

#define VELMORA_SHEET_TEST_MAIN(...)                                                                                   \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        return sheettest::RunTests<__VA_ARGS__>(argc, argv);                                                           \
    }
