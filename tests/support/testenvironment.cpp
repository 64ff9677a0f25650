#include "testenvironment.h"

#include "project/passwords.h"

#include "app/programstate.h"
#include "dialogdouble.h"
#include "platform/formregistry.h"
#include "platform/settingsstore.h"
#include "shelldouble.h"

#include <QDir>
#include <QFile>
#include <QLocale>

#include <cstdlib>
#include <stdexcept>

namespace tallimar {

TestEnvironment::TestEnvironment() {
    dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QLatin1String("/tallimar-tests-XXXXXX"));
    if (!dir_->isValid()) throw std::runtime_error("cannot make the tests' temporary folder");
    folder_ = dir_->path();
    auto point = [this](const char* variable, const QString& sub) {
        const QString path = folder_ + QLatin1Char('/') + sub;
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
        return path;
    };
    point("HOME", QStringLiteral("home"));
    point("XDG_CONFIG_HOME", QStringLiteral("home/.config"));
    point("XDG_DATA_HOME", QStringLiteral("home/.local/share"));
    point("XDG_CACHE_HOME", QStringLiteral("home/.cache"));
    // The machine's own configuration and installed data stay out of sight,
    // so a settings file in /etc/xdg or an installed copy of the program's
    // data changes no test.
    point("XDG_CONFIG_DIRS", QStringLiteral("system/config"));
    point("XDG_DATA_DIRS", QStringLiteral("system/share"));
    // Qt wants the runtime folder to be private to the user.
    const QString runtime = point("XDG_RUNTIME_DIR", QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

TestEnvironment::~TestEnvironment() {
    // The services may hold files in the folder about to be removed.
    state().settings.reset();
    state().dialogs.reset();
    state().forms.reset();
    state().shell.reset();
    state().project().database.reset();
}

void TestEnvironment::installServices() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ProgramState& s = state();
    s.dialogs = std::make_shared<DialogDouble>();
    s.settings = std::make_shared<SettingsStore>(folder_ + QLatin1String("/settings"));
    s.forms = std::make_shared<FormRegistry>();
    s.shell = std::make_shared<ShellDouble>();
    s.programFolder = folder_ + QLatin1String("/program");
    QDir().mkpath(s.programFolder);
    // Password digests at the lowest cost, so tests that log in stay quick.
    useMinimumPasswordHashLimits();
}

}  // namespace tallimar
