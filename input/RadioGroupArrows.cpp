// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "RadioGroupArrows.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace sheet {
namespace {

class WalkRound final : public QObject {
public:
    explicit WalkRound(const QList<QRadioButton*>& group)
        : QObject(group.first())
        , group_(group)
    {
        for (QRadioButton* button : group)
            button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        int step = 0;
        switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            step = 1;
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            step = -1;
            break;
        default:
            return false;
        }
        const qsizetype size = group_.size();
        QRadioButton* next = group_[(group_.indexOf(static_cast<QRadioButton*>(watched)) + step + size) % size];
        next->setFocus(Qt::OtherFocusReason);
        next->click();
        return true;
    }

private:
    QList<QRadioButton*> group_;
};

} // namespace

void ArrowsWalkRound(const QList<QRadioButton*>& group)
{
    new WalkRound(group);
}

} // namespace sheet
