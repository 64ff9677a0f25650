#include "platform/ui/forms.h"

#include "app/programstate.h"
#include "platform/formregistry.h"

#include <QWidget>

namespace tallimar {

QWidget* loadedForm(const QString& name) {
    if (!state().forms) return nullptr;
    return qobject_cast<QWidget*>(state().forms->find(name));
}

bool UnloadForm(const QString& name) {
    QWidget* form = loadedForm(name);
    if (!form) return true;
    if (!form->close()) return false;
    state().forms->remove(form);
    form->deleteLater();
    return true;
}

}  // namespace tallimar
