// How compiling criteria grows with their length: chains of "and" as long as
// a search over many values makes, which should take time in proportion.
#include "benchsupport.h"

#include "platform/criteria.h"
#include "platform/fielddef.h"

#include <QStringList>

#include <cstdio>

namespace tallimar::bench {

namespace {

QString andChain(int terms) {
    QStringList parts;
    parts.reserve(terms);
    for (int i = 0; i < terms; ++i) parts << QStringLiteral("[LoadIndex] <> %1").arg(i);
    return parts.join(QStringLiteral(" and "));
}

}  // namespace

void runCriteriaBenchmark() {
    const std::vector<FieldDef> fields{FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Integer),
                                       FieldDef::text(QStringLiteral("LastName"), 40, true)};
    double perTermAtFirst = 0;
    for (const int terms : {1000, 4000, 16000, 32000}) {
        const QString criteria = andChain(terms);
        const double ms = bestMillisecondsOf(3, [&] { compileCriteria(criteria, fields); });
        if (perTermAtFirst == 0) perTermAtFirst = ms / terms;
        char what[80];
        std::snprintf(what, sizeof what, "compile a chain of %d and-terms (best of 3)", terms);
        std::printf("%-58s %12.1f %12s %10.1f\n", what, ms, "", peakMemoryMegabytes());
        if (terms == 32000 && perTermAtFirst > 0) {
            std::printf("%-58s %12.1f\n", "  time per term against 1000 terms (goal: about 1)",
                        ms / terms / perTermAtFirst);
        }
    }
}

}  // namespace tallimar::bench
