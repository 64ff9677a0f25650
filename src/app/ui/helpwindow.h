#pragma once

#include <QWidget>

class QTextBrowser;

namespace tallimar {

// The manual shown by the program itself, for desktops where no program is
// set to show web pages. One window per owner: asking again brings it back.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // Shows the manual at path in owner's help window, made when there is none.
    static HelpWindow* showManual(QWidget* owner, const QString& path);

    QTextBrowser* browser() const { return browser_; }

private:
    explicit HelpWindow(QWidget* owner);

    QTextBrowser* browser_ = nullptr;
};

}  // namespace tallimar
