#include "app/ui/mainroutes.h"

namespace tallimar::route {

// Each function below calls the operation of the same name once that
// operation is written; until then the command is there but does nothing.

void ZoomIn() {}
void ZoomOut() {}
void LocateUser() {}
void AddFloor() {}
void RemoveFloor() {}
void EditFloorplan(const QString& path) {}
bool Load_Floor(const QString& path) { return false; }

void AddUser(float x, float y) {}
void DeleteUser(int staffSlot) {}
void NametoList(int staffSlot) {}
void NameToFloor(float x, float y) {}
void EditNotPnlName(int staffSlot) {}

void LoadUserForm(int loadIndex) {}
void ShowAddTab() {}
void DeleteTab() {}
void AddField(int fieldType) {}
void DeleteField(int fieldIndex) {}
void AddPicture() {}
void RemovePicture() {}

void ShowFind() {}
void ShowPrint() {}
void ShowExport() {}
void ShowPermissions() {}
void ShowReportDefs() {}
void Import() {}
void Displayoptions() {}

}  // namespace tallimar::route
