/*
 * Asks the user questions through Qt's modal dialogs and turns the answers into the program's own
 * result types. Each dialog belongs to the window that is active when it opens, and a
 * NormalPointerWhileAsking lives as long as the call. The helpers at the top translate icons,
 * button sets and results for message(). openFile() and saveFile() share fileDialog(), which takes
 * its filters from nameFilters(), while printerSetup() changes the printer that sharedPrinter()
 * hands out.
 */
#include "platform/ui/qtdialogservice.h"

#include "platform/files.h"
#include "platform/ui/printerservice.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace tallimar {

namespace {

QString titleOr(const QString& title) { return title.isEmpty() ? programTitle() : title; }

QMessageBox::Icon iconOf(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None:
            return QMessageBox::NoIcon;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Information:
            return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok:
            return QMessageBox::Ok;
        case MessageButtons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case MessageButtons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::RetryCancel:
            return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // A value outside the enumeration still gives a box the user can answer.
    return QMessageBox::Ok;
}

// The first button is the default one, as message boxes always had it.
QMessageBox::StandardButton firstButtonOf(MessageButtons buttons) {
    // Keep this in step with buttonsOf(): the default has to be a button that the box really
    // shows.
    switch (buttons) {
        case MessageButtons::Ok:
        case MessageButtons::OkCancel:
            return QMessageBox::Ok;
        case MessageButtons::YesNo:
        case MessageButtons::YesNoCancel:
            return QMessageBox::Yes;
        case MessageButtons::RetryCancel:
            return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

// Closing a box without a button counts as its cancelling button.
MessageResult resultOf(int button, MessageButtons buttons) {
    switch (button) {
        case QMessageBox::Ok:
            return MessageResult::Ok;
        case QMessageBox::Cancel:
            return MessageResult::Cancel;
        case QMessageBox::Yes:
            return MessageResult::Yes;
        case QMessageBox::No:
            return MessageResult::No;
        case QMessageBox::Retry:
            return MessageResult::Retry;
        default:
            break;
    }
    // Reached when the code is none of the five buttons above, so the set that was shown decides.
    // YesNo has no Cancel and answers No; OkCancel, YesNoCancel and RetryCancel answer Cancel; a
    // lone Ok can only mean Ok.
    switch (buttons) {
        case MessageButtons::Ok:
            return MessageResult::Ok;
        case MessageButtons::YesNo:
            return MessageResult::No;
        default:
            return MessageResult::Cancel;
    }
}

// A question asked during long work shows the normal pointer, not the
// hourglass, and the hourglass comes back when the answer is given.
class NormalPointerWhileAsking {
public:
    // Override cursors form a stack: the arrow goes on top of the hourglass, and removing it
    // uncovers the hourglass again. active_ remembers whether an arrow was pushed, so the
    // destructor takes off only what this object put there. With no override in force nothing is
    // pushed, and widgets keep their own pointers, such as the text beam.
    NormalPointerWhileAsking() : active_(QGuiApplication::overrideCursor() != nullptr) {
        if (active_) QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
    ~NormalPointerWhileAsking() {
        if (active_) QGuiApplication::restoreOverrideCursor();
    }

private:
    bool active_;
};

}  // namespace

// Null when none of the program's windows is active; the dialog then opens without a parent.
QWidget* QtDialogService::owner() { return QApplication::activeWindow(); }

MessageResult QtDialogService::message(const QString& text, MessageButtons buttons, MessageIcon icon,
                                       const QString& title) {
    NormalPointerWhileAsking pointer;
    QMessageBox box(iconOf(icon), titleOr(title), text, buttonsOf(buttons), owner());
    box.setDefaultButton(firstButtonOf(buttons));
    return resultOf(box.exec(), buttons);
}

QString QtDialogService::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    NormalPointerWhileAsking pointer;
    bool ok = false;
    const QString text = QInputDialog::getText(owner(), titleOr(title), prompt, QLineEdit::Normal, defaultText, &ok);
    // Cancelling gives a null string, which isEmpty() cannot tell from OK on an empty field.
    // passwordBox() keeps the two apart by returning nullopt for a cancel.
    return ok ? text : QString();
}

std::optional<QString> QtDialogService::passwordBox(const QString& prompt, const QString& title) {
    NormalPointerWhileAsking pointer;
    bool ok = false;
    const QString text = QInputDialog::getText(owner(), titleOr(title), prompt, QLineEdit::Password, QString(), &ok);
    if (!ok) return std::nullopt;
    return text;
}

QStringList QtDialogService::nameFilters(const FileDialogRequest& request) {
    QStringList filters;
    // Descriptions and patterns pair up by index, and entries without a partner are left out:
    // three descriptions with two patterns give two filters.
    const qsizetype n = std::min(request.filterDescriptions.size(), request.filterPatterns.size());
    for (qsizetype i = 0; i < n; ++i) {
        // A pattern entry may hold several patterns separated by ";".
        QStringList patterns;
        for (const QString& p : request.filterPatterns[i].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            patterns << caseInsensitivePattern(p.trimmed());
        }
        QString description = request.filterDescriptions[i].trimmed();
        // Qt reads the patterns from the last parentheses of a filter, so a
        // description such as "MS Access(*.MDB)" keeps only its words.
        const qsizetype paren = description.lastIndexOf(QLatin1Char('('));
        // In "MS Access(*.MDB)" the parenthesis is at index 9, which leaves "MS Access". A
        // description that is nothing but "(*.MDB)" has it at 0 and is kept, since cutting it
        // would leave no words.
        if (paren > 0 && description.endsWith(QLatin1Char(')'))) description = description.left(paren).trimmed();
        filters << description + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

std::optional<QString> QtDialogService::fileDialog(const FileDialogRequest& request, bool save) {
    NormalPointerWhileAsking pointer;
    const QString title = !request.title.isEmpty() ? request.title
                          : save                   ? QObject::tr("Save As")
                                                   : QObject::tr("Open");
    QFileDialog dialog(owner(), title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // ExistingFile would refuse a new name, so it is used only for opening a file that must exist.
    dialog.setFileMode(save || !request.fileMustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The patterns are spelled for any case; the descriptions say enough.
    QFileDialog::Options options = QFileDialog::HideNameFilterDetails;
    if (!request.promptOverwrite) options |= QFileDialog::DontConfirmOverwrite;
    dialog.setOptions(options);
    dialog.setDefaultSuffix(request.defaultSuffix);

    const QStringList filters = nameFilters(request);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The index counts from 0 and is forced into range: with three filters, 7 becomes 2 and -1
        // becomes 0. The list must not be empty here, because the upper bound would then be -1,
        // below the lower one.
        const int selected = std::clamp(request.selectedFilter, 0, int(filters.size()) - 1);
        dialog.selectNameFilter(filters[selected]);
    }
    // The proposed name may be a folder, which is opened with no file selected. An absolute path
    // sets both folder and name. Of a relative path only the last part is used, so
    // "plans/hall.pdf" proposes "hall.pdf" in the folder the dialog already shows.
    if (!request.fileName.isEmpty()) {
        const QFileInfo proposed(request.fileName);
        if (proposed.isDir()) {
            dialog.setDirectory(request.fileName);
        } else {
            if (proposed.isAbsolute()) dialog.setDirectory(proposed.absolutePath());
            dialog.selectFile(proposed.fileName());
        }
    }
    // A refused choice runs the same dialog object again, so its settings carry over to the next
    // try. The loop ends with an accepted file or, when the user cancels, with nullopt.
    while (dialog.exec() == QDialog::Accepted) {
        const QStringList chosen = dialog.selectedFiles();
        if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
        const QFileInfo file(chosen.first());
        // The folder must exist for either dialog; an open dialog whose file
        // must exist asks again rather than returning a missing file.
        if ((request.pathMustExist && !file.absoluteDir().exists()) ||
            (!save && request.fileMustExist && !file.isFile())) {
            continue;
        }
        return chosen.first();
    }
    return std::nullopt;
}

std::optional<QString> QtDialogService::openFile(const FileDialogRequest& request) {
    return fileDialog(request, false);
}

std::optional<QString> QtDialogService::saveFile(const FileDialogRequest& request) { return fileDialog(request, true); }

bool QtDialogService::printerSetup() {
    NormalPointerWhileAsking pointer;
    // The dialog works on the shared printer itself, so accepted choices hold for later printing
    // without being copied anywhere.
    QPrintDialog dialog(&sharedPrinter(), owner());
    dialog.setWindowTitle(QObject::tr("Print Setup"));
    // Set-up only: the page range belongs to each printing operation.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<QColor> QtDialogService::chooseColour(const QColor& initial) {
    NormalPointerWhileAsking pointer;
    const QColor colour = QColorDialog::getColor(initial, owner(), programTitle());
    // getColor() reports a cancel as an invalid colour, which becomes nullopt here so that callers
    // never receive one.
    if (!colour.isValid()) return std::nullopt;
    return colour;
}

}  // namespace tallimar
