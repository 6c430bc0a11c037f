// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

class QElapsedTimer;
class QWidget;

namespace sheet {

// Closes `window` once the burst of presses that closes it is over (presses
// each within the platform's double-click interval of the one before), not at
// once: gone, it would uncover what lies beneath (another sheet opened at the
// same place, with its own "Х" there), and the burst's next press would land
// on that. Until then the window is disabled, and looks it, so it takes no
// press; it closes one interval after the latest press made on it. For the
// press that closes it, `sincePress` was started when it was made (a
// button's pressed() comes before its clicked(), also from click()).
void CloseAfterTheBurst(QWidget& window, const QElapsedTimer& sincePress);

} // namespace sheet
