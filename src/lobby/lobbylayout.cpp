/*
 * Works out what the lobby shows and where: the next floor, the fitted plan, font sizes, name
 * captions and panel rectangles. Member places stay in twips until lobbyPanelRect turns them into
 * coordinates of the fitted plan. spreadLobbyPanels expects rectangles already placed that way and
 * parts the overlapping ones. Nothing is remembered between calls.
 */
#include "lobby/lobbylayout.h"

#include "floors/panellayout.h"
#include "platform/twips.h"
#include "project/project.h"
#include "project/stafflistmodel.h"

#include <algorithm>
#include <cmath>

namespace tallimar {

namespace {

// Below these the lobby's texts would be no larger than the desk's own.
constexpr int SmallestPanelFontPixels = 14;
constexpr int SmallestHeaderFontPixels = 24;

// Floors are compared by this key, so " Ground" and "GROUND" are the same floor.
QString floorKey(const QString& floor) { return floor.trimmed().toUpper(); }

}  // namespace

int lobbySecondsOrDefault(int seconds) {
    // A value out of range becomes the default, not the nearest bound; both bounds themselves are
    // accepted.
    if (seconds < MinimumLobbySeconds || seconds > MaximumLobbySeconds) return DefaultLobbySeconds;
    return seconds;
}

int nextLobbyFloor(int current, int count) {
    if (count <= 0) return -1;
    // With three floors the order is 0, 1, 2, 0. A negative index, or one left from a longer list,
    // also starts again at 0.
    if (current < 0 || current >= count - 1) return 0;
    return current + 1;
}

QRectF fittedPlan(const QSizeF& picture, const QRectF& area) {
    if (picture.width() <= 0 || picture.height() <= 0 || area.width() <= 0 || area.height() <= 0) return {};
    // The smaller ratio wins so that both sides fit: a 1000 x 500 picture in an 800 x 600 area
    // gets 0.8, becomes 800 x 400 and leaves 100 free above and below.
    const double scale = std::min(area.width() / picture.width(), area.height() / picture.height());
    const QSizeF size(picture.width() * scale, picture.height() * scale);
    return QRectF(QPointF(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2), size);
}

int lobbyPanelFontPixels(int screenHeight) { return std::max(SmallestPanelFontPixels, screenHeight / 40); }

int lobbyPanelFontPixelsOnPlan(int screenHeight, double planScale, double panelPoints) {
    // Points become pixels at 96 per inch: 9 points at scale 1 are 12 pixels, doubled to 24. A
    // 1080 high screen allows 27, so 24 stands; at scale 0.5 the result of 12 is raised to 14.
    const double deskPixels = panelPoints * 96.0 / 72.0 * planScale;
    const int twice = int(std::lround(2 * deskPixels));
    return std::max(SmallestPanelFontPixels, std::min(lobbyPanelFontPixels(screenHeight), twice));
}

int lobbyHeaderFontPixels(int screenHeight) { return std::max(SmallestHeaderFontPixels, screenHeight / 14); }

QRectF lobbyPanelRect(const QPointF& placeTwips, const QSizeF& panelSize, const QSizeF& picture, const QRectF& plan) {
    if (picture.width() <= 0 || plan.width() <= 0) return QRectF(plan.topLeft(), panelSize);
    const double scale = plan.width() / picture.width();
    // The stored place is the panel's top left corner. Going through the middle of the template
    // panel keeps a lobby panel of another size centred on the same desk.
    const QPointF desk(placeTwips.x() + PanelTemplateWidthTwips / 2.0, placeTwips.y() + PanelTemplateHeightTwips / 2.0);
    const QPointF centre = plan.topLeft() + QPointF(desk.x() / TwipsPerPixel, desk.y() / TwipsPerPixel) * scale;
    QRectF panel(centre - QPointF(panelSize.width() / 2, panelSize.height() / 2), panelSize);
    // A panel wider than the plan keeps its left edge on the plan.
    if (panel.right() > plan.right()) panel.moveRight(plan.right());
    if (panel.bottom() > plan.bottom()) panel.moveBottom(plan.bottom());
    if (panel.left() < plan.left()) panel.moveLeft(plan.left());
    // Checked after the bottom edge, so a panel taller than the plan sticks out below, not above.
    if (panel.top() < plan.top()) panel.moveTop(plan.top());
    return panel;
}

namespace {

// Only the vertical edges matter here, as spreading never moves a panel sideways.
void keepOnPlan(QRectF& panel, const QRectF& plan) {
    if (panel.bottom() > plan.bottom()) panel.moveBottom(plan.bottom());
    if (panel.top() < plan.top()) panel.moveTop(plan.top());
}

}  // namespace

// Panels are moved in place and keep their indices, so a caller can still match them to its names.
void spreadLobbyPanels(std::vector<QRectF>& panels, const QRectF& plan) {
    // Enough rounds to part small clusters; a crowded floor stays crowded
    // rather than its names wandering far from their desks.
    constexpr int Rounds = 12;
    for (int round = 0; round < Rounds; ++round) {
        bool moved = false;
        for (size_t i = 0; i < panels.size(); ++i) {
            for (size_t j = i + 1; j < panels.size(); ++j) {
                const QRectF shared = panels[i].intersected(panels[j]);
                if (shared.width() <= 0 || shared.height() <= 0) continue;
                // An overlap 10 high moves each panel by 5.5, leaving a gap of 1 if neither is
                // held back by the plan's edge.
                const double half = shared.height() / 2 + 0.5;
                // The one whose middle is higher goes up; of two at one height, the first.
                QRectF& upper = panels[i].center().y() <= panels[j].center().y() ? panels[i] : panels[j];
                QRectF& lower = &upper == &panels[i] ? panels[j] : panels[i];
                upper.translate(0, -half);
                lower.translate(0, half);
                // A panel pushed back from the edge leaves part of the overlap; later rounds let
                // the other panel give way further.
                keepOnPlan(upper, plan);
                keepOnPlan(lower, plan);
                moved = true;
            }
        }
        if (!moved) return;
    }
}

std::vector<LobbyName> lobbyNames(const Project& project, const StaffListModel& list, const QString& floor) {
    std::vector<LobbyName> names;
    const QString key = floorKey(floor);
    // Without this, a blank floor would match every member who has no floor.
    if (key.isEmpty()) return names;
    for (int row = 0; row < list.count(); ++row) {
        const int slot = list.itemData(row);
        const StaffMember* member = project.member(slot);
        if (!member || floorKey(member->floor) != key) continue;
        QString caption = list.text(row);
        // Only a leading "- " is cut; hyphens inside the name stay.
        if (caption.startsWith(QLatin1String("- "))) caption = caption.mid(2);
        caption += firstDisplayLine(project.displayField1, member->displayValues[0]);
        caption += secondDisplayLine(project.displayField2, member->displayValues[1]);
        names.push_back({slot, caption, QPointF(member->x, member->y)});
    }
    return names;
}

}  // namespace tallimar
