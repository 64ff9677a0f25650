#include "platform/ui/forms.h"

#include "app/programstate.h"
#include "platform/formregistry.h"

#include <QWidget>

namespace tallimar {

QWidget* loadedForm(const QString& name) {
    if (!state().forms) return nullptr;
    return qobject_cast<QWidget*>(state().forms->find(name));
}

void UnloadForm(const QString& name) {
    QWidget* form = loadedForm(name);
    if (!form) return;
    state().forms->remove(form);
    form->close();
    form->deleteLater();
}

}  // namespace tallimar
