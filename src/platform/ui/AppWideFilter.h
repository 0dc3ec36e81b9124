#pragma once

#include <QApplication>

// Installs a `Filter` (an event filter constructed from its parent) on the whole program, once:
// a second call finds it by `name` among the application's children.
template <class Filter> void installAppWideFilter(QLatin1String name) {
    if (!qApp || qApp->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new Filter(qApp);
    filter->setObjectName(name);
    qApp->installEventFilter(filter);
}
