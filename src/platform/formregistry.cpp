#include "platform/formregistry.h"

#include <algorithm>

namespace tallimar {

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

void FormRegistry::add(const QString& name, QObject* form) {
    if (form == nullptr) return;
    // A window registered again (under its own or another name) keeps one entry.
    remove(form);
    entries_.push_back(Entry{name, form});
}

void FormRegistry::remove(QObject* form) {
    std::erase_if(entries_, [form](const Entry& e) { return e.form.isNull() || e.form.data() == form; });
}

bool FormRegistry::isLoaded(const QString& name) const { return find(name) != nullptr; }

QObject* FormRegistry::find(const QString& name) const {
    // A destroyed window's pointer has become null; it no longer counts.
    for (const Entry& entry : entries_) {
        if (!entry.form.isNull() && sameName(entry.name, name)) return entry.form.data();
    }
    return nullptr;
}

void FormRegistry::clear() { entries_.clear(); }

}  // namespace tallimar
