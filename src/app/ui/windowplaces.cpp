#include "app/ui/windowplaces.h"

#include "options/options.h"
#include "platform/engineerror.h"

#include <QByteArray>
#include <QMainWindow>

namespace tallimar {

namespace {

const QString GeometryKey = QStringLiteral("Main Window Geometry");
const QString StateKey = QStringLiteral("Main Window State");

// Window places are a convenience: a settings store that cannot be read or
// written leaves the windows where the program puts them at first start.
QByteArray readPlace(const QString& key) {
    try {
        return QByteArray::fromBase64(readGeneralSetting(key).toLatin1());
    } catch (const EngineError&) {
        return {};
    }
}

void writePlace(const QString& key, const QByteArray& place) {
    try {
        writeGeneralSetting(key, QString::fromLatin1(place.toBase64()));
    } catch (const EngineError&) {
    }
}

}  // namespace

bool restoreWindowPlaces(QMainWindow& window) {
    const QByteArray geometry = readPlace(GeometryKey);
    if (geometry.isEmpty() || !window.restoreGeometry(geometry)) return false;
    const QByteArray state = readPlace(StateKey);
    if (!state.isEmpty()) window.restoreState(state);
    return true;
}

void saveWindowPlaces(const QMainWindow& window) {
    writePlace(GeometryKey, window.saveGeometry());
    writePlace(StateKey, window.saveState());
}

}  // namespace tallimar
