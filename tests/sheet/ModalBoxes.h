#pragma once

// Answers the real modal boxes of a test from a timer. Every box must have
// been announced with Expect(); any other box fails the test and is closed,
// so a test never hangs in a nested event loop.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <deque>

class ModalBoxes : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QStringList buttonTexts; // as shown, without mnemonics
    };

    ModalBoxes()
    {
        connect(&timer_, &QTimer::timeout, this, &ModalBoxes::Poll);
        timer_.start(10);
    }

    void Expect(QMessageBox::StandardButton answer) { answers_.push_back(answer); }

    const QList<Seen>& seen() const { return seen_; }
    int unexpected() const { return unexpected_; }
    bool allAnswered() const { return answers_.empty(); }

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (QWidget* other = QApplication::activeModalWidget()) {
                ++unexpected_;
                other->close();
            }
            return;
        }
        QStringList texts;
        for (QAbstractButton* button : box->buttons())
            texts << button->text().remove(u'&');
        seen_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), texts});
        if (answers_.empty()) {
            ++unexpected_;
            box->done(QMessageBox::Cancel);
            return;
        }
        const auto answer = answers_.front();
        answers_.pop_front();
        box->button(answer)->click();
    }

    QTimer timer_;
    std::deque<QMessageBox::StandardButton> answers_;
    QList<Seen> seen_;
    int unexpected_ = 0;
};
