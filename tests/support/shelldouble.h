#pragma once

#include "platform/shellservice.h"

#include <QStringList>

namespace tallimar {

// Stands in for the desktop in tests: records every file it is asked to
// open and answers with `answer` (true: a program was started).
class ShellDouble : public ShellService {
public:
    bool openWithAssociatedProgram(const QString& path) override {
        opened.push_back(path);
        return answer;
    }

    QStringList opened;
    bool answer = true;
};

}  // namespace tallimar
