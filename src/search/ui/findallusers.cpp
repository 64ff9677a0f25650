/*
 * Rebuilds the staff list through the program-wide state: the list is emptied, the tables behind
 * the two display fields are opened, Fill_List refills it from them, and the selection and the
 * open floor follow. Opening, filling and loading each run in a reportingStep of their own, so a
 * failure in one is told and the next is still tried.
 */
#include "search/ui/findallusers.h"

#include "app/programstate.h"
#include "floors/ui/floors.h"
#include "platform/busycursor.h"
#include "platform/database.h"
#include "platform/messages.h"
#include "platform/recordset.h"
#include "platform/ui/forms.h"
#include "project/floortabs.h"
#include "project/stafflist.h"
#include "project/stafflistmodel.h"

namespace tallimar {

namespace {

std::unique_ptr<Recordset> openDisplayFieldTable(const DisplayFieldRef& field) {
    if (field.TableName.trimmed().isEmpty()) return nullptr;
    return state().project().database->openRecordset(field.TableName, Database::RecordsetType::Dynaset);
}

}  // namespace

void Find_AllUsers() {
    ProgramState& s = state();
    const QString label = QStringLiteral("Find_AllUsers_ERR: ");
    BusyCursor busy;
    s.staffList->clear();
    // Either stays null when its field names no table or the table fails to open; Fill_List is
    // called all the same.
    std::unique_ptr<Recordset> first;
    std::unique_ptr<Recordset> second;
    reportingStep(label, [&] { first = openDisplayFieldTable(s.project().displayField1); });
    reportingStep(label, [&] { second = openDisplayFieldTable(s.project().displayField2); });
    reportingStep(label, [&] { Fill_List(first.get(), second.get()); });
    if (s.staffList->count() > 0) {
        s.staffList->setListIndex(0);
        s.selection().choose(s.staffList->itemData(0));
    }
    if (loadedForm(QStringLiteral("FrmFloors")) && s.floorTabs->selected() >= 0) {
        reportingStep(label, [&] { Load_Floor(s.project().floorPaths.value(s.floorTabs->selected())); });
    }
}

}  // namespace tallimar
