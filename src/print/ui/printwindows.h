#pragma once

class QPrinter;
class QWidget;

namespace tallimar {

class DialogService;
class ProjectDocument;
class SettingsStore;

// What the printing windows need from the running program: the settings
// store that keeps the print settings, the dialog service for the colour
// and printer dialogs, and the printer every printout goes to.
struct PrintServices {
    SettingsStore* settings = nullptr;
    DialogService* dialogs = nullptr;
    QPrinter* printer = nullptr;
};

// The print dialog, modeless over the main window; shown with its contents
// as they are when it is open already.
void showPrintWindow(ProjectDocument& document, const PrintServices& services, QWidget* parent);
// The Report Writer, with its first report selected when it lists any.
void showReportWriter(ProjectDocument& document, const PrintServices& services, QWidget* parent);
// The printer set-up dialog of the main menu; its choice serves every later
// printout.
void showPrinterSetup();

}  // namespace tallimar
