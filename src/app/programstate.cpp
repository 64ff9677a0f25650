/*
 * Holds the one process-wide state and keeps its staff list and floor tabs the same objects its
 * document shares. The first call of state() builds it with a document of its own; useDocument
 * then swaps document, list and tabs together. resetProjectState empties these objects but does
 * not replace them.
 */
#include "app/programstate.h"

#include "platform/engineerror.h"
#include "project/floortabs.h"
#include "project/stafflistmodel.h"

namespace tallimar {

ProgramState& state() {
    static ProgramState& instance = []() -> ProgramState& {
        static ProgramState s;
        s.document_ = std::make_shared<ProjectDocument>();
        s.staffList = s.document_->sharedStaffList();
        s.floorTabs = s.document_->sharedFloorTabs();
        installPlatformServices(s);
        return s;
    }();
    return instance;
}

void ProgramState::useDocument(std::shared_ptr<ProjectDocument> document) {
    document_ = std::move(document);
    staffList = document_->sharedStaffList();
    floorTabs = document_->sharedFloorTabs();
}

SettingsStore& ProgramState::settingsStore() const {
    if (!settings) throw EngineError(ProgramErrorCode::Internal, QStringLiteral("No settings store is installed"));
    return *settings;
}

void resetProjectState() {
    ProgramState& s = state();
    // Members not copied over below fall back to their starting values, so a service added to the
    // state needs a line here or a reset drops it.
    ProgramState fresh;
    fresh.dialogs = s.dialogs;
    fresh.settings = s.settings;
    fresh.forms = s.forms;
    fresh.shell = s.shell;
    fresh.programFolder = s.programFolder;
    // The windows stay connected to the same document; only what it holds goes.
    fresh.document_ = s.document_;
    // The windows stay bound to the same list and tabs; only their contents go.
    fresh.staffList = s.staffList;
    fresh.floorTabs = s.floorTabs;
    s = std::move(fresh);
    s.document_->reset();
    s.staffList->clear();
    s.staffList->setCaption(QString());
    s.staffList->setEnabled(false);
    s.floorTabs->clear();
    s.floorTabs->setVisible(false);
    s.floorTabs->setEnabled(true);
}

}  // namespace tallimar
