#pragma once

#include "platform/services.h"
#include "project/projectdocument.h"

#include <memory>

namespace tallimar {

class SettingsStore;
class ShellService;
class StaffListModel;
class FloorTabs;

// What the program still reaches process-wide while the windows come to be
// handed what they use: the services, the project document and the window
// state several windows read. There is exactly one, reached through
// state(). The services the lowest layer uses as well (dialogs, forms,
// program folder) are its PlatformServices part.
struct ProgramState : PlatformServices {
    // The open project, the user and the chosen member, with the operations
    // on them; the windows follow its signals.
    ProjectDocument& document() { return *document_; }
    const ProjectDocument& document() const { return *document_; }
    Project& project() { return document_->project(); }
    const Project& project() const { return document_->project(); }
    Session& session() { return document_->session(); }
    const Session& session() const { return document_->session(); }
    StaffSelection& selection() { return document_->selection(); }
    const StaffSelection& selection() const { return document_->selection(); }

    // Window state several parts read: the staff list (entries, item data,
    // selection, caption) and the floor tab strip. Windows show them.
    std::shared_ptr<StaffListModel> staffList;
    std::shared_ptr<FloorTabs> floorTabs;

    // Services. Tests put doubles in their place.
    std::shared_ptr<SettingsStore> settings;
    // The settings store; raises an internal error when none is installed.
    SettingsStore& settingsStore() const;
    std::shared_ptr<ShellService> shell;

    // Hands the state the document its owner made, before any window is
    // made; the windows stay connected to it.
    void useDocument(std::shared_ptr<ProjectDocument> document);

    // Made with the state unless the program's owner hands one over.
    std::shared_ptr<ProjectDocument> document_;
};

ProgramState& state();
// Puts every shared variable back to its value before anything set it,
// keeping the services.
void resetProjectState();

}  // namespace tallimar
