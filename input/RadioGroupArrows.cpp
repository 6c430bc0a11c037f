// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "RadioGroupArrows.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace sheet {
namespace {

// Where an arrow moves in a group: 1 on, -1 back, 0 for another key.
int Step(int key)
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return -1;
    default:
        return 0;
    }
}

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
        const int step = Step(key->key());
        if (step == 0)
            return false;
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
