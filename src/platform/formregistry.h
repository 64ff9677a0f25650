#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace tallimar {

// The windows that are loaded, by name, so that any part of the program can
// ask whether a window is open before it touches it.
class FormRegistry {
public:
    // A window registers itself when it is loaded; it leaves the registry
    // when it is destroyed or unregisters itself when unloaded.
    void add(const QString& name, QObject* form);
    void remove(QObject* form);
    bool isLoaded(const QString& name) const;
    QObject* find(const QString& name) const;
    void clear();

private:
    struct Entry {
        QString name;
        QPointer<QObject> form;
    };
    std::vector<Entry> entries_;
};

}  // namespace tallimar
