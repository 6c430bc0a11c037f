// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

class QScrollArea;
class QWidget;

namespace sheet {

// Scrolls the area whose scrolled widget holds `control`, if it lies in one,
// so that all of the control is in view; of a control larger than the view,
// its top left part.
void ScrollIntoView(QWidget* control);

// Scrolls every control of the area that takes the focus into view, however
// it gets there. Qt scrolls only on Tab, and for an edit only its cursor
// into view, which leaves the rest of the field hidden.
void KeepFocusInView(QScrollArea* area);

} // namespace sheet
