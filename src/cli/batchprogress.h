#pragma once

#include <QString>

#include <cstdio>

namespace tallimar::batch {

// A progress bar on standard error for long work, drawn only when standard
// error is a terminal and the work is long (1000 steps or more), so that a
// scheduled job's mail holds nothing but the messages.
class BatchProgress {
public:
    BatchProgress(const QString& caption, long long total, std::FILE* stream = stderr);
    ~BatchProgress();
    BatchProgress(const BatchProgress&) = delete;
    BatchProgress& operator=(const BatchProgress&) = delete;

    // Some more of the work is done; always true, for callers that cancel
    // on false.
    bool show(long long done, long long total);
    // Some more of work whose size is not known beforehand: the count so
    // far ("Reading the directory: 12000"); always true.
    bool showCount(long long done);
    void finish();
    bool drawn() const { return active_; }

    static constexpr long long LongWork = 1000;

private:
    QString caption_;
    std::FILE* stream_;
    bool active_ = false;
    int shownPercent_ = -1;
};

}  // namespace tallimar::batch
