#pragma once

#include "platform/dialogservice.h"

class QWidget;

namespace tallimar {

// The dialogs of the running program: real message boxes, input boxes and
// file, printer and colour dialogs, over the active window.
class QtDialogService : public DialogService {
public:
    MessageResult message(const QString& text, MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::None, const QString& title = {}) override;
    QString inputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) override;
    std::optional<QString> passwordBox(const QString& prompt, const QString& title = {}) override;
    std::optional<QString> openFile(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    bool printerSetup() override;
    std::optional<QColor> chooseColour(const QColor& initial) override;

    // The name filters a file dialog shows for a request: each description
    // with its patterns made to match names in any case.
    static QStringList nameFilters(const FileDialogRequest& request);

private:
    std::optional<QString> fileDialog(const FileDialogRequest& request, bool save);
    static QWidget* owner();
};

}  // namespace tallimar
