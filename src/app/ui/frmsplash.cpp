#include "app/ui/frmsplash.h"

#include "platform/formregistry.h"
#include "platform/services.h"
#include "platform/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>

namespace tallimar {

namespace {

constexpr int BorderTwips = 60;
constexpr int AboutExtraHeightTwips = 550;

QPixmap titlePicture(qreal pixelRatio) {
    QSvgRenderer renderer(QStringLiteral(":/splash.svg"));
    const QSize size = renderer.defaultSize();
    QPixmap picture(size * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

QString versionText() {
    return frmSplash::tr("Version %1.%2.%3")
        .arg(TALLIMAR_VERSION_MAJOR)
        .arg(TALLIMAR_VERSION_MINOR)
        .arg(TALLIMAR_VERSION_PATCH);
}

// The layout was drawn for the classic dialog font. A font the system
// substitutes that needs more room widens a control towards the left, where
// the picture has room, so that its whole text shows.
void growToText(QWidget* control) {
    const QSize needed = control->sizeHint().expandedTo(control->size());
    if (needed == control->size()) return;
    QRect place = control->geometry();
    place.setLeft(place.right() + 1 - needed.width());
    place.setHeight(needed.height());
    control->setGeometry(place);
}

}  // namespace

// While the program starts the splash keeps above every other window; the
// login dialog takes it out of that layer while it is shown.
frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The classic dialog font; the font measurement below is made in it.
    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPointSizeF(8.25);
    setFont(formFont);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setAutoFillBackground(true);

    PicTitle = new QLabel(this);
    PicTitle->setObjectName(QStringLiteral("PicTitle"));
    const QPixmap picture = titlePicture(devicePixelRatioF());
    PicTitle->setPixmap(picture);
    PicTitle->setGeometry(
        QRect(twipsToPixels(QPoint(BorderTwips / 2, BorderTwips / 2)), picture.deviceIndependentSize().toSize()));

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    QFont versionFont(QStringLiteral("Arial"));
    versionFont.setPointSizeF(15.75);
    versionFont.setBold(true);
    lblVersion->setFont(versionFont);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVersion->setGeometry(twipsToPixels(QRect(5280, 4365, 2895, 420)));

    cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twipsToPixels(QRect(7185, 5610, 1215, 375)));
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    lblFontSize = new QLabel(tr("This is to determine if large font is selected."), this);
    lblFontSize->setObjectName(QStringLiteral("lblFontSize"));
    lblFontSize->setGeometry(twipsToPixels(QRect(120, 120, 5000, 255)));
    lblFontSize->hide();

    // Keys pressed on any control reach the window first.
    PicTitle->installEventFilter(this);
    cmdClose->installEventFilter(this);

    fitToTitle();
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    lblVersion->setText(versionText());
    growToText(lblVersion);
    growToText(cmdClose);
    cmdClose->setFocus();

    if (platformServices().forms) platformServices().forms->add(objectName(), this);
}

frmSplash::~frmSplash() {
    if (platformServices().forms) platformServices().forms->remove(this);
}

void frmSplash::fitToTitle() { setFixedSize(PicTitle->size() + twipsToPixels(QSize(BorderTwips, BorderTwips))); }

void frmSplash::stayOver(QWidget* owner) {
    const QPoint place = pos();
    const bool wasVisible = isVisible();
    setParent(owner, (windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    move(place);
    if (wasVisible) show();
}

void frmSplash::showAsAbout() {
    // Modal over its owner, the About box need not cover other programs.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    setFixedSize(PicTitle->size() + twipsToPixels(QSize(BorderTwips, AboutExtraHeightTwips)));
    lblVersion->hide();
    const QSize edge = twipsToPixels(QSize(150, 200));
    cmdClose->move(width() - cmdClose->width() - edge.width(), height() - cmdClose->height() - edge.height());
    if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
    exec();
}

void frmSplash::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) close();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    event->accept();
    close();
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tallimar
