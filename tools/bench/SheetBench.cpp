// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// In-process: from an outcome selection to all seven slots written.
#include "MessageBoxes.h"
#include "TForm1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Times a live form from the selection of an outcome until the call returns, once with the radio
// button set in code and once with a simulated mouse click. Each benchmark fills in and shows its
// own form before the loop, then alternates between two outcomes. A check after the loop reports
// an error if the selection had no effect.
class SilentBoxes final : public sheet::MessageBoxes {
public:
    void Inform(const QString&, const QString&) override {}
    bool AskYesNo(const QString&) override { return false; }
};

struct Sheet {
    // Declared before the form, which is given its address, and so destroyed after it.
    SilentBoxes boxes;
    TForm1 form{&boxes};
    QRadioButton* win1 = form.findChild<QRadioButton*>("Win1");
    QRadioButton* win2 = form.findChild<QRadioButton*>("Win2");

    Sheet()
    {
        form.findChild<QLineEdit*>("Kurs1")->setText("13");
        form.findChild<QLineEdit*>("Kurs2")->setText("11");
        const char* stakes[] = {"6", "12", " 007", "$A", "100", "49", "41"};
        for (int i = 0; i < 7; ++i) {
            form.findChild<QLineEdit*>(QStringLiteral("Stavka%1").arg(i + 1))->setText(stakes[i]);
            // The choices cycle through 1, 2, 3, 1, 2, 3, 1.
            form.findChild<QRadioButton*>(QStringLiteral("Vib%1_%2").arg(i + 1).arg(i % 3 + 1))->setChecked(true);
        }
        // Shown before the timing starts; isVisible() on a label is true only within a shown
        // window.
        form.show();
        QApplication::processEvents();
    }
};

void BM_SelectOutcome(benchmark::State& state)
{
    Sheet sheet;
    bool first = true;
    for (auto _ : state) {
        (first ? sheet.win1 : sheet.win2)->setChecked(true);
        // Checking a button that is already checked emits no toggle, so the target has to change
        // each time.
        first = !first;
    }
    if (!sheet.form.findChild<QLabel*>("SummaItog7")->isVisible())
        state.SkipWithError("the sheet was not settled");
}
BENCHMARK(BM_SelectOutcome);

void BM_ClickOutcome(benchmark::State& state)
{
    Sheet sheet;
    bool first = true;
    for (auto _ : state) {
        QRadioButton* button = first ? sheet.win1 : sheet.win2;
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 2, button->height() / 2));
        first = !first;
    }
    if (!sheet.win1->isChecked() && !sheet.win2->isChecked())
        state.SkipWithError("the clicks did not select");
}
BENCHMARK(BM_ClickOutcome);

} // namespace

int main(int argc, char* argv[])
{
    // Must precede QApplication, which picks its platform when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
