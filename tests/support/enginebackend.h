#pragma once

#include "testserver.h"

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <string>

namespace tallimar {

// The two kinds of project the record engine keeps: its own tests run on
// both as one parameterised suite.
enum class Backend { File, Server };

inline std::string backendName(const ::testing::TestParamInfo<Backend>& tested) {
    return tested.param == Backend::File ? "File" : "Server";
}

// Project locations of a test on one backend: a file in the test's folder,
// or a database of its own on the test cluster, one for each name.
class BackendLocations {
public:
    Backend backend = Backend::File;

    QString pathOf(const QString& name) {
        if (backend == Backend::File) return dir_.filePath(name);
        auto& database = databases_[name];
        if (!database) database = std::make_unique<TestServerDatabase>();
        return database->location();
    }

private:
    QTemporaryDir dir_;
    std::map<QString, std::unique_ptr<TestServerDatabase>> databases_;
};

}  // namespace tallimar

// Skips a server test, with the reason, where no server programs exist.
#define TALLIMAR_SKIP_WITHOUT_SERVER(backend)                                                                         \
    if ((backend) == ::tallimar::Backend::Server && !::tallimar::TestServerDatabase::unavailableReason().isEmpty()) { \
        GTEST_SKIP() << ::tallimar::TestServerDatabase::unavailableReason().toStdString();                            \
    }
