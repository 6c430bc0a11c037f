// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "HelpLegend.h"

namespace sheet {

QStringList HelpLegend::Items()
{
    return {
        tr("поле для имени бойца;"),
        tr("переключатель, которым отмечают победителя или исход боя; он запускает расчёт;"),
        tr("поля соотношения ставок;"),
        tr("поле для имени игрока;"),
        tr("поле для величины ставки игрока;"),
        tr("переключатель, которым игрок выбирает победителя или исход боя;"),
        tr("сумма, проигранная после поражения;"),
        tr("сумма, выигранная после победы;"),
        tr("кнопка, сбрасывающая ставку игрока."),
    };
}

std::array<QString, 3> HelpLegend::ClosingLine()
{
    return {tr("Для расчёта должны быть "), tr("правильно заполнены"),
        tr(" поля 1, 2, 3 (общие) и 6 (для каждого игрока).")};
}

QString HelpLegend::Description()
{
    QString description = tr("Снимок листа ставок с девятью пронумерованными рамками.");
    const QStringList items = Items();
    for (qsizetype i = 0; i < items.size(); ++i)
        description += QStringLiteral(" %1 — %2").arg(i + 1).arg(items[i]);
    const auto closing = ClosingLine();
    return description + u' ' + closing[0] + closing[1] + closing[2];
}

} // namespace sheet
