#pragma once

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace sheet {

// The controls of one player row and the looks of its result slot.
struct PlayerRow {
    PlayerRow(QWidget* client, int row);

    QLineEdit* gamer;
    QLineEdit* stavka;
    std::array<QRadioButton*, 3> vib; // fighter 1, fighter 2, draw
    QLabel* status;
    QLabel* amount;
    QPushButton* fake;

    void ClearSlot();
    void ShowWon(const QString& amountText);
    void ShowLost();
};

} // namespace sheet
