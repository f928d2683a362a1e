/*
 * Queues work to the event loop of the application object, which must exist.
 */
#include "platform/deferred.h"

#include <QCoreApplication>

void erledige_spaeter(std::function<void()> arbeit) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(arbeit), Qt::QueuedConnection);
}
