#pragma once

#include "platform/usernotice.h"
#include "print/printnotices.h"

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace tallimar {

class PagePrinter;

// Draws a printout's pages on a PagePrinter; told how far it is through the
// progress, it returns why it stopped, or nothing when it finished.
using PrintDrawing = std::function<std::optional<UserNotice>(PagePrinter& printer, const PrintProgress& progress)>;

enum class PrintResult { Printed, Failed, Cancelled };

// Prints on the printer while a progress window with the status text shows
// and keeps the other windows from being used; its Cancel stops the
// printout and discards it. A failure is shown before this returns.
PrintResult printWithProgress(QPrinter& printer, const QString& statusText, const PrintDrawing& drawing,
                              QWidget* parent);

// Shows the same pages in a print preview first, from which they can be
// printed on that printer.
void previewPrintout(QPrinter& printer, const QString& title, const PrintDrawing& drawing, QWidget* parent);

// The printer set-up dialog over the default printer (or a PDF file); a
// failure shows the standard message with that label.
void choosePrinter(const QString& errorLabel);

}  // namespace tallimar
