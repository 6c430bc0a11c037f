#pragma once

// Drives the sheet the way the operator does: real key and mouse events.

#include "PlayerRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace driver {

template <typename T = QWidget>
T* Find(const QWidget* root, const QString& name)
{
    T* widget = root->findChild<T*>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

inline QString Row(const char* pattern, int row)
{
    return QString::fromLatin1(pattern).arg(row);
}

// The controls of player row `row` (1 to 7), found by the names the sheet
// gives them; the status labels are named lbl5, lbl12, ... lbl34.
inline sheet::PlayerRow Slot(const QWidget* root, int row)
{
    static const char* const statusLabels[] = {"lbl5", "lbl12", "lbl16", "lbl22", "lbl26", "lbl30", "lbl34"};
    return {Find<QLineEdit>(root, Row("Gamer%1", row)),
            Find<QLineEdit>(root, Row("Stavka%1", row)),
            {Find<QRadioButton>(root, QStringLiteral("Vib%1_1").arg(row)),
             Find<QRadioButton>(root, QStringLiteral("Vib%1_2").arg(row)),
             Find<QRadioButton>(root, QStringLiteral("Vib%1_3").arg(row))},
            Find<QLabel>(root, QString::fromLatin1(statusLabels[row - 1])),
            Find<QLabel>(root, Row("SummaItog%1", row)),
            Find<QPushButton>(root, Row("Fake%1", row))};
}

// One key event per character (QTest::keyClicks knows only Latin-1 keys).
inline void Type(QLineEdit* edit, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

inline void Retype(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    Type(edit, text);
}

// A click where the style draws the indicator, whichever side it is on.
inline void Click(QRadioButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
}

} // namespace driver
