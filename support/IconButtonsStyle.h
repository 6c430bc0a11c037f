// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QProxyStyle>

// Fusion as desktops set it up: Qt's generic Unix theme on X11 puts pictures
// on the buttons of dialogs, the offscreen platform does not.
class IconButtonsStyle : public QProxyStyle {
public:
    IconButtonsStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }

    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
