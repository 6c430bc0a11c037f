// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "HelpLegend.h"

namespace sheet::HelpLegend {

QStringList Items()
{
    return {
        QString("поле для имени бойца;"),
        QString("переключатель, которым отмечают победителя или исход боя; он запускает расчёт;"),
        QString("поля соотношения ставок;"),
        QString("поле для имени игрока;"),
        QString("поле для величины ставки игрока;"),
        QString("переключатель, которым игрок выбирает победителя или исход боя;"),
        QString("сумма, проигранная после поражения;"),
        QString("сумма, выигранная после победы;"),
        QString("кнопка, сбрасывающая ставку игрока."),
    };
}

std::array<QString, 3> ClosingLine()
{
    return {QString("Для расчёта должны быть "), QString("правильно заполнены"),
        QString(" поля 1, 2, 3 (общие) и 6 (для каждого игрока).")};
}

QString Description()
{
    QString description = QString("Снимок листа ставок с девятью пронумерованными рамками.");
    const QStringList items = Items();
    for (qsizetype i = 0; i < items.size(); ++i)
        description += QStringLiteral(" %1 — %2").arg(i + 1).arg(items[i]);
    const auto closing = ClosingLine();
    return description + u' ' + closing[0] + closing[1] + closing[2];
}

} // namespace sheet::HelpLegend
