#include "MessageBoxes.h"

#include <QMessageBox>

namespace sheet {

// Both boxes have no parent, so Qt centres them on the screen and they are
// modal for the whole application.
void QtMessageBoxes::Inform(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.exec();
}

bool QtMessageBoxes::AskYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString(), text, QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace sheet
