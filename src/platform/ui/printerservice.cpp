/*
 * Keeps one high-resolution QPrinter in a function-local static, so every caller shares its
 * settings.
 */
#include "platform/ui/printerservice.h"

#include <QPrinter>

namespace tallimar {

QPrinter& sharedPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

}  // namespace tallimar
