// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SettlementTable.h"

#include "CoreText.h"

#include <QMimeData>

namespace exporting {
namespace {

QString SideText(const SheetEntries& sheet, settle::Side side)
{
    switch (side) {
    case settle::Side::Fighter1:
        return sheet.fighter1.isEmpty() ? QString("Боец №1") : sheet.fighter1;
    case settle::Side::Fighter2:
        return sheet.fighter2.isEmpty() ? QString("Боец №2") : sheet.fighter2;
    case settle::Side::Draw:
        break;
    }
    return QString("Ничья");
}

// The two texts of a shown slot, as the sheet writes them.
QStringList ResultCells(const settle::RowResult& result)
{
    const QString amount = result.look == settle::RowLook::Won ? ToQString(result.amount) : ToQString(result.stake);
    return {ToQString(settle::StatusWord(result.look)), amount};
}

} // namespace

QList<QStringList> SettlementLines(const SheetEntries& sheet, std::int32_t maxWin)
{
    QList<QStringList> players;
    bool anyResult = false;
    for (int i = 0; i < settle::kRows; ++i) {
        const PlayerEntry& player = sheet.players[i];
        if (player.stake.isEmpty())
            continue; // no bet
        QStringList line{QString::number(i + 1), player.name, player.stake, SideText(sheet, player.choice)};
        if (sheet.outcome && player.resultShown) {
            const auto result = settle::SettleRow(
                *sheet.outcome, View(sheet.ratio1), View(sheet.ratio2), View(player.stake), player.choice, maxWin);
            if (result) {
                line << ResultCells(*result);
                anyResult = true;
            }
        }
        players << line;
    }
    // The ratio with the sheet's own label: alone, a spreadsheet reads "2 : 3" as a time of day.
    QStringList head{sheet.fighter1, sheet.fighter2, "Соотношение ставок: " + sheet.ratio1 + " : " + sheet.ratio2};
    if (anyResult)
        head << (*sheet.outcome == settle::Side::Draw ? QString("Ничья")
                                                      : "Победитель: " + SideText(sheet, *sheet.outcome));
    return QList<QStringList>{head} + players;
}

QString TabSeparated(const QList<QStringList>& lines)
{
    QStringList text;
    for (const QStringList& line : lines) {
        QStringList cells;
        for (QString cell : line)
            cells << cell.replace(u'\t', u' ').replace(u'\r', u' ').replace(u'\n', u' ');
        text << cells.join(u'\t');
    }
    return text.join(u'\n');
}

QString HtmlTable(const QList<QStringList>& lines)
{
    // The character set is named: a spreadsheet that reads the HTML from the
    // clipboard may otherwise take it for Latin-1.
    QString html("<html><head><meta charset=\"utf-8\"></head><body><table>");
    for (const QStringList& line : lines) {
        html += "<tr>";
        for (const QString& cell : line)
            html += "<td>" + cell.toHtmlEscaped() + "</td>";
        html += "</tr>";
    }
    return html + "</table></body></html>";
}

QMimeData* SettlementMimeData(const SheetEntries& sheet, std::int32_t maxWin)
{
    const QList<QStringList> lines = SettlementLines(sheet, maxWin);
    auto* data = new QMimeData;
    data->setText(TabSeparated(lines));
    data->setHtml(HtmlTable(lines));
    return data;
}

} // namespace exporting
