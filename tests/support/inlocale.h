#pragma once

#include <QLocale>

namespace tallimar {

// Puts the program in another locale for one block, and back in the tests'
// own (US English) at its end.
//
//     InLocale british("en_GB");
class InLocale {
public:
    explicit InLocale(const char* name) : before_(QLocale()) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~InLocale() { QLocale::setDefault(before_); }
    InLocale(const InLocale&) = delete;
    InLocale& operator=(const InLocale&) = delete;

private:
    QLocale before_;
};

}  // namespace tallimar
