#include "app/ui/mainroutes.h"

namespace tallimar::route {

// Each function below calls the operation of the same name once that
// operation is written; until then it does nothing and its commands are
// shown disabled.

}  // namespace tallimar::route
