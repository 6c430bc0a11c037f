// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "OpenAddress.h"

#include <QDesktopServices>
#include <QUrl>

namespace sheet {

void OpenAddress(const QUrl& url, const QWidget&)
{
    // xdg-open (or the portal) runs detached: nothing waits for the browser.
    QDesktopServices::openUrl(url);
}

} // namespace sheet
