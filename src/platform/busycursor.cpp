/*
 * Pairs one push onto Qt's stack of override cursors with at most one pop, so that an early
 * restore followed by the destructor still leaves that stack balanced.
 */
#include "platform/busycursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace tallimar {

BusyCursor::BusyCursor() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    active_ = true;
}

BusyCursor::~BusyCursor() { restore(); }

void BusyCursor::restore() {
    if (!active_) return;
    active_ = false;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace tallimar
