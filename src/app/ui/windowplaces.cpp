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
QByteArray readPlace(SettingsStore* settings, const QString& key) {
    if (!settings) return {};
    try {
        return QByteArray::fromBase64(readGeneralSetting(*settings, key).toLatin1());
    } catch (const EngineError&) {
        return {};
    }
}

void writePlace(SettingsStore* settings, const QString& key, const QByteArray& place) {
    if (!settings) return;
    try {
        writeGeneralSetting(*settings, key, QString::fromLatin1(place.toBase64()));
    } catch (const EngineError&) {
    }
}

}  // namespace

bool restoreWindowPlaces(QMainWindow& window, SettingsStore* settings) {
    const QByteArray geometry = readPlace(settings, GeometryKey);
    if (geometry.isEmpty() || !window.restoreGeometry(geometry)) return false;
    const QByteArray state = readPlace(settings, StateKey);
    if (!state.isEmpty()) window.restoreState(state);
    return true;
}

void saveWindowPlaces(const QMainWindow& window, SettingsStore* settings) {
    writePlace(settings, GeometryKey, window.saveGeometry());
    writePlace(settings, StateKey, window.saveState());
}

}  // namespace tallimar
