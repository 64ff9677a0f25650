#pragma once

class QPrinter;

namespace tallimar {

// The one printer of the process: the printer set-up dialog changes it and
// every printing operation prints on it, as with the platform's default
// printer. Made on first use (after the application object exists).
QPrinter& sharedPrinter();

}  // namespace tallimar
