// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The floor: a minimal Qt Widgets window with a dozen controls.
#include "FirstPaint.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    auto* grid = new QGridLayout(&window);
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QStringLiteral("Label %1").arg(i)), i, 0);
        grid->addWidget(new QLineEdit, i, 1);
        grid->addWidget(new QRadioButton(QStringLiteral("Choice %1").arg(i)), i, 2);
        grid->addWidget(new QPushButton(QStringLiteral("Button %1").arg(i)), i, 3);
    }
    window.resize(916, 773);
    new FirstPaint(&window);
    window.show();
    return app.exec();
}
