#pragma once

#include <QString>

#include <vector>

namespace tallimar {

// The columns of the tab loaded on the information form and the field last
// clicked there.
struct FormFieldsState {
    // Column type code and control index of the field last clicked, -1 when none.
    int CurrentType = 0;
    int CurrentIndex = 0;
    // Column type and name by control index of the loaded tab.
    std::vector<int> FieldTypes;
    std::vector<QString> FieldNames;
};

}  // namespace tallimar
