// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// An evening of message boxes: the program's own start-up and window, with
// its real boxes answered by a timer. Each round raises the input-error box
// (an outcome selected with an empty fighter name) and the bet-reset
// question (answered No), and the resident memory is sampled as it goes.
// Usage: box_soak [ROUNDS] 2>/dev/null   (default 10000: 10,000 boxes of each kind;
// the offscreen platform warns on every box)
#include "IconButtonsStyle.h"
#include "RunVelmora.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

double ResidentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

template <typename T>
T* Find(QWidget& window, const char* name)
{
    T* widget = window.findChild<T*>(QLatin1String(name));
    if (!widget) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(2);
    }
    return widget;
}

class Soak : public QObject {
public:
    Soak(QWidget& window, int rounds)
        : QObject(&window)
        , window_(window)
        , rounds_(rounds)
    {
        connect(&answer_, &QTimer::timeout, this, &Soak::Answer);
        answer_.start(0);
        qApp->installEventFilter(this);
    }

    void Run()
    {
        Find<QLineEdit>(window_, "NameBatleMan2")->setText(QString()); // faulty input
        Find<QLineEdit>(window_, "Stavka1")->setText(QStringLiteral("10"));
        QRadioButton* outcomes[] = {Find<QRadioButton>(window_, "Win1"), Find<QRadioButton>(window_, "Win2")};
        auto* reset = Find<QPushButton>(window_, "Fake1");

        std::printf("boxes  RSS MiB\n");
        double first = 0, half = 0;
        for (int round = 1; round <= rounds_; ++round) {
            if (round == rounds_ / 2 + 1)
                half = ResidentMiB();
            outcomes[round % 2]->click(); // becomes selected: the error box
            reset->click(); // a stake: the question, answered No
            const int boxes = 2 * round;
            if (boxes == 100 || boxes % 1000 == 0) {
                const double rss = ResidentMiB();
                std::printf("%5d  %7.2f\n", boxes, rss);
                std::fflush(stdout);
                if (boxes == 100)
                    first = rss;
            }
        }
        const double last = ResidentMiB();
        std::printf("boxes answered: %d (unexpected: %d)\n", answered_, unexpected_);
        std::printf("after 100 boxes %.2f MiB, at half %.2f MiB, at the end %.2f MiB\n", first, half, last);
        std::printf("second half: %+.2f %%; whole run beyond the first 100 boxes: %+.2f MiB\n",
            (last - half) / half * 100.0, last - first);
        QCoreApplication::quit();
    }

protected:
    // A box is answered only once it has been painted, as a user sees it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            if (auto* box = qobject_cast<QMessageBox*>(static_cast<QWidget*>(watched)->window()))
                painted_ = box;
        return QObject::eventFilter(watched, event);
    }

private:
    void Answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box != painted_)
            return;
        painted_ = nullptr;
        QAbstractButton* button = box->button(QMessageBox::No);
        if (!button)
            button = box->button(QMessageBox::Ok);
        if (!button) {
            ++unexpected_;
            box->done(QMessageBox::Cancel);
            return;
        }
        ++answered_;
        button->click();
    }

    QWidget& window_;
    int rounds_;
    QTimer answer_;
    QMessageBox* painted_ = nullptr;
    int answered_ = 0;
    int unexpected_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 10000;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qtArgc = 1;
    return RunVelmora(qtArgc, argv, [rounds](QWidget& window) {
        QApplication::setStyle(new IconButtonsStyle);
        auto* soak = new Soak(window, rounds);
        QTimer::singleShot(0, soak, [soak] { soak->Run(); });
    });
}
