// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "PlayerRow.h"

#include "TextLook.h"

#include <QLabel>

namespace sheet {
namespace {

// A label is re-fitted only when its text really changes: fitting measures the text.
void SetLabelText(QLabel* label, const QString& text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    FitLabel(label);
}

} // namespace

void PlayerRow::ClearSlot()
{
    SetLabelText(status, {});
    status->hide();
    SetLabelText(amount, {});
    amount->hide();
}

void PlayerRow::ShowWon(const QString& amountText)
{
    SetLabelText(status, tr("Выиграно:"));
    status->show();
    SetTextColour(amount, kBlue);
    amount->show();
    SetLabelText(amount, amountText);
}

void PlayerRow::ShowLost(const QString& stakeText)
{
    SetLabelText(status, tr("Потеряно:"));
    status->show();
    SetLabelText(amount, stakeText);
    SetTextColour(amount, kRed);
    amount->show();
}

} // namespace sheet
