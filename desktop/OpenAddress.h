// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

class QUrl;
class QWidget;

namespace sheet {

// Asks the desktop to open `url` in the default browser, on behalf of
// `owner`, and returns at once. Whether it worked is not looked at and never
// reported: without a browser nothing happens. On Windows the shell opens it
// with its default verb and shows the browser without activating it; elsewhere
// Qt's desktop services start it.
void OpenAddress(const QUrl& url, const QWidget& owner);

} // namespace sheet
