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

// The information form and its designer
void LoadUserForm(int loadIndex);
// The Add Tab dialog, modal.
void ShowAddTab();
void DeleteTab();
// Adds a field of that column type (10 text, 12 memo, 11 picture, 1 check
// box, 6 number, 8 date) to the tab shown.
void AddField(int fieldType);
// Deletes the field at that position of the information form's fields.
void DeleteField(int fieldIndex);
// Adds or replaces the picture of the selected picture field.
void AddPicture();
// Empties the picture of the selected picture field.
void RemovePicture();

// Windows of their own, each shown modeless when the command is chosen.
void ShowFind();
void ShowPrint();
void ShowExport();
void ShowPermissions();
// The Report Writer, with its first report selected when it lists any.
void ShowReportDefs();
void Import();
void Displayoptions();

}  // namespace route
}  // namespace tallimar
