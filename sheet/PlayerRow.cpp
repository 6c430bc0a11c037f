// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "PlayerRow.h"

#include "CoreText.h"
#include "Settlement.h"
#include "SheetLayout.h"
#include "TextLook.h"

#include <QFrame>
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

// The word before the amount comes from the core, as it does in the
// settlement taken out of the program.
QString StatusText(settle::RowLook look)
{
    return exporting::ToQString(settle::StatusWord(look));
}

} // namespace

void PlayerRow::ClearSlot()
{
    SetLabelText(status, {});
    status->hide();
    SetLabelText(amount, {});
    amount->setAccessibleName({});
    amount->hide();
}

void PlayerRow::ShowWon(const QString& amountText)
{
    SetLabelText(status, StatusText(settle::RowLook::Won));
    status->show();
    SetTextColour(amount, kBlue);
    amount->show();
    SetLabelText(amount, amountText);
    amount->setAccessibleName(QString("%1: выиграно %2").arg(panel->accessibleName(), amountText));
}

// Every character of a valid stake (blanks, a sign, digits) is at least a
// pixel wide, so no more of them than the slot has pixels up to its panel's
// edge can be seen. A huge stake is cut to that many: measuring and drawing a
// label takes time in proportion to its text, and its label is measured once
// and drawn at every repaint.
void PlayerRow::ShowLost(const QString& stakeText)
{
    SetLabelText(status, StatusText(settle::RowLook::Lost));
    status->show();
    SetLabelText(amount, stakeText.left(amount->parentWidget()->width() - amount->x()));
    amount->setAccessibleName(QString("%1: потеряно %2").arg(panel->accessibleName(), amount->text()));
    SetTextColour(amount, kRed);
    amount->show();
}

} // namespace sheet
