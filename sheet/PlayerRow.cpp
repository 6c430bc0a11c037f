#include "PlayerRow.h"

#include "SheetLayout.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace sheet {
namespace {

constexpr const char* kStatusLabels[] = {"lbl5", "lbl12", "lbl16", "lbl22", "lbl26", "lbl30", "lbl34"};

template <typename T>
T* Control(QWidget* client, const QString& name)
{
    T* control = client->findChild<T*>(name);
    Q_ASSERT(control);
    return control;
}

void SetLabelText(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    FitLabel(label);
}

} // namespace

PlayerRow::PlayerRow(QWidget* client, int row)
    : gamer(Control<QLineEdit>(client, QStringLiteral("Gamer%1").arg(row)))
    , stavka(Control<QLineEdit>(client, QStringLiteral("Stavka%1").arg(row)))
    , vib{Control<QRadioButton>(client, QStringLiteral("Vib%1_1").arg(row)),
          Control<QRadioButton>(client, QStringLiteral("Vib%1_2").arg(row)),
          Control<QRadioButton>(client, QStringLiteral("Vib%1_3").arg(row))}
    , status(Control<QLabel>(client, kStatusLabels[row - 1]))
    , amount(Control<QLabel>(client, QStringLiteral("SummaItog%1").arg(row)))
    , fake(Control<QPushButton>(client, QStringLiteral("Fake%1").arg(row)))
{
}

void PlayerRow::ClearSlot()
{
    SetLabelText(status, {});
    status->hide();
    SetLabelText(amount, {});
    amount->hide();
}

void PlayerRow::ShowWon(const QString& amountText)
{
    SetLabelText(status, QCoreApplication::translate("PlayerRow", "Выиграно:"));
    status->show();
    SetTextColour(amount, QColor(0, 0, 255));
    amount->show();
    SetLabelText(amount, amountText);
}

void PlayerRow::ShowLost()
{
    SetLabelText(status, QCoreApplication::translate("PlayerRow", "Потеряно:"));
    status->show();
    SetLabelText(amount, stavka->text());
    SetTextColour(amount, QColor(255, 0, 0));
    amount->show();
}

} // namespace sheet
