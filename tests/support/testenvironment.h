#pragma once

#include <QTemporaryDir>

#include <memory>

namespace tallimar {

// What every test program sets up around its tests. Made first thing in
// main, before the application object and before anything reads settings:
// HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME and XDG_RUNTIME_DIR
// point into a fresh temporary folder, so no test touches the user's real
// settings, and QT_QPA_PLATFORM is "offscreen" unless already set.
// installServices() (after the application object exists) fixes the locale
// to US English and puts test services into state(): a DialogDouble that
// fails any test showing a dialog it did not expect, a settings store and a
// program folder inside the temporary folder, a FormRegistry and a
// ShellDouble. Fixtures derived from StateFixture replace these per test.
class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    TestEnvironment(const TestEnvironment&) = delete;
    TestEnvironment& operator=(const TestEnvironment&) = delete;

    void installServices();
    const QString& folder() const { return folder_; }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_;
};

}  // namespace tallimar
