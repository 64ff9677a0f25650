#include "app/ui/mainroutes.h"

#include "userinfo/ui/frmuserinfo.h"
#include "userinfo/ui/staffrecordevents.h"
#include "userinfo/ui/userinfo.h"

namespace tallimar::route {

// Each function below calls the operation of the same name once that
// operation is written; until then it does nothing and its commands are
// shown disabled.

void LoadUserForm(int loadIndex) { tallimar::LoadUserForm(loadIndex); }
void AddPicture() {
    const FrmUserInfo* form = userInfoForm();
    tallimar::AddPicture(form ? form->formFields.CurrentIndex : -1);
}
void RemovePicture() { tallimar::RemovePicture(); }


}  // namespace tallimar::route
