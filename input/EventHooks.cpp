// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "EventHooks.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace sheet {

namespace {

// An event filter on a widget, which owns it: `handle` sees each event and
// says whether it is consumed.
class Hook final : public QObject {
public:
    Hook(QWidget& widget, std::function<bool(Hook&, QEvent*)> handle)
        : QObject(&widget)
        , handle_(std::move(handle))
    {
        widget.installEventFilter(this);
    }

    QWidget& Widget() const { return *static_cast<QWidget*>(parent()); }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return handle_(*this, event); }

private:
    std::function<bool(Hook&, QEvent*)> handle_;
};

} // namespace

void AfterFirstPaint(QWidget& widget, std::function<void()> then)
{
    new Hook(widget, [then = std::move(then)](Hook& hook, QEvent* event) {
        if (event->type() != QEvent::Paint)
            return false;
        hook.Widget().removeEventFilter(&hook);
        // Runs after the frame this paint belongs to has been flushed.
        QTimer::singleShot(0, &hook.Widget(), then);
        hook.deleteLater();
        return false;
    });
}

} // namespace sheet
