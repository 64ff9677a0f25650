#pragma once

#include <QDate>
#include <QString>

namespace tallimar {

class PagePrinter;

// The serif face reports and floorplans are printed in.
QString printSerifFamily();

// Prints the top of a report's or a floorplan's first page: the date at the
// right when asked for (today when `date` is not valid) and the title centred
// in 20 points. Returns the height of the title's line, 0 without a title.
double printDateAndTitle(PagePrinter& printer, bool printDate, const QDate& date, const QString& title);

}  // namespace tallimar
