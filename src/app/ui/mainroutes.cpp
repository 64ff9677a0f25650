#include "app/ui/mainroutes.h"

#include "app/programstate.h"
#include "floors/ui/dragdrop.h"
#include "floors/ui/floormanagement.h"
#include "floors/ui/floors.h"
#include "floors/ui/highlight.h"
#include "floors/ui/nameediting.h"
#include "floors/ui/zoom.h"
#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/staffmembers.h"
#include "userinfo/ui/staffrecordevents.h"
#include "userinfo/ui/userinfo.h"

namespace tallimar::route {

// Each function below calls the operation of the same name once that
// operation is written; until then it does nothing and its commands are
// shown disabled.

void Zoom(ZoomDirection direction) {
    if (direction == ZoomDirection::In) {
        tallimar::zoomIn();
    } else {
        tallimar::zoomOut(state().project().options.ZoomEntire);
    }
}
void LocateUser() { tallimar::locateChosenMember(); }
void AddFloor() { tallimar::addFloorplan(); }
void RemoveFloor() { tallimar::removeFloorplan(); }
void EditFloorplan(const QString& path) { tallimar::editFloorplan(path); }
bool Load_Floor(const QString& path) { return tallimar::loadFloor(path); }

void AddUser(float x, float y) { tallimar::addMember(x, y); }
void DeleteUser(int staffSlot) { tallimar::deleteMember(staffSlot); }
void NametoList(int staffSlot) { tallimar::moveNameToList(staffSlot); }
void NameToFloor(float x, float y) { tallimar::moveChosenNameToPlan(x, y); }
void EditNotPnlName(int staffSlot) { tallimar::endNameEditing(staffSlot); }

void LoadUserForm(int loadIndex) { tallimar::LoadUserForm(loadIndex); }
void AddPicture() {
    const FrmUserInfo* form = userInfoForm();
    tallimar::AddPicture(form ? form->formFields.CurrentIndex : -1);
}
void RemovePicture() { tallimar::RemovePicture(); }


}  // namespace tallimar::route
