// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// In-process: a huge stake pasted into a row, the row settled as lost (its
// slot shows the stake as typed), the window painted once more as it is (as
// when an overlay closes over it), then the stake cleared, each step with the
// window painted. Prints the seconds of each step per size and per megabyte
// of text: a figure per megabyte that grows with the size is slower than
// linear. Usage: paste_bench [MEGABYTES...] (default 0.5 1 2 4 8)
#include "MessageBoxes.h"
#include "TForm1.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

class SilentBoxes final : public sheet::MessageBoxes {
public:
    void Inform(const QString&, const QString&) override {}
    bool AskYesNo(const QString&) override { return false; }
};

double Seconds(TForm1& form, const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents();
    form.repaint();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<double> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QByteArray(argv[i]).toDouble();
    if (sizes.isEmpty())
        sizes = {0.5, 1, 2, 4, 8};

    std::printf("%6s %9s %9s %9s %9s %11s %11s %11s %11s\n", "MB", "paste s", "settle s", "paint s", "clear s",
        "paste s/MB", "settle s/MB", "paint s/MB", "clear s/MB");
    for (const double megabytes : sizes) {
        SilentBoxes boxes;
        TForm1 form(&boxes);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        auto* stake = form.findChild<QLineEdit*>("Stavka1");
        auto* amount = form.findChild<QLabel*>("SummaItog1");
        // A valid stake of that many characters: zeros before a 7.
        const auto length = static_cast<qsizetype>(megabytes * 1024 * 1024);
        QGuiApplication::clipboard()->setText(QString(length - 1, u'0') + u'7');
        form.findChild<QRadioButton*>("Vib1_2")->setChecked(true);
        stake->setFocus();
        const double paste = Seconds(form, [&] { QTest::keyClick(stake, Qt::Key_V, Qt::ControlModifier); });
        const double settle = Seconds(form, [&] { form.findChild<QRadioButton*>("Win1")->setChecked(true); });
        if (stake->text().size() != length || !amount->isVisible() || !stake->text().startsWith(amount->text()))
            std::fprintf(stderr, "%g MB: the stake was not pasted or not shown as lost\n", megabytes);
        const double paint = Seconds(form, [] {});
        const double clear = Seconds(form, [&] { stake->clear(); });
        std::printf("%6g %9.3f %9.3f %9.3f %9.3f %11.3f %11.3f %11.3f %11.3f\n", megabytes, paste, settle, paint, clear,
            paste / megabytes, settle / megabytes, paint / megabytes, clear / megabytes);
    }
}
