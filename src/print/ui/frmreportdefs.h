#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QPushButton;

namespace tallimar {

class EngineError;
class PrintWindowSet;
class ProjectDocument;
class ReportSampleView;

// The Report Writer: reports are added, deleted and chosen here, their
// columns picked in the column chooser, and the chosen report is drawn as a
// live sample whose column widths and row height are set by dragging.
class FrmReportDefs : public QDialog {
    Q_OBJECT

public:
    FrmReportDefs(ProjectDocument& document, PrintWindowSet& windows, QWidget* parent = nullptr);

    // From the main menu: shown with its first report drawn.
    void showFromMenu();
    // From the print dialog's Report Setup: the report chosen there drawn.
    void showFromPrintDialog(const QString& report);

    QString selectedReport() const;
    // Selects and draws the report of that name (without regard to case).
    void selectReport(const QString& name);
    QComboBox* reportList() const { return reports_; }
    ReportSampleView* display() const { return display_; }

    void addReport();
    void deleteSelectedReport();
    // The column chooser, modal, on the selected report; true when its
    // columns were stored.
    bool chooseColumns();
    // Draws the selected report again from the project.
    void showReport();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void listReports();
    bool mayModify() const;
    // Shows a refusal for want of the right under the window's title; false for any other error.
    std::function<bool(const EngineError&)> tellRefusal() const;
    void storeColumnWidth(int slot, int width);
    void storeRowHeight(int height);

    ProjectDocument& document_;
    PrintWindowSet& windows_;
    QComboBox* reports_ = nullptr;
    ReportSampleView* display_ = nullptr;
    bool drawing_ = false;
};

}  // namespace tallimar
