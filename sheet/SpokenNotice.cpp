// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "SpokenNotice.h"

#include <QAccessibleWidget>

namespace sheet {
namespace {

QAccessibleInterface* NoticeInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String(SpokenNotice::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

// Qt looks up a widget's accessible interface by the class of the object as
// far as it is built, and keeps the first it finds: the notice joins its
// parent only once it is a notice.
SpokenNotice::SpokenNotice(QWidget* parent)
{
    QAccessible::installFactory(&NoticeInterface); // once: Qt keeps a factory only once
    setParent(parent);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void SpokenNotice::Say(const QString& text)
{
    hide();
    setAccessibleName(text);
    show();
}

} // namespace sheet
