// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

namespace sheet {

// A label that works as a link for every user: a left click released over
// it, Enter while it has the focus (it is a Tab stop, framed while focused)
// and a screen reader's Press (it reads as a link) each activate it once; a
// held Enter activates it once. It shows the hand-shaped pointer.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    explicit LinkLabel(QWidget* parent);

signals:
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace sheet
