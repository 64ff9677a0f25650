#pragma once

#include <QString>

namespace tallimar {

// The operations the main window's commands lead to that windows still to
// be written carry out. Each command calls exactly one of these;
// an operation that is not yet part of the program does nothing here, and
// its commands are listed as not yet built (app/commandrules.h), so they are
// shown disabled. Connecting it means filling in its one function in
// mainroutes.cpp and taking its commands off that list.
namespace route {

// Windows of their own, each shown modeless when the command is chosen.

}  // namespace route
}  // namespace tallimar
