// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The program's own start-up, with the window saved as a PNG file once its
// first frame is painted; then the process ends. What follows the file name
// is the program's command line. Usage: window_picture FILE [ARGUMENT...]
#include "RunVelmora.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class SaveFirstFrame : public QObject {
public:
    SaveFirstFrame(QWidget& window, const char* file)
        : QObject(&window)
        , window_(window)
        , file_(file)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                const bool saved = window_.grab().toImage().save(QString::fromLocal8Bit(file_), "PNG");
                std::_Exit(saved ? 0 : 1);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    const char* file_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fputs("usage: window_picture FILE [ARGUMENT...]\n", stderr);
        return 2;
    }
    const char* file = argv[1];
    argv[1] = argv[0];
    int rest = argc - 1;
    return RunVelmora(rest, argv + 1, [file](QWidget& window) { new SaveFirstFrame(window, file); });
}
