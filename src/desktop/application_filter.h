#pragma once
// Application-wide event filters that watch every window: one of each kind,
// made and installed by its first use.
#include <QCoreApplication>
#include <QPointer>

namespace vantrel {

// `Filter` is a QObject made with its parent.
template <class Filter> Filter& applicationFilter()
{
    static QPointer<Filter> instance;
    if (!instance) {
        instance = new Filter(qApp);
        qApp->installEventFilter(instance);
    }
    return *instance;
}

} // namespace vantrel
