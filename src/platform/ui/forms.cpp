/*
 * Looks windows up in the shared form registry and unloads them through it; without a registry
 * nothing counts as loaded, so UnloadForm() returns true.
 */
#include "platform/ui/forms.h"

#include "platform/formregistry.h"
#include "platform/services.h"

#include <QWidget>

namespace tallimar {

QWidget* loadedForm(const QString& name) {
    if (!platformServices().forms) return nullptr;
    return qobject_cast<QWidget*>(platformServices().forms->find(name));
}

bool UnloadForm(const QString& name) {
    QWidget* form = loadedForm(name);
    if (!form) return true;
    if (!form->close()) return false;
    platformServices().forms->remove(form);
    form->deleteLater();
    return true;
}

}  // namespace tallimar
