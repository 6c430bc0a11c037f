// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Grabs the window in a few looks that exercise every kind of control and
// state (focus, hover, checked and unchecked, settled, disabled) and writes
// them as PNG files into DIR, so that two builds can be compared to the
// pixel (scripts/startup-figures does). Usage: sheet_grab DIR
#include "MessageBoxes.h"
#include "TForm1.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class SilentBoxes final : public sheet::MessageBoxes {
public:
    void Inform(const QString&, const QString&) override {}
    bool AskYesNo(const QString&) override { return false; }
};

template <typename T>
T* Find(const QWidget& form, const char* name)
{
    T* control = form.findChild<T*>(QLatin1String(name));
    if (!control)
        qFatal("no control %s", name);
    return control;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    SilentBoxes boxes;
    TForm1 form(&boxes);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    const auto save = [&](const char* name) {
        QApplication::processEvents();
        if (!form.grab().save(dir.filePath(QLatin1String(name) + ".png")))
            qFatal("cannot write %s", name);
    };
    save("initial");

    form.activateWindow();
    auto* stake = Find<QLineEdit>(form, "Stavka1");
    stake->setFocus();
    QTest::keyClicks(stake, "12");
    Find<QLineEdit>(form, "Kurs1")->setText("3");
    save("focus-edit");

    auto* vib = Find<QRadioButton>(form, "Vib1_2");
    vib->setFocus();
    vib->setChecked(true);
    Find<QRadioButton>(form, "Win2")->setChecked(true);
    save("focus-radio-settled");

    QTest::mouseMove(Find<QRadioButton>(form, "Vib2_3"));
    save("hover-radio");
    QTest::mouseMove(Find<QLineEdit>(form, "Gamer3"));
    save("hover-edit");
    QTest::mouseMove(Find<QPushButton>(form, "Fake4"));
    save("hover-button");

    for (const char* name : {"Gamer5", "Vib5_1", "Vib5_3", "Fake5", "NameBatleMan2", "Win1"})
        Find<QWidget>(form, name)->setEnabled(false);
    save("disabled");
    return 0;
}
