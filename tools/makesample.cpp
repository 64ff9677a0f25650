// Makes the files the program ships as examples: the sample project with its
// staff and three floorplans of an office building (drawn here, as SVG and as
// PNG for picture loaders without SVG), and the "Office" project template.
//
//     makesample <data folder>
//
// writes <data folder>/sample/Sample.tlm, the plans beside it, and
// <data folder>/program/Office.tpl. Run it again after changing anything
// here; the output is the same on every run.
#include "app/programstate.h"
#include "platform/database.h"
#include "platform/fielddef.h"
#include "platform/lockfile.h"
#include "platform/recordset.h"
#include "project/newproject.h"
#include "project/permissionstable.h"
#include "project/projectchecks.h"
#include "userinfo/fieldlayout.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QSvgRenderer>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace tallimar;

namespace {

// The size serves as the SVG's width, height and viewBox and as the size of the PNG, so one
// drawing unit is one picture pixel and desk positions need no scaling between the two.
constexpr int PlanWidth = 1400;
constexpr int PlanHeight = 900;
// Staff locations are stored in twips, 1440 to the inch; at 96 pixels to the inch that makes 15
// per pixel. A desk at x 186 is stored as 186 * 15 = 2790.
constexpr int TwipsPerPixel = 15;
// The plans are drawn at 2 cm to the pixel: 50 pixels make a metre.
constexpr double MetresPerPixel = 0.02;

// The building: outer walls, the east-west corridor and the central core.
constexpr int X0 = 40, Y0 = 70, X1 = 1360, Y1 = 860;
// Both edges double as wall lines: rooms north of the corridor end at 430, those south of it begin
// at 490, and the doors to it are cut at these heights. The floor functions also carry literal
// numbers fitted to them, so moving an edge means checking those too.
constexpr int CorridorTop = 430, CorridorBottom = 490;
constexpr int CoreLeft = 600, CoreRight = 800;

// The list is placed inside single-quoted SVG attributes, so a family name added here must not
// carry single quotes of its own; one would end the attribute early.
const char* const FontFamily = "Liberation Sans, Arial, Helvetica, sans-serif";

// The kind decides a room's fill colour and nothing else. A new enumerator needs its own case in
// fillOf, or its rooms come out white.
enum class Kind { OpenPlan, Office, Meeting, Service, Wet, Kitchen, Circulation, Lobby, Technical };

QString fillOf(Kind kind) {
    switch (kind) {
        case Kind::OpenPlan:
            return QStringLiteral("#f6f2e9");
        case Kind::Office:
            return QStringLiteral("#edf2f8");
        case Kind::Meeting:
            return QStringLiteral("#e9f3ea");
        case Kind::Service:
            return QStringLiteral("#ededed");
        case Kind::Wet:
            return QStringLiteral("#e6f0f4");
        case Kind::Kitchen:
            return QStringLiteral("#fbefdf");
        case Kind::Circulation:
            return QStringLiteral("#fbfbfb");
        case Kind::Lobby:
            return QStringLiteral("#f3ede3");
        case Kind::Technical:
            return QStringLiteral("#e4e4ea");
    }
    return QStringLiteral("#ffffff");
}

QString num(double v) { return QString::number(v, 'f', std::abs(v - std::round(v)) < 1e-9 ? 0 : 1); }

// Makes text fit to stand between SVG tags. The ampersand goes first: done last, it would also
// escape the ampersands that the other two replacements have just written. Quotes are left alone,
// so the result suits element content but not attributes.
QString escaped(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    t.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    t.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return t;
}

// One floorplan being drawn: layers of SVG, and the desks a staff member can
// be placed at (the top left of the desk, where the name panel goes).
class Plan {
public:
    explicit Plan(QString title) : title_(std::move(title)) {}

    const QString& title() const { return title_; }
    // Positions stand in the order they were drawn, and that index is the desk number used by the
    // seating lists. Adding, removing or reordering a call that counts desks renumbers the ones
    // after it. workstationPod, desk and receptionCounter are the calls that add to the list.
    const std::vector<QPoint>& desks() const { return desks_; }

    // Fill and outline go to separate layers, so a neighbour's fill cannot cover a wall and doors
    // can later be cut through the outlines. The label sits at the centre, shifted to clear
    // furniture: Meeting Room 1, at 40, 490 and 190 by 370, has its centre at 135, 675 and, with
    // labelDy -140, its label at 135, 535.
    void room(int x, int y, int w, int h, Kind kind, const QString& label, int labelDx = 0, int labelDy = 0,
              bool showArea = true) {
        rooms_ += QStringLiteral("<rect x='%1' y='%2' width='%3' height='%4' fill='%5'/>\n")
                      .arg(x)
                      .arg(y)
                      .arg(w)
                      .arg(h)
                      .arg(fillOf(kind));
        walls_ += QStringLiteral(
                      "<rect x='%1' y='%2' width='%3' height='%4' fill='none' stroke='#4d4d4d' "
                      "stroke-width='3'/>\n")
                      .arg(x)
                      .arg(y)
                      .arg(w)
                      .arg(h);
        // An unnamed room still gets its fill and walls. Callers use this when they set the text
        // themselves with roomLabel, or draw their own as the stairs and lifts do.
        if (label.isEmpty()) return;
        const double cx = x + w / 2.0 + labelDx;
        const double cy = y + h / 2.0 + labelDy;
        roomLabel(cx, cy, label, showArea ? areaText(w, h) : QString());
    }

    void roomLabel(double cx, double cy, const QString& label, const QString& sub = {}) {
        // Upper-casing comes before escaping, since an upper-cased entity name would no longer be
        // known to XML. All the values go in through one arg call, which does not look for markers
        // in text it has just inserted, so a percent sign in a label stays as it is.
        labels_ += QStringLiteral(
                       "<text x='%1' y='%2' text-anchor='middle' font-family='%3' font-size='12' "
                       "font-weight='bold' fill='#3a3a3a'>%4</text>\n")
                       .arg(num(cx), num(cy), QLatin1String(FontFamily), escaped(label.toUpper()));
        if (!sub.isEmpty()) {
            labels_ += QStringLiteral(
                           "<text x='%1' y='%2' text-anchor='middle' font-family='%3' font-size='10' "
                           "fill='#7a7a7a'>%4</text>\n")
                           .arg(num(cx), num(cy + 14), QLatin1String(FontFamily), escaped(sub));
        }
    }

    // Each pixel is 0.02 m on both axes, so 450 by 360 pixels give 162000 * 0.0004 = 64.8, shown
    // as 65. It is static and public for callers that label an area themselves, as northOpenPlan
    // does.
    static QString areaText(int w, int h) {
        const double area = w * h * MetresPerPixel * MetresPerPixel;
        return QStringLiteral("%1 m\u00b2").arg(std::lround(area));
    }

    // A door in a horizontal wall at height y, opening from x over width w;
    // the leaf swings down (into y + w) or up.
    void doorInHorizontalWall(int x, int y, int w, bool swingDown, bool hingeLeft = true) {
        // The wall is not interrupted but painted over: a patch 6 pixels high, centred on the wall
        // line, hides the 3-pixel stroke. This works because svg() puts the doors layer after the
        // walls. The patch has the corridor's fill colour.
        cutouts_ +=
            QStringLiteral("<rect x='%1' y='%2' width='%3' height='6' fill='#fbfbfb'/>\n").arg(x).arg(y - 3).arg(w);
        // hx is the hinge, ex the free end of the opening and ly the tip of the open leaf, which
        // is as long as the opening is wide. A door at 480, 430 of width 50, hinged left and
        // swinging up, has its leaf from 480, 430 to 480, 380 and its arc ending at 530, 430.
        const int hx = hingeLeft ? x : x + w;
        const int ex = hingeLeft ? x + w : x;
        const int ly = swingDown ? y + w : y - w;
        // The arc must be centred on the hinge, and the sweep flag picks it from the two that join
        // the same ends. Hinged left and swinging down, sweep is 1 and the path gets 1 - 1 = 0:
        // anticlockwise from below the hinge to its right. Changing one of the two choices flips
        // the flag, changing both keeps it.
        const int sweep = (hingeLeft == swingDown) ? 1 : 0;
        fixtures_ += QStringLiteral("<line x1='%1' y1='%2' x2='%1' y2='%3' stroke='#4d4d4d' stroke-width='2'/>\n")
                         .arg(hx)
                         .arg(y)
                         .arg(ly);
        fixtures_ += QStringLiteral(
                         "<path d='M %1 %2 A %3 %3 0 0 %4 %5 %6' fill='none' stroke='#8a8a8a' "
                         "stroke-width='1'/>\n")
                         .arg(hx)
                         .arg(ly)
                         .arg(w)
                         .arg(1 - sweep)
                         .arg(ex)
                         .arg(y);
    }

    // A door in a vertical wall at x, opening from y over height h; the leaf
    // swings right (into x + h) or left.
    void doorInVerticalWall(int x, int y, int h, bool swingRight, bool hingeTop = true) {
        cutouts_ +=
            QStringLiteral("<rect x='%1' y='%2' width='6' height='%3' fill='#fbfbfb'/>\n").arg(x - 3).arg(y).arg(h);
        const int hy = hingeTop ? y : y + h;
        const int ey = hingeTop ? y + h : y;
        const int lx = swingRight ? x + h : x - h;
        // The comparison gives the opposite value to the one for horizontal walls, because the
        // turn is mirrored: hinged at the top and swinging right, the arc goes clockwise from the
        // right of the hinge to below it. That needs flag 1, so sweep is 0.
        const int sweep = (hingeTop == swingRight) ? 0 : 1;
        fixtures_ += QStringLiteral("<line x1='%1' y1='%2' x2='%3' y2='%2' stroke='#4d4d4d' stroke-width='2'/>\n")
                         .arg(x)
                         .arg(hy)
                         .arg(lx);
        fixtures_ += QStringLiteral(
                         "<path d='M %1 %2 A %3 %3 0 0 %4 %5 %6' fill='none' stroke='#8a8a8a' "
                         "stroke-width='1'/>\n")
                         .arg(lx)
                         .arg(hy)
                         .arg(h)
                         .arg(1 - sweep)
                         .arg(x)
                         .arg(ey);
    }

    // An opening with no door, such as where the corridor meets the lobby.
    void openingInHorizontalWall(int x, int y, int w, const QString& fill) {
        // The fill is the caller's choice because the patch has to match the room that runs on
        // through the gap, as the lobby and the cafe do, and not the corridor.
        cutouts_ += QStringLiteral("<rect x='%1' y='%2' width='%3' height='6' fill='%4'/>\n")
                        .arg(x)
                        .arg(y - 3)
                        .arg(w)
                        .arg(fill);
    }

    // Two rows of workstations back to back, with screens between them.
    void workstationPod(int x, int y, int cols) {
        const int cellW = 130, cellH = 66, deskW = 118, deskH = 32;
        for (int c = 0; c < cols; ++c) {
            // Rows run inside columns, so desk numbers alternate between the upper and the lower
            // row: column c has 2 * c above the screen and 2 * c + 1 below it, counted from the
            // pod's first desk.
            for (int r = 0; r < 2; ++r) {
                const int cx = x + c * cellW;
                const int deskX = cx + (cellW - deskW) / 2;
                // Both rows touch the spine at y + 66. For the pod at 180, 118 the upper desk
                // starts at 118 + 66 - 32 = 152 and the lower at 184; their recorded positions are
                // 186, 148 and 186, 188.
                const int deskY = r == 0 ? y + cellH - deskH : y + cellH;
                furniture_ += QStringLiteral(
                                  "<rect x='%1' y='%2' width='%3' height='%4' rx='2' fill='#ffffff' "
                                  "stroke='#9a8f7c' stroke-width='1.2'/>\n")
                                  .arg(deskX)
                                  .arg(deskY)
                                  .arg(deskW)
                                  .arg(deskH);
                // A monitor on the desk, against the screen.
                const int monitorY = r == 0 ? deskY + deskH - 6 : deskY + 2;
                furniture_ += QStringLiteral("<rect x='%1' y='%2' width='34' height='4' fill='#8f8f8f'/>\n")
                                  .arg(deskX + deskW / 2 - 17)
                                  .arg(monitorY);
                chair(deskX + deskW / 2, r == 0 ? deskY - 13 : deskY + deskH + 13, r == 0);
                // The two rows' name panels keep a little apart over the screen.
                desks_.push_back(QPoint(deskX, r == 0 ? deskY - 4 : deskY + 4));
            }
        }
        // The spine screen and the screens between neighbours.
        furniture_ += QStringLiteral("<line x1='%1' y1='%2' x2='%3' y2='%2' stroke='#6f6656' stroke-width='3'/>\n")
                          .arg(x)
                          .arg(y + cellH)
                          .arg(x + cols * cellW);
        // Counting from 1 leaves the outer ends open: three columns get two dividers, each
        // reaching 4 pixels past the desks' outer edges.
        for (int c = 1; c < cols; ++c) {
            furniture_ += QStringLiteral(
                              "<line x1='%1' y1='%2' x2='%1' y2='%3' stroke='#6f6656' "
                              "stroke-width='2'/>\n")
                              .arg(x + c * cellW)
                              .arg(y + cellH - deskH - 4)
                              .arg(y + cellH + deskH + 4);
        }
    }

    // A desk for one, with its chair on the side the person sits.
    void desk(int x, int y, int w = 110, int h = 40, bool chairBelow = true, bool counted = true) {
        furniture_ += QStringLiteral(
                          "<rect x='%1' y='%2' width='%3' height='%4' rx='2' fill='#ffffff' "
                          "stroke='#9a8f7c' stroke-width='1.2'/>\n")
                          .arg(x)
                          .arg(y)
                          .arg(w)
                          .arg(h);
        // The monitor stands at the edge opposite the chair, 3 pixels in from it. It is 4 high,
        // hence the 7 when the chair is above.
        furniture_ += QStringLiteral("<rect x='%1' y='%2' width='34' height='4' fill='#8f8f8f'/>\n")
                          .arg(x + w / 2 - 17)
                          .arg(chairBelow ? y + 3 : y + h - 7);
        chair(x + w / 2, chairBelow ? y + h + 13 : y - 13, !chairBelow);
        // A desk drawn with counted false gets no number, so nobody can be seated at it and the
        // numbers of later desks do not move.
        if (counted) desks_.push_back(QPoint(x, y));
    }

    // A chair seen from above, its back away from the desk.
    void chair(int cx, int cy, bool backUp) {
        furniture_ += QStringLiteral(
                          "<rect x='%1' y='%2' width='20' height='18' rx='5' fill='#d9d2c3' "
                          "stroke='#8b8272' stroke-width='1'/>\n")
                          .arg(cx - 10)
                          .arg(cy - 9);
        furniture_ += QStringLiteral("<rect x='%1' y='%2' width='20' height='4' rx='2' fill='#8b8272'/>\n")
                          .arg(cx - 10)
                          .arg(backUp ? cy - 11 : cy + 7);
    }

    // A meeting table with chairs along its long sides and one at each end.
    void meetingTable(int cx, int cy, int w, int h, int perSide) {
        furniture_ += QStringLiteral(
                          "<rect x='%1' y='%2' width='%3' height='%4' rx='10' fill='#ffffff' "
                          "stroke='#7d8f80' stroke-width='1.5'/>\n")
                          .arg(cx - w / 2)
                          .arg(cy - h / 2)
                          .arg(w)
                          .arg(h);
        for (int i = 0; i < perSide; ++i) {
            // Chairs divide the side into perSide + 1 equal gaps. Multiplying before dividing
            // keeps the rounding under one pixel: with w 230 and six chairs from x 120, the first
            // is at 120 + 230 / 7 = 152 and the last at 120 + 1380 / 7 = 317.
            const int x = cx - w / 2 + (i + 1) * w / (perSide + 1);
            chairSimple(x, cy - h / 2 - 11);
            chairSimple(x, cy + h / 2 + 11);
        }
        chairSimple(cx - w / 2 - 11, cy);
        chairSimple(cx + w / 2 + 11, cy);
    }

    // The radius is 8 and meeting tables place the centre 11 pixels from their edge, which leaves
    // a gap of 3. These chairs are not entered in desks_, so no staff member can be put in a
    // meeting or cafe seat.
    void chairSimple(int cx, int cy) {
        furniture_ += QStringLiteral(
                          "<circle cx='%1' cy='%2' r='8' fill='#d9d2c3' stroke='#8b8272' "
                          "stroke-width='1'/>\n")
                          .arg(cx)
                          .arg(cy);
    }

    // A small round table with chairs around it.
    void cafeTable(int cx, int cy) {
        furniture_ += QStringLiteral(
                          "<circle cx='%1' cy='%2' r='15' fill='#ffffff' stroke='#a28a6a' "
                          "stroke-width='1.3'/>\n")
                          .arg(cx)
                          .arg(cy);
        for (const QPoint d : {QPoint(0, -24), QPoint(24, 0), QPoint(0, 24), QPoint(-24, 0)}) {
            chairSimple(cx + d.x(), cy + d.y());
        }
    }

    // A flight of stairs: treads across the run, an arrow pointing up.
    void stairs(int x, int y, int w, int h, bool runVertical) {
        // The empty label keeps room() from writing text; the word STAIRS is added at the end on a
        // plate of its own, because the treads would otherwise run through it.
        room(x, y, w, h, Kind::Circulation, QString());
        const int step = 12;
        if (runVertical) {
            const int mid = x + w / 2;
            // Treads start 14 pixels from the top and stop more than 10 short of the bottom. A
            // stair of height 170 from y 260 has them at 274, 286 and so on to 418, thirteen in
            // all.
            for (int ty = y + 14; ty < y + h - 10; ty += step) {
                fixtures_ += QStringLiteral(
                                 "<line x1='%1' y1='%2' x2='%3' y2='%2' stroke='#9a9a9a' "
                                 "stroke-width='1'/>\n")
                                 .arg(x + 6)
                                 .arg(ty)
                                 .arg(x + w - 6);
            }
            fixtures_ += QStringLiteral("<line x1='%1' y1='%2' x2='%1' y2='%3' stroke='#555' stroke-width='1.5'/>\n")
                             .arg(mid)
                             .arg(y + h - 16)
                             .arg(y + 22);
            fixtures_ += QStringLiteral("<path d='M %1 %2 l -6 10 l 12 0 z' fill='#555'/>\n").arg(mid).arg(y + 16);
        } else {
            const int mid = y + h / 2;
            for (int tx = x + 14; tx < x + w - 10; tx += step) {
                fixtures_ += QStringLiteral(
                                 "<line x1='%1' y1='%2' x2='%1' y2='%3' stroke='#9a9a9a' "
                                 "stroke-width='1'/>\n")
                                 .arg(tx)
                                 .arg(y + 6)
                                 .arg(y + h - 6);
            }
            fixtures_ += QStringLiteral("<line x1='%1' y1='%2' x2='%3' y2='%2' stroke='#555' stroke-width='1.5'/>\n")
                             .arg(x + 16)
                             .arg(mid)
                             .arg(x + w - 22);
            fixtures_ += QStringLiteral("<path d='M %1 %2 l -10 -6 l 0 12 z' fill='#555'/>\n").arg(x + w - 16).arg(mid);
        }
        // The plate goes into the labels layer, which is drawn after the treads in fixtures. It
        // spans 12 pixels above and 4 below the text's baseline, and must be added before the text
        // or it would cover it.
        labels_ += QStringLiteral("<rect x='%1' y='%2' width='48' height='16' rx='3' fill='#fbfbfb' opacity='0.9'/>\n")
                       .arg(x + w / 2 - 24)
                       .arg(y + h / 2 - 12);
        labels_ += QStringLiteral(
                       "<text x='%1' y='%2' text-anchor='middle' font-family='%3' font-size='11' "
                       "font-weight='bold' fill='#3a3a3a'>STAIRS</text>\n")
                       .arg(x + w / 2)
                       .arg(y + h / 2)
                       .arg(QLatin1String(FontFamily));
    }

    // The bottom wall at y + h has to be the corridor's upper wall, since the doors are cut there:
    // commonParts passes 350 and 80, which meets CorridorTop at 430. The car is a crossed
    // rectangle kept 12 pixels clear of that wall and 8 of the others.
    void lift(int x, int y, int w, int h) {
        room(x, y, w, h, Kind::Technical, QString());
        fixtures_ += QStringLiteral(
                         "<rect x='%1' y='%2' width='%3' height='%4' fill='none' stroke='#8a8a8a' "
                         "stroke-width='1'/>\n")
                         .arg(x + 8)
                         .arg(y + 8)
                         .arg(w - 16)
                         .arg(h - 20);
        fixtures_ += QStringLiteral("<line x1='%1' y1='%2' x2='%3' y2='%4' stroke='#8a8a8a' stroke-width='1'/>\n")
                         .arg(x + 8)
                         .arg(y + 8)
                         .arg(x + w - 8)
                         .arg(y + h - 12);
        fixtures_ += QStringLiteral("<line x1='%1' y1='%2' x2='%3' y2='%4' stroke='#8a8a8a' stroke-width='1'/>\n")
                         .arg(x + w - 8)
                         .arg(y + 8)
                         .arg(x + 8)
                         .arg(y + h - 12);
        // Lift doors open on the corridor below.
        cutouts_ += QStringLiteral("<rect x='%1' y='%2' width='%3' height='6' fill='#fbfbfb'/>\n")
                        .arg(x + 10)
                        .arg(y + h - 3)
                        .arg(w - 20);
        fixtures_ += QStringLiteral("<line x1='%1' y1='%2' x2='%3' y2='%2' stroke='#4d4d4d' stroke-width='2'/>\n")
                         .arg(x + 10)
                         .arg(y + h - 4)
                         .arg(x + w - 10);
        labels_ += QStringLiteral(
                       "<text x='%1' y='%2' text-anchor='middle' font-family='%3' font-size='10' "
                       "font-weight='bold' fill='#3a3a3a'>LIFT</text>\n")
                       .arg(x + w / 2)
                       .arg(y + h / 2 - 18)
                       .arg(QLatin1String(FontFamily));
    }

    // A toilet room: cubicles along the outer wall, basins by the door.
    void toilets(int x, int y, int w, int h, const QString& label, int cubicles, bool cubiclesAtTop) {
        room(x, y, w, h, Kind::Wet, QString());
        // Integer division: a room 100 wide with three cubicles gives 88 / 3 = 29 each, and the
        // pixel left over stays at the right. cubicles must be at least 1, or this divides by
        // zero.
        const int cw = (w - 12) / cubicles;
        const int top = cubiclesAtTop ? y : y + h - 52;
        for (int i = 0; i < cubicles; ++i) {
            const int cx = x + 6 + i * cw;
            fixtures_ += QStringLiteral(
                             "<rect x='%1' y='%2' width='%3' height='52' fill='none' stroke='#7d98a6' "
                             "stroke-width='1.2'/>\n")
                             .arg(cx)
                             .arg(top)
                             .arg(cw);
            fixtures_ += QStringLiteral(
                             "<ellipse cx='%1' cy='%2' rx='7' ry='10' fill='#ffffff' stroke='#7d98a6' "
                             "stroke-width='1.2'/>\n")
                             .arg(cx + cw / 2)
                             .arg(cubiclesAtTop ? top + 20 : top + 32);
            fixtures_ += QStringLiteral(
                             "<rect x='%1' y='%2' width='16' height='6' fill='#ffffff' stroke='#7d98a6' "
                             "stroke-width='1'/>\n")
                             .arg(cx + cw / 2 - 8)
                             .arg(cubiclesAtTop ? top + 4 : top + 42);
        }
        // With cubicles at the bottom the basins hang 46 below the upper wall, not against it: on
        // the upper floors a 36-pixel door opens into the room there, and its leaf reaches y + 36.
        const int basinY = cubiclesAtTop ? y + h - 18 : y + 46;
        // The last basin must end short of the wall: at width 100 they start at offsets 14 and 44,
        // and one at 74 would end at 94, which is not below 94.
        for (int bx = x + 14; bx + 20 < x + w - 6; bx += 30) {
            fixtures_ += QStringLiteral(
                             "<rect x='%1' y='%2' width='20' height='14' rx='5' fill='#ffffff' "
                             "stroke='#7d98a6' stroke-width='1.2'/>\n")
                             .arg(bx)
                             .arg(cubiclesAtTop ? basinY : basinY);
        }
        roomLabel(x + w / 2.0, cubiclesAtTop ? y + h / 2.0 + 6 : y + h / 2.0 + 4, label);
    }

    // A meeting table standing the long way, chairs down both sides.
    void meetingTableUpright(int cx, int cy, int w, int h, int perSide) {
        furniture_ += QStringLiteral(
                          "<rect x='%1' y='%2' width='%3' height='%4' rx='10' fill='#ffffff' "
                          "stroke='#7d8f80' stroke-width='1.5'/>\n")
                          .arg(cx - w / 2)
                          .arg(cy - h / 2)
                          .arg(w)
                          .arg(h);
        for (int i = 0; i < perSide; ++i) {
            const int y = cy - h / 2 + (i + 1) * h / (perSide + 1);
            chairSimple(cx - w / 2 - 11, y);
            chairSimple(cx + w / 2 + 11, y);
        }
        chairSimple(cx, cy - h / 2 - 11);
        chairSimple(cx, cy + h / 2 + 11);
    }

    // The reception counter, curved towards the entrance, with two places
    // behind it.
    void receptionCounter(int cx, int cy) {
        // The markers are numbered by the order of the arg calls, not by their place in the path,
        // and %2, %3 and %7 are used twice. The front edge curves from cx - 105 to cx + 105 and
        // bulges to cy + 20, the inner edge reaches cy - 4; greater y is towards the entrance.
        furniture_ += QStringLiteral(
                          "<path d='M %1 %2 Q %3 %4 %5 %2 L %6 %7 Q %3 %8 %9 %7 Z' fill='#ffffff' "
                          "stroke='#9a8f7c' stroke-width='1.5'/>\n")
                          .arg(cx - 105)
                          .arg(cy - 10)
                          .arg(cx)
                          .arg(cy + 50)
                          .arg(cx + 105)
                          .arg(cx + 84)
                          .arg(cy - 30)
                          .arg(cy + 22)
                          .arg(cx - 84);
        for (const int dx : {-50, 50}) {
            furniture_ += QStringLiteral("<rect x='%1' y='%2' width='34' height='4' fill='#8f8f8f'/>\n")
                              .arg(cx + dx - 17)
                              .arg(cy + 4);
            chair(cx + dx, cy - 24, true);
        }
        // The recorded places are fixed offsets behind the counter, 103 pixels apart, not corners
        // of a drawn desk. The left one comes first and so has the lower number.
        desks_.push_back(QPoint(cx - 95, cy - 44));
        desks_.push_back(QPoint(cx + 8, cy - 44));
    }

    // A kitchen: a counter along the top wall with a sink and a hob, and a
    // table in the room.
    void kitchen(int x, int y, int w, int h, const QString& label, bool table) {
        room(x, y, w, h, Kind::Kitchen, QString());
        fixtures_ += QStringLiteral(
                         "<rect x='%1' y='%2' width='%3' height='26' fill='#ffffff' stroke='#a28a6a' "
                         "stroke-width='1.2'/>\n")
                         .arg(x + 4)
                         .arg(y + 4)
                         .arg(w - 8);
        fixtures_ += QStringLiteral(
                         "<rect x='%1' y='%2' width='30' height='18' rx='4' fill='#e6f0f4' stroke='#7d98a6' "
                         "stroke-width='1'/>\n")
                         .arg(x + 20)
                         .arg(y + 8);
        for (int i = 0; i < 4; ++i) {
            fixtures_ += QStringLiteral(
                             "<circle cx='%1' cy='%2' r='4' fill='none' stroke='#8a8a8a' "
                             "stroke-width='1.2'/>\n")
                             .arg(x + w - 44 + (i % 2) * 14)
                             .arg(y + 11 + (i / 2) * 10);
        }
        fixtures_ += QStringLiteral(
                         "<rect x='%1' y='%2' width='24' height='22' fill='#ffffff' stroke='#a28a6a' "
                         "stroke-width='1.2'/>\n")
                         .arg(x + w - 80)
                         .arg(y + 6);
        if (table) meetingTable(x + w / 2, y + h / 2 + 22, w / 2, 34, 3);
        roomLabel(x + w / 2.0, y + 52, label, areaText(w, h));
    }

    // Racks are 22 wide at a pitch of 26, and rows 36 deep at a pitch of 62, which leaves an aisle
    // of 26. Six racks take 5 * 26 + 22 = 152 pixels.
    void serverRacks(int x, int y, int rows, int perRow) {
        for (int r = 0; r < rows; ++r) {
            for (int i = 0; i < perRow; ++i) {
                fixtures_ += QStringLiteral(
                                 "<rect x='%1' y='%2' width='22' height='36' fill='#5f6470' "
                                 "stroke='#3d4049' stroke-width='1'/>\n")
                                 .arg(x + i * 26)
                                 .arg(y + r * 62);
            }
        }
    }

    void sofa(int x, int y, int w, int h) {
        furniture_ += QStringLiteral(
                          "<rect x='%1' y='%2' width='%3' height='%4' rx='8' fill='#c9b79c' stroke='#8b7a60' "
                          "stroke-width='1.2'/>\n")
                          .arg(x)
                          .arg(y)
                          .arg(w)
                          .arg(h);
    }

    void plant(int cx, int cy, int r = 11) {
        furniture_ += QStringLiteral(
                          "<circle cx='%1' cy='%2' r='%3' fill='#b9d8a9' stroke='#6e9c5c' "
                          "stroke-width='1.2'/>\n")
                          .arg(cx)
                          .arg(cy)
                          .arg(r);
        furniture_ += QStringLiteral("<circle cx='%1' cy='%2' r='%3' fill='#93c07f'/>\n").arg(cx).arg(cy).arg(r / 2);
    }

    void bench(int x, int y, int w, int h) {
        furniture_ += QStringLiteral(
                          "<rect x='%1' y='%2' width='%3' height='%4' fill='#ffffff' stroke='#9a8f7c' "
                          "stroke-width='1.2'/>\n")
                          .arg(x)
                          .arg(y)
                          .arg(w)
                          .arg(h);
    }

    void extra(const QString& svg) { furniture_ += svg; }

    // The outer walls with their windows, leaving the openings asked for.
    void outerWalls(const std::vector<std::pair<int, int>>& southOpenings = {}) {
        // The markup is gathered in w and replaces outer_ at the end, so a second call starts over
        // instead of drawing the walls twice. A plan that does not call this has no outer walls.
        // Each opening is an x and a width along the south wall.
        QString w;
        w += QStringLiteral(
                 "<rect x='%1' y='%2' width='%3' height='%4' fill='none' stroke='#262626' "
                 "stroke-width='12'/>\n")
                 .arg(X0)
                 .arg(Y0)
                 .arg(X1 - X0)
                 .arg(Y1 - Y0);
        auto window = [&](int x, int y, int len, bool horizontal) {
            if (horizontal) {
                w += QStringLiteral(
                         "<rect x='%1' y='%2' width='%3' height='8' fill='#e3eef5' stroke='#5d7d92' "
                         "stroke-width='1'/>\n"
                         "<line x1='%1' y1='%4' x2='%5' y2='%4' stroke='#5d7d92' stroke-width='1'/>\n")
                         .arg(x)
                         .arg(y - 4)
                         .arg(len)
                         .arg(y)
                         .arg(x + len);
            } else {
                w += QStringLiteral(
                         "<rect x='%1' y='%2' width='8' height='%3' fill='#e3eef5' stroke='#5d7d92' "
                         "stroke-width='1'/>\n"
                         "<line x1='%4' y1='%2' x2='%4' y2='%5' stroke='#5d7d92' stroke-width='1'/>\n")
                         .arg(x - 4)
                         .arg(y)
                         .arg(len)
                         .arg(x)
                         .arg(y + len);
            }
        };
        // Two stretches overlap when each starts before the other ends; 20 pixels are added around
        // the opening. With an opening from 660 to 740, a window from 570 to 650 is refused, as
        // 650 is past 640.
        auto blocked = [&](int x, int len) {
            for (const auto& [ox, ow] : southOpenings) {
                if (x < ox + ow + 20 && x + len > ox - 20) return true;
            }
            return false;
        };
        for (int x = X0 + 140; x + 80 < X1 - 30; x += 120) {
            // Starts run from 180 in steps of 120 to 1140. Those that would overlap the core, 540,
            // 660 and 780, fall away on the north and the south side alike, which leaves at most
            // six to a side.
            if (x < CoreRight && x + 80 > CoreLeft) continue;
            window(x, Y0, 80, true);
            if (!blocked(x, 80)) window(x, Y1, 80, true);
        }
        // Candidates are 280, 390 and 500; the one at 390 would reach 460, past the corridor's top
        // edge, and is skipped, so each side wall gets two.
        for (int y = Y0 + 210; y + 70 < Y1 - 190; y += 110) {
            if (y < CorridorBottom && y + 70 > CorridorTop) continue;
            window(X0, y, 70, false);
            window(X1, y, 70, false);
        }
        // The patch is 14 high to cover the 12-pixel wall whole. Its colour is the one fillOf
        // gives a lobby, written out again, so a change has to be made in both places.
        for (const auto& [ox, ow] : southOpenings) {
            w += QStringLiteral("<rect x='%1' y='%2' width='%3' height='14' fill='#f3ede3'/>\n")
                     .arg(ox)
                     .arg(Y1 - 7)
                     .arg(ow);
            // Double doors.
            const int half = ow / 2;
            // Each leaf is half the opening wide, hinged at an outer end and open into the
            // building. For an opening of 80 at 660, the leaves stand at 660 and 740 from 860 up
            // to 820, and their arcs meet at 700, 860.
            w += QStringLiteral("<line x1='%1' y1='%2' x2='%1' y2='%3' stroke='#4d4d4d' stroke-width='2'/>\n")
                     .arg(ox)
                     .arg(Y1)
                     .arg(Y1 - half);
            w += QStringLiteral("<line x1='%1' y1='%2' x2='%1' y2='%3' stroke='#4d4d4d' stroke-width='2'/>\n")
                     .arg(ox + ow)
                     .arg(Y1)
                     .arg(Y1 - half);
            w += QStringLiteral(
                     "<path d='M %1 %2 A %3 %3 0 0 1 %4 %5' fill='none' stroke='#8a8a8a' "
                     "stroke-width='1'/>\n")
                     .arg(ox)
                     .arg(Y1 - half)
                     .arg(half)
                     .arg(ox + half)
                     .arg(Y1);
            w += QStringLiteral(
                     "<path d='M %1 %2 A %3 %3 0 0 0 %4 %5' fill='none' stroke='#8a8a8a' "
                     "stroke-width='1'/>\n")
                     .arg(ox + ow)
                     .arg(Y1 - half)
                     .arg(half)
                     .arg(ox + half)
                     .arg(Y1);
            w += QStringLiteral("<path d='M %1 %2 l -7 -10 l 14 0 z' fill='#3a3a3a'/>\n").arg(ox + half).arg(Y1 + 10);
            w += QStringLiteral(
                     "<text x='%1' y='%2' text-anchor='start' font-family='%3' font-size='11' "
                     "font-weight='bold' fill='#3a3a3a'>MAIN ENTRANCE</text>\n")
                     .arg(ox + ow + 16)
                     .arg(Y1 + 22)
                     .arg(QLatin1String(FontFamily));
        }
        outer_ = w;
    }

    // The layers are joined in painting order, later ones on top: door patches must follow the
    // walls they cut, the thick outer wall covers the room outlines along the edge, and labels
    // come last but for the title, so that furniture cannot hide them. Call it once the drawing is
    // complete; it changes nothing in the plan.
    QString svg() const {
        QString s;
        s += QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>\n");
        s += QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2' viewBox='0 0 %1 %2'>\n")
                 .arg(PlanWidth)
                 .arg(PlanHeight);
        s += QStringLiteral("<title>%1</title>\n").arg(escaped(title_));
        s += QStringLiteral("<rect x='0' y='0' width='%1' height='%2' fill='#ffffff'/>\n")
                 .arg(PlanWidth)
                 .arg(PlanHeight);
        s += QStringLiteral("<g id='rooms'>\n") + rooms_ + QStringLiteral("</g>\n");
        s += QStringLiteral("<g id='walls'>\n") + walls_ + QStringLiteral("</g>\n");
        s += QStringLiteral("<g id='doors'>\n") + cutouts_ + QStringLiteral("</g>\n");
        s += QStringLiteral("<g id='fixtures'>\n") + fixtures_ + QStringLiteral("</g>\n");
        s += QStringLiteral("<g id='furniture'>\n") + furniture_ + QStringLiteral("</g>\n");
        s += QStringLiteral("<g id='outer-walls'>\n") + outer_ + QStringLiteral("</g>\n");
        s += QStringLiteral("<g id='labels'>\n") + labels_ + QStringLiteral("</g>\n");
        s += titleBlock();
        s += QStringLiteral("</svg>\n");
        return s;
    }

private:
    QString titleBlock() const {
        QString s = QStringLiteral("<g id='title'>\n");
        s += QStringLiteral(
                 "<text x='%1' y='38' font-family='%2' font-size='24' font-weight='bold' "
                 "fill='#262626'>%3</text>\n")
                 .arg(X0)
                 .arg(QLatin1String(FontFamily), escaped(title_));
        s += QStringLiteral(
                 "<text x='%1' y='58' font-family='%2' font-size='12' fill='#6a6a6a'>Harbourside House, "
                 "12 Quay Street</text>\n")
                 .arg(X0)
                 .arg(QLatin1String(FontFamily));
        // Scale bar: five metres.
        const int sx = 1010, sy = 46, metre = int(1 / MetresPerPixel);
        // metre is 1 / 0.02 = 50 pixels, so the bar runs from 1010 to 1260. The length follows
        // MetresPerPixel, but the conversion to int cuts off any fraction: 0.03 would give 33.
        for (int i = 0; i < 5; ++i) {
            s += QStringLiteral(
                     "<rect x='%1' y='%2' width='%3' height='6' fill='%4' stroke='#262626' "
                     "stroke-width='1'/>\n")
                     .arg(sx + i * metre)
                     .arg(sy)
                     .arg(metre)
                     .arg(i % 2 == 0 ? QStringLiteral("#262626") : QStringLiteral("#ffffff"));
        }
        s += QStringLiteral("<text x='%1' y='%2' font-family='%3' font-size='10' fill='#3a3a3a'>0</text>\n")
                 .arg(sx - 3)
                 .arg(sy - 4)
                 .arg(QLatin1String(FontFamily));
        s += QStringLiteral(
                 "<text x='%1' y='%2' text-anchor='middle' font-family='%3' font-size='10' "
                 "fill='#3a3a3a'>5 m</text>\n")
                 .arg(sx + 5 * metre)
                 .arg(sy - 4)
                 .arg(QLatin1String(FontFamily));
        // North arrow.
        const int nx = 1338, ny = 46;
        s += QStringLiteral("<circle cx='%1' cy='%2' r='16' fill='#ffffff' stroke='#262626' stroke-width='1.2'/>\n")
                 .arg(nx)
                 .arg(ny);
        s += QStringLiteral("<path d='M %1 %2 l 7 22 l -7 -5 l -7 5 z' fill='#262626'/>\n").arg(nx).arg(ny - 14);
        s += QStringLiteral(
                 "<text x='%1' y='%2' text-anchor='middle' font-family='%3' font-size='10' "
                 "font-weight='bold' fill='#262626'>N</text>\n")
                 .arg(nx - 26)
                 .arg(ny + 4)
                 .arg(QLatin1String(FontFamily));
        s += QStringLiteral("</g>\n");
        return s;
    }

    QString title_;
    // Each string collects SVG fragments for one layer in the order of the drawing calls, and
    // within a layer a later shape lies over an earlier one. outer_ is the exception, being set
    // whole by outerWalls.
    QString rooms_, walls_, cutouts_, fixtures_, furniture_, outer_, labels_;
    std::vector<QPoint> desks_;
};

// What every floor has: the fire stairs at two corners beside the corridor,
// the core with its stair, lifts and riser, and the corridor itself.
void commonParts(Plan& p) {
    // No desk is drawn in this function, so each floor can call it first and still start its
    // numbering at 0.
    p.room(X0, CorridorTop, X1 - X0, CorridorBottom - CorridorTop, Kind::Circulation, QString());
    // The stair ends where the corridor starts: 260 + 170 = 430. cornerRoom ends at the same 260,
    // and the stair in the south east ends at 490 + 170 = 660, where southEastStore begins, so
    // these literals have to change together.
    p.stairs(X0, 260, 110, CorridorTop - 260, true);
    p.doorInHorizontalWall(X0 + 60, CorridorTop, 40, false);
    p.stairs(X1 - 110, CorridorBottom, 110, 170, true);
    p.doorInHorizontalWall(X1 - 100, CorridorBottom, 40, true);
    p.stairs(CoreLeft, 250, 90, 180, true);
    p.doorInHorizontalWall(CoreLeft + 25, CorridorTop, 40, false);
    // Stair, riser and lifts fill the core from y 250 down to the corridor. The part above, from
    // 70 to 250, is left for each floor to use for toilets or a kitchen.
    p.room(690, 250, 110, 100, Kind::Technical, QStringLiteral("Riser"), 0, 0, false);
    p.lift(690, 350, 55, 80);
    p.lift(745, 350, 55, 80);
}

// A room in the north west corner above the fire stair, entered from the east.
void cornerRoom(Plan& p, Kind kind, const QString& label) {
    p.room(X0, Y0, 110, 260 - Y0, kind, label, 0, 0, false);
    // The wall at x 150 is shared with the area to the east; the door opens away from that area,
    // into the corner room.
    p.doorInVerticalWall(X0 + 110, 200, 40, false, false);
}

// The room under the south east fire stair, entered from the west.
void southEastStore(Plan& p, const QString& label) {
    p.room(X1 - 110, 660, 110, Y1 - 660, Kind::Service, label, 0, 0, false);
    p.doorInVerticalWall(X1 - 110, 690, 40, true);
}

// Open plan north of the corridor on either side of the core.
void northOpenPlan(Plan& p, int x, int w, const QString& label, int podX, int cols) {
    // The room is made without a name because the pods take up its middle; roomLabel puts the text
    // at y 92, above the first pod.
    p.room(x, Y0, w, CorridorTop - Y0, Kind::OpenPlan, QString());
    p.roomLabel(x + w / 2.0, 92, label, Plan::areaText(w, CorridorTop - Y0));
    // Two pods of 132 high, from 118 and from 282, leave 32 pixels between them and end at 414,
    // short of the corridor. Together they add 4 * cols desks, the upper pod's first.
    p.workstationPod(podX, 118, cols);
    p.workstationPod(podX, 282, cols);
}

// The order of the calls is the order of the desk numbers: two pods, mail room, security,
// reception and sales make 12 + 1 + 1 + 2 + 12 = 28, numbers 0 to 27. The plan's title also names
// its files and is the floor name stored with the staff.
Plan groundFloor() {
    Plan p(QStringLiteral("Ground Floor"));
    commonParts(p);

    // North west: customer service.
    cornerRoom(p, Kind::Service, QStringLiteral("Store"));
    northOpenPlan(p, 150, CoreLeft - 150, QStringLiteral("Customer Service"), 180, 3);
    p.doorInHorizontalWall(480, CorridorTop, 50, false);
    p.doorInHorizontalWall(200, CorridorTop, 50, false, false);
    p.plant(568, 102);
    p.plant(568, 400);

    p.toilets(CoreLeft, Y0, 100, 180, QStringLiteral("WC Women"), 3, true);
    p.toilets(700, Y0, 100, 180, QStringLiteral("WC Men"), 3, true);
    p.doorInVerticalWall(CoreLeft, 200, 36, true);
    p.doorInVerticalWall(CoreRight, 200, 36, false);

    // South west: two meeting rooms, the mail room and security by the lobby.
    p.room(X0, CorridorBottom, 190, Y1 - CorridorBottom, Kind::Meeting, QStringLiteral("Meeting Room 1"), 0, -140);
    p.meetingTableUpright(135, 700, 60, 200, 4);
    p.doorInHorizontalWall(180, CorridorBottom, 40, true, false);
    p.room(230, CorridorBottom, 170, Y1 - CorridorBottom, Kind::Meeting, QStringLiteral("Meeting Room 2"), 0, -140);
    p.meetingTableUpright(315, 700, 56, 150, 3);
    p.doorInHorizontalWall(350, CorridorBottom, 40, true, false);
    p.room(400, CorridorBottom, 160, 170, Kind::Service, QStringLiteral("Mail Room"), 0, -54);
    p.bench(406, 628, 148, 24);
    p.desk(425, 548, 110, 36, true);
    p.doorInHorizontalWall(410, CorridorBottom, 40, true);
    p.room(400, 660, 160, 200, Kind::Office, QStringLiteral("Security"), 0, -64);
    p.desk(420, 700, 120, 36);
    p.bench(410, 820, 140, 30);
    p.doorInVerticalWall(560, 780, 40, false, false);

    // The lobby with reception and the main entrance.
    p.room(560, CorridorBottom, 280, Y1 - CorridorBottom, Kind::Lobby, QStringLiteral("Reception"), 0, -145);
    // The gap is 6 pixels narrower than the lobby at each side, 566 to 834 out of 560 to 840, so
    // stubs of wall remain at the corners.
    p.openingInHorizontalWall(566, CorridorBottom, 268, fillOf(Kind::Lobby));
    p.receptionCounter(700, 640);
    p.sofa(586, 740, 30, 90);
    p.sofa(784, 740, 30, 90);
    p.plant(600, 520);
    p.plant(800, 520);
    // The opening from 660 to 740 is centred on 700, in line with the reception counter.
    p.outerWalls({{660, 80}});

    // North east: sales.
    northOpenPlan(p, CoreRight, X1 - CoreRight, QStringLiteral("Sales"), 885, 3);
    p.doorInHorizontalWall(850, CorridorTop, 50, false);
    p.doorInHorizontalWall(1270, CorridorTop, 50, false, false);
    p.plant(1330, 102);
    p.plant(1330, 400);

    // South east: the cafe, open to the corridor, and the cleaners' store.
    p.kitchen(840, CorridorBottom, 410, Y1 - CorridorBottom, QStringLiteral("Cafe"), false);
    p.openingInHorizontalWall(846, CorridorBottom, 120, fillOf(Kind::Kitchen));
    for (int r = 0; r < 3; ++r) {
        // Twelve tables, at x 900 to 1185 and y 600 to 780. They add no desks, so the cafe does
        // not shift any numbers.
        for (int c = 0; c < 4; ++c) p.cafeTable(900 + c * 95, 600 + r * 90);
    }
    southEastStore(p, QStringLiteral("Cleaners"));
    return p;
}

Plan firstFloor() {
    Plan p(QStringLiteral("First Floor"));
    commonParts(p);

    cornerRoom(p, Kind::Service, QStringLiteral("Print"));
    p.bench(X0 + 8, Y0 + 10, 40, 60);
    p.bench(X0 + 8, Y0 + 90, 40, 40);
    northOpenPlan(p, 150, CoreLeft - 150, QStringLiteral("Finance"), 180, 3);
    p.doorInHorizontalWall(480, CorridorTop, 50, false);
    p.plant(568, 102);
    p.plant(568, 400);

    p.kitchen(CoreLeft, Y0, 200, 180, QStringLiteral("Kitchen"), true);
    p.doorInVerticalWall(CoreLeft, 200, 36, true);

    p.toilets(CoreLeft, CorridorBottom, 100, 170, QStringLiteral("WC Women"), 3, false);
    p.toilets(700, CorridorBottom, 100, 170, QStringLiteral("WC Men"), 3, false);
    p.doorInHorizontalWall(CoreLeft + 56, CorridorBottom, 36, true, false);
    p.doorInHorizontalWall(708, CorridorBottom, 36, true);
    p.room(CoreLeft, 660, 200, 200, Kind::Meeting, QStringLiteral("Quiet Room"), 0, -40, false);
    p.sofa(620, 790, 30, 56);
    p.sofa(750, 790, 30, 56);
    p.plant(700, 830);
    p.doorInVerticalWall(CoreRight, 690, 40, false);

    // South west: the large meeting room, two offices and the records room
    // behind payroll.
    p.room(X0, CorridorBottom, 200, Y1 - CorridorBottom, Kind::Meeting, QStringLiteral("Meeting Room 3"), 0, -145);
    p.meetingTableUpright(140, 705, 64, 230, 5);
    p.doorInHorizontalWall(190, CorridorBottom, 40, true, false);
    p.room(240, CorridorBottom, 180, 185, Kind::Office, QStringLiteral("Finance Director"), 0, -62, false);
    p.desk(275, 580, 110, 40);
    p.doorInHorizontalWall(370, CorridorBottom, 40, true, false);
    p.room(420, CorridorBottom, 180, 185, Kind::Office, QStringLiteral("Payroll"), 0, -62, false);
    // The two desks stand back to back, touching at y 590: the first has its chair above, the
    // second below.
    p.desk(455, 556, 110, 34, false);
    p.desk(455, 590, 110, 34, true);
    p.doorInHorizontalWall(550, CorridorBottom, 40, true, false);
    // Lies below the director's office and Payroll, which both end at 490 + 185 = 675. Its door is
    // cut in that shared wall at 440, under Payroll, which spans 420 to 600.
    p.room(240, 675, 360, 185, Kind::Service, QStringLiteral("Finance Records"), 0, -20);
    for (int i = 0; i < 6; ++i) p.bench(262 + i * 54, 820, 44, 26);
    p.bench(262, 700, 26, 100);
    p.doorInHorizontalWall(440, 675, 40, true);

    // The seating list counts on these pods being drawn before the southern ones of Engineering;
    // swapping the two blocks would exchange desks 15 to 26 with 27 to 38.
    northOpenPlan(p, CoreRight, X1 - CoreRight, QStringLiteral("Engineering"), 885, 3);
    p.doorInHorizontalWall(850, CorridorTop, 50, false);
    p.doorInHorizontalWall(1270, CorridorTop, 50, false, false);
    p.plant(1330, 102);
    p.plant(1330, 400);

    p.room(CoreRight, CorridorBottom, 450, Y1 - CorridorBottom, Kind::OpenPlan, QString());
    p.roomLabel(1025, 512, QStringLiteral("Engineering"), Plan::areaText(450, Y1 - CorridorBottom));
    p.workstationPod(830, 546, 3);
    p.workstationPod(830, 706, 3);
    p.doorInHorizontalWall(830, CorridorBottom, 50, true);
    p.doorInHorizontalWall(1180, CorridorBottom, 50, true, false);
    southEastStore(p, QStringLiteral("Lab Store"));
    p.outerWalls();
    return p;
}

// There is no cornerRoom on this floor: the boardroom takes the north west corner above the fire
// stair, down to the same 260.
Plan secondFloor() {
    Plan p(QStringLiteral("Second Floor"));
    commonParts(p);

    // North west: the boardroom, reached through the assistants' office,
    // and the chief executive.
    p.room(X0, Y0, 390, 260 - Y0, Kind::Meeting, QStringLiteral("Boardroom"), 0, -70);
    p.meetingTable(235, 175, 230, 60, 6);
    p.room(150, 260, 280, CorridorTop - 260, Kind::OpenPlan, QStringLiteral("Executive Assistants"), 0, -64, false);
    // The assistants' desks come before the chief executive's, which makes them 0 and 1 and leaves
    // 2 for the latter.
    p.desk(175, 320, 110, 40);
    p.desk(300, 320, 110, 40);
    p.doorInHorizontalWall(390, 260, 36, false, false);
    p.doorInHorizontalWall(380, CorridorTop, 40, false);
    p.room(430, Y0, 170, CorridorTop - Y0, Kind::Office, QStringLiteral("Chief Executive"), 0, -158, false);
    p.desk(460, 130, 110, 40);
    p.meetingTable(515, 310, 60, 60, 1);
    p.plant(455, 405);
    p.doorInHorizontalWall(550, CorridorTop, 40, false, false);

    p.kitchen(CoreLeft, Y0, 200, 180, QStringLiteral("Kitchen"), true);
    p.doorInVerticalWall(CoreRight, 200, 36, false);

    p.toilets(CoreLeft, CorridorBottom, 100, 170, QStringLiteral("WC Women"), 3, false);
    p.toilets(700, CorridorBottom, 100, 170, QStringLiteral("WC Men"), 3, false);
    p.doorInHorizontalWall(CoreLeft + 56, CorridorBottom, 36, true, false);
    p.doorInHorizontalWall(708, CorridorBottom, 36, true);
    p.room(CoreLeft, 660, 200, 200, Kind::Technical, QStringLiteral("Server Room"), 0, -72);
    p.serverRacks(CoreLeft + 22, 708, 2, 6);
    p.doorInVerticalWall(CoreRight, 810, 40, false);

    // South west: human resources, with the training room behind.
    p.room(X0, CorridorBottom, 360, 210, Kind::OpenPlan, QStringLiteral("Human Resources"), 0, -82, false);
    // Two columns give four desks, 3 to 6, so the HR manager's desk below becomes 7.
    p.workstationPod(90, 540, 2);
    p.doorInHorizontalWall(330, CorridorBottom, 50, true, false);
    p.room(400, CorridorBottom, 200, 210, Kind::Office, QStringLiteral("HR Manager"), 0, -70, false);
    p.desk(445, 590, 110, 40);
    p.doorInHorizontalWall(550, CorridorBottom, 40, true, false);
    p.room(X0, 700, 560, 160, Kind::Meeting, QString());
    p.roomLabel(110, 724, QStringLiteral("Training Room"), Plan::areaText(560, 160));
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Six tables at x 200, 320 and 440 and y 722 and 784, each with two chairs below it.
            // Drawn with bench and chairSimple, they stay out of the desk numbers.
            const int x = 200 + c * 120, y = 722 + r * 62;
            p.bench(x, y, 100, 20);
            p.chairSimple(x + 28, y + 32);
            p.chairSimple(x + 72, y + 32);
        }
    }
    p.bench(70, 790, 60, 30);
    p.doorInHorizontalWall(340, 700, 40, true, false);

    // North east: IT.
    northOpenPlan(p, CoreRight, 400, QStringLiteral("IT Services"), 870, 2);
    p.doorInHorizontalWall(850, CorridorTop, 50, false);
    p.plant(1175, 102);
    p.plant(1175, 400);
    p.room(1200, Y0, 160, 180, Kind::Office, QStringLiteral("IT Manager"), 0, -62, false);
    p.desk(1225, 140, 110, 40);
    p.doorInVerticalWall(1200, 200, 36, true);
    p.room(1200, 250, 160, CorridorTop - 250, Kind::Service, QStringLiteral("Build Room"), 0, -56, false);
    p.bench(1210, 330, 140, 26);
    p.doorInHorizontalWall(1300, CorridorTop, 40, false, false);

    // South east: marketing.
    p.room(CoreRight, CorridorBottom, 450, Y1 - CorridorBottom, Kind::OpenPlan, QString());
    p.roomLabel(1025, 512, QStringLiteral("Marketing"), Plan::areaText(450, Y1 - CorridorBottom));
    p.workstationPod(830, 546, 3);
    p.workstationPod(830, 706, 3);
    p.doorInHorizontalWall(830, CorridorBottom, 50, true);
    p.doorInHorizontalWall(1180, CorridorBottom, 50, true, false);
    southEastStore(p, QStringLiteral("Store"));
    p.outerWalls();
    return p;
}

// Prints to standard error and ends the process with status 1. std::exit does not unwind the
// stack, so destructors of the callers' locals do not run, and files written so far stay. Callers
// rely on it not returning: after a failed check they have no other way out.
void fail(const QString& what) {
    std::fprintf(stderr, "makesample: %s\n", qPrintable(what));
    std::exit(1);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as a failure, as does a file that cannot be opened. Truncate drops the
    // content of an earlier run, so a shorter drawing leaves no old tail.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        fail(QStringLiteral("cannot write %1").arg(path));
    }
}

void writePlan(const Plan& plan, const QString& folder) {
    const QByteArray svg = plan.svg().toUtf8();
    writeFile(folder + QLatin1Char('/') + plan.title() + QStringLiteral(".svg"), svg);

    // Rendering the same bytes doubles as a check: markup broken by an edit above stops the tool
    // here, though the SVG file has been written by then.
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) fail(QStringLiteral("the drawing of %1 is not valid SVG").arg(plan.title()));
    // A new QImage holds undefined pixels, so it is filled before anything is drawn. Its size
    // equals the viewBox, which makes the drawing come out at one unit to a pixel.
    QImage image(PlanWidth, PlanHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    renderer.render(&painter);
    painter.end();
    const QString png = folder + QLatin1Char('/') + plan.title() + QStringLiteral(".png");
    if (!image.save(png, "PNG")) fail(QStringLiteral("cannot write %1").arg(png));
}

// A fresh project file at path: the tables every project has, made the way
// the program makes them.
std::shared_ptr<Database> freshProject(const QString& path) {
    // The file of an earlier run is removed so that the tables are made from nothing. The result
    // is not checked, as there is no such file on a first run.
    QFile::remove(path);
    createBasicProjectFile(path);
    auto db = Database::open(path);
    // createFieldDefsTable takes the project state and not a database, so the new file is lent to
    // the global state for this one call. Resetting it afterwards keeps the state from holding on
    // to a database that the caller is going to close.
    state().project().database = db;
    createFieldDefsTable(state().project(), staffFieldDefsTableName());
    state().project().database.reset();
    // Success is judged by whether the table is there, since the placements that follow are
    // written into it.
    if (!db->hasTable(staffFieldDefsTableName()))
        fail(QStringLiteral("cannot make the field definitions of %1").arg(path));
    addFieldPlacements(*db, staffFieldDefsTableName(), defaultStaffFieldPlacements());
    return db;
}

// Takes the caller's pointer by reference and leaves it empty, so the closed database cannot be
// used afterwards. VACUUM runs while it is still open and rewrites the file without unused space;
// the lock file is removed once the database is closed.
void finishProject(std::shared_ptr<Database>& db, const QString& path) {
    db->execute(QStringLiteral("VACUUM"));
    db->close();
    db.reset();
    // The lock file belongs to a project in use, not to the shipped file.
    QFile::remove(LockFile::lockPathFor(path));
}

// The users "Admin" and "Default", made as the first opening would make them.
void addPermissions(const std::shared_ptr<Database>& db) {
    // The state refers to the database only while the table is being made. This has to come before
    // addInformationTabs, which adds a column per tab to "Permissions" and sets it in the rows
    // found there.
    state().project().database = db;
    createPermissionsTable(state().document());
    state().project().database.reset();
}

// The information tabs of the sample: "Contact" and "Equipment", each with
// its table, its field positions and its "Permissions" column, and values
// for most staff members.

// A head-and-shoulders picture on a coloured ground with the member's
// initials, as a PNG file's bytes.
QByteArray avatarPicture(const QString& first, const QString& last, int seed) {
    static const QColor grounds[] = {QColor(0x4E, 0x79, 0xA7), QColor(0x59, 0xA1, 0x4F), QColor(0xB0, 0x7A, 0xA1),
                                     QColor(0xE1, 0x57, 0x59), QColor(0x76, 0xB7, 0xB2), QColor(0xED, 0xC9, 0x48),
                                     QColor(0xF2, 0x8E, 0x2B), QColor(0x9C, 0x75, 0x5F)};
    static const QColor skins[] = {QColor(0xF1, 0xC2, 0x9E), QColor(0xD9, 0xA0, 0x77), QColor(0xA8, 0x6F, 0x4C),
                                   QColor(0x7A, 0x4E, 0x32), QColor(0xE8, 0xB8, 0x92)};
    static const QColor hairs[] = {QColor(0x2B, 0x1D, 0x14), QColor(0x5A, 0x3A, 0x22), QColor(0x9B, 0x6B, 0x3C),
                                   QColor(0x1A, 0x1A, 0x1A), QColor(0xC9, 0xA2, 0x63), QColor(0x8A, 0x8A, 0x8A)};
    const int w = 96, h = 112;
    QImage image(w, h, QImage::Format_RGB32);
    // All choices come from the seed by remainder, so a member gets the same colours on every run.
    // The seed must not be negative, or the index would be too. Seed 10 takes ground 2, skin (1 +
    // 10) % 5 = 1 and hair 73 % 6 = 1.
    const QColor ground = grounds[seed % 8];
    image.fill(ground.lighter(135));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient light(0, 0, 0, h);
    light.setColorAt(0, ground.lighter(150));
    light.setColorAt(1, ground);
    p.fillRect(image.rect(), light);
    const QColor skin = skins[(seed / 8 + seed) % 5];
    const QColor hair = hairs[(seed * 7 + 3) % 6];
    // Shoulders in a shirt of a darker shade.
    p.setPen(Qt::NoPen);
    // The ellipse reaches down to y 142 in a picture 112 high, so just its upper part shows, as
    // shoulders. Parts are painted from back to front: the neck comes next so that the head can
    // cover its top.
    p.setBrush(ground.darker(170));
    p.drawEllipse(QRectF(8, 78, 80, 64));
    p.setBrush(skin.darker(110));
    p.drawRect(QRectF(40, 64, 16, 18));
    // Head and hair.
    p.setBrush(hair);
    // The hair is a larger ellipse than the face painted over it, which leaves a rim at the top
    // and the sides; the fringe is then laid over the forehead.
    p.drawEllipse(QRectF(26, 14, 44, 50));
    p.setBrush(skin);
    p.drawEllipse(QRectF(29, 22, 38, 46));
    p.setBrush(hair);
    QPainterPath fringe;
    fringe.moveTo(28, 40);
    fringe.cubicTo(28, 16, 68, 16, 68, 40);
    fringe.cubicTo(60, 28, 40, 28, 28, 40);
    p.drawPath(fringe);
    // Eyes and a smile.
    p.setBrush(QColor(0x30, 0x24, 0x1C));
    p.drawEllipse(QPointF(41, 45), 2.2, 2.2);
    p.drawEllipse(QPointF(55, 45), 2.2, 2.2);
    p.setPen(QPen(QColor(0x80, 0x40, 0x30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: from 200
    // over 140 degrees to 340 is the lower part of the ellipse, a smile.
    p.drawArc(QRectF(41, 48, 14, 10), 200 * 16, 140 * 16);
    // Initials on the shirt.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255, 220));
    // The letters are taken as they are written, so a last name such as "da Silva" gives a small
    // d.
    p.drawText(QRectF(0, 88, w, 22), Qt::AlignCenter, first.left(1) + last.left(1));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) fail(QStringLiteral("cannot draw the picture of %1 %2").arg(first, last));
    return bytes;
}

// Letters without accents and blanks, lower case, for e-mail addresses.
QString addressPart(const QString& name) {
    QString out;
    // Decomposition splits an accented letter into its base letter and a mark; the mark is no
    // letter and drops out, so "ú" leaves "u". Blanks and apostrophes go the same way, hyphens
    // stay: "da Silva" gives "dasilva" and "Soo-jin" gives "soo-jin". A letter that does not
    // decompose, such as "ø", is lost.
    for (const QChar c : name.normalized(QString::NormalizationForm_D)) {
        if (c.isLetter() && c.unicode() < 128)
            out += c.toLower();
        else if (c == QLatin1Char('-'))
            out += c;
    }
    return out;
}

// Field positions laid out in a column: every caption's text ends 105 twips
// left of its field, measured in the font the form shows captions in (the
// text reads from the caption's left; the caption's box is 300 twips wider).
struct Placed {
    const char* name;
    // The four numbers are in twips and describe the field itself; the caption's place is worked
    // out from them. A checkbox leaves width and height at 0, as they are not used.
    int left;
    int top;
    int width;
    int height;
    bool checkbox = false;
};

// Each field yields two rows in the definitions table, the caption under the name with "_L" added
// and then the field. The table must exist already.
void addTabPlacements(Database& db, const QString& table, const std::vector<Placed>& fields) {
    const QFont font = fieldFont(DefaultFieldFontSize);
    auto defs = db.openRecordset(table);
    for (const Placed& field : fields) {
        const QString name = QString::fromUtf8(field.name);
        const int textWidth = textSizeTwips(font, name).width();
        const int captionWidth = textWidth + CaptionWidthPadding;
        // The text width counts here, not the padding: if "Mobile" measured 600 twips, its caption
        // would start at 1560 - 105 - 600 = 855 and its text end at 1455. The padding then extends
        // the box to the right. Widths depend on the font found when the tool runs.
        const int captionLeft = field.left - 105 - textWidth;
        const int captionTop = field.top + (field.checkbox ? 0 : 30);
        defs->addNew();
        defs->setValue(QStringLiteral("Name"), QString(name + QStringLiteral("_L")));
        defs->setValue(QStringLiteral("Left"), captionLeft);
        defs->setValue(QStringLiteral("Top"), captionTop);
        defs->setValue(QStringLiteral("Width"), captionWidth);
        defs->setValue(QStringLiteral("height"), CaptionTemplateSize.height());
        defs->update();
        defs->addNew();
        defs->setValue(QStringLiteral("Name"), name);
        defs->setValue(QStringLiteral("Left"), field.left);
        defs->setValue(QStringLiteral("Top"), field.top);
        // A checkbox keeps its box's size; its row has no size.
        if (!field.checkbox) {
            defs->setValue(QStringLiteral("Width"), field.width);
            defs->setValue(QStringLiteral("height"), field.height);
        }
        defs->update();
    }
    defs->close();
}

// Makes a tab complete in one go: data table, field definitions with their placements, an entry in
// "Tab Defs" and a column in "Permissions". The names hang together: the definitions table is the
// tab's name plus " Field Defs", and the permission column is the tab's name itself. "Tab Defs"
// and "Permissions" must exist beforehand.
void addInformationTab(const std::shared_ptr<Database>& db, const TableDef& table, const std::vector<Placed>& fields) {
    db->createTable(table);
    state().project().database = db;
    createFieldDefsTable(state().project(), table.name + QStringLiteral(" Field Defs"));
    state().project().database.reset();
    if (!db->hasTable(table.name + QStringLiteral(" Field Defs")))
        fail(QStringLiteral("cannot make the field definitions of %1").arg(table.name));
    addTabPlacements(*db, table.name + QStringLiteral(" Field Defs"), fields);
    auto tabs = db->openRecordset(QStringLiteral("Tab Defs"));
    tabs->addNew();
    tabs->setValue(QStringLiteral("TAb Name"), table.name);
    tabs->setValue(QStringLiteral("TAb Path"), QStringLiteral("Project Database"));
    tabs->update();
    tabs->close();
    // Every user may see the tab.
    db->appendField(QStringLiteral("Permissions"), FieldDef::ofType(table.name, FieldType::YesNo));
    // The new column is set row by row, so it reaches the users present at this moment; one added
    // later is not covered.
    auto users = db->openRecordset(QStringLiteral("Permissions"));
    for (; !users->eof(); users->moveNext()) {
        users->edit();
        users->setValue(table.name, true);
        users->update();
    }
}

// Needs the staff rows and the "Permissions" table in place. Both new tables carry a LoadIndex,
// copied from the staff row each entry belongs to; it is given no placement on the tab.
void addInformationTabs(const std::shared_ptr<Database>& db) {
    // Nothing here checks that the names in the placements are those of the table's fields, so the
    // two lists have to be kept in step by hand.
    addInformationTab(
        db,
        {QStringLiteral("Contact"),
         {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
          FieldDef::text(QStringLiteral("Mobile"), 100, true), FieldDef::text(QStringLiteral("Email"), 100, true),
          FieldDef::ofType(QStringLiteral("Start date"), FieldType::DateTime),
          FieldDef::ofType(QStringLiteral("Photo"), FieldType::Binary)}},
        {{"Mobile", 1560, 240, 1800, 285},
         {"Email", 1560, 600, 2760, 285},
         {"Start date", 1560, 960, 1260, 285},
         {"Photo", 5040, 240, 1440, 1680}});
    addInformationTab(
        db,
        {QStringLiteral("Equipment"),
         {FieldDef::ofType(QStringLiteral("LoadIndex"), FieldType::Single),
          FieldDef::text(QStringLiteral("Laptop"), 100, true), FieldDef::text(QStringLiteral("Monitor"), 100, true),
          FieldDef::text(QStringLiteral("Phone model"), 100, true),
          FieldDef::ofType(QStringLiteral("Keys issued"), FieldType::YesNo)}},
        {{"Laptop", 1560, 240, 2400, 285},
         {"Monitor", 1560, 600, 2400, 285},
         {"Phone model", 1560, 960, 2400, 285},
         {"Keys issued", 1560, 1365, 0, 0, true}});

    static const char* const laptops[] = {"ThinkPad T14 Gen 4", "Latitude 7440", "MacBook Air 13", "EliteBook 840 G10"};
    static const char* const monitors[] = {"27\" QHD", "24\" Full HD", "Two 24\" Full HD", "34\" ultrawide"};
    static const char* const phones[] = {"iPhone 14", "Pixel 8", "Galaxy S23", "iPhone SE"};
    auto staff = db->openRecordset(staffTableName());
    auto contact = db->openRecordset(QStringLiteral("Contact"));
    auto equipment = db->openRecordset(QStringLiteral("Equipment"));
    int rows = 0;
    for (; !staff->eof(); staff->moveNext()) {
        // The made-up values are computed from this number, with the member's name and floor,
        // which keeps them the same from run to run.
        const int n = staff->value(QStringLiteral("LoadIndex")).toInt();
        const QString last = staff->value(QStringLiteral("LastName")).toString();
        const QString first = staff->value(QStringLiteral("FirstName")).toString();
        const QString floor = staff->value(QStringLiteral("Floor")).toString();
        // Members who are not placed are new or elsewhere: their tab rows are
        // made when they are first shown there.
        if (staff->value(QStringLiteral("LocationX")).toInt() == 0) continue;
        contact->addNew();
        contact->setValue(QStringLiteral("LoadIndex"), n);
        // The last three digits stay within 100 to 999. Member 1 gets 100 + 37 = 137 and member 27
        // gets 100 + 999 % 900 = 199. As 37 and 900 share no factor, the first 900 numbers are all
        // different.
        contact->setValue(QStringLiteral("Mobile"),
                          QStringLiteral("07700 900%1").arg(100 + (n * 37) % 900, 3, 10, QLatin1Char('0')));
        contact->setValue(QStringLiteral("Email"), QString(addressPart(first) + QLatin1Char('.') + addressPart(last) +
                                                           QStringLiteral("@example.com")));
        // Days go from 1 to 28, so the date is valid in any month; years span 2006 to 2023.
        contact->setValue(QStringLiteral("Start date"),
                          QDateTime(QDate(2006 + (n * 7) % 18, 1 + (n * 5) % 12, 1 + (n * 11) % 28), QTime(0, 0)));
        // Members whose number leaves 4 when divided by 9, such as 4 and 13, keep an empty photo,
        // so the sample also holds rows without one.
        if (n % 9 != 4) contact->setValue(QStringLiteral("Photo"), avatarPicture(first, last, n));
        contact->update();
        equipment->addNew();
        equipment->setValue(QStringLiteral("LoadIndex"), n);
        // Dividing by 2 and by 3 first makes the three lists advance at different speeds: member 6
        // gets entries 2, 3 and 2, member 7 gets 3, 3 and 2.
        equipment->setValue(QStringLiteral("Laptop"), QString::fromUtf8(laptops[n % 4]));
        equipment->setValue(QStringLiteral("Monitor"), QString::fromUtf8(monitors[(n / 2) % 4]));
        if (n % 5 != 0) equipment->setValue(QStringLiteral("Phone model"), QString::fromUtf8(phones[(n / 3) % 4]));
        // Placed members on the upper floors have keys throughout; on the ground floor it is those
        // with a number divisible by 3.
        equipment->setValue(QStringLiteral("Keys issued"), floor != QLatin1String("Ground Floor") || n % 3 == 0);
        equipment->update();
        ++rows;
    }
    std::printf("  tabs Contact and Equipment, %d members with their rows\n", rows);
}

struct Person {
    const char* last;
    const char* first;
    const char* extension;
};

// The steps build on each other: desk positions come from the plans, the tabs' rows from the
// staff, and the tabs' permission columns go into the table made by addPermissions. finishProject
// comes last, as it closes the database.
void makeSampleProject(const QString& folder) {
    const std::vector<Plan> plans{groundFloor(), firstFloor(), secondFloor()};
    for (const Plan& plan : plans) writePlan(plan, folder);
    const QString path = folder + QStringLiteral("/Sample.tlm");
    auto db = freshProject(path);
    addPermissions(db);

    {
        auto floors = db->openRecordset(QStringLiteral("Floorplans"));
        for (const Plan& plan : plans) {
            floors->addNew();
            // The floor name is the plan's title, the same text that the placed staff rows carry
            // in "Floor".
            floors->setValue(QStringLiteral("Floor Name"), plan.title());
            // Relative to the project's folder, so the sample works wherever it is copied.
            floors->setValue(QStringLiteral("Floor Path"), QString(plan.title() + QStringLiteral(".png")));
            floors->update();
        }
    }

    // People by floor, each at a desk of that floor's drawing (desks are
    // numbered in the order they were drawn); some desks stay free.
    struct Seat {
        int desk;
        Person person;
    };
    // The outer list runs parallel to plans: entry 0 is the ground floor. Order within a floor
    // does not tie a person to a desk, but it does decide the order of the rows and with it each
    // LoadIndex.
    const std::vector<std::vector<Seat>> seating{
        // Customer service 0-11, mail room 12, security 13, reception 14-15, sales 16-27.
        {{0, {"Okafor", "Chinedu", "104"}},
         {1, {"Lindqvist", "Astrid", "105"}},
         {2, {"Tanaka", "Hiroshi", "106"}},
         {3, {"Fern\u00e1ndez", "Luc\u00eda", "107"}},
         {5, {"O'Brien", "Siobhan", "108"}},
         {6, {"Nguyen", "Minh", "109"}},
         {7, {"Kowalski", "Piotr", "110"}},
         {9, {"Patel", "Priya", "111"}},
         {12, {"Mensah", "Kwame", "120"}},
         {13, {"Haddad", "Layla", "121"}},
         {14, {"Rossi", "Giulia", "100"}},
         {15, {"Schmidt", "Jonas", "101"}},
         {16, {"Chen", "Wei", "130"}},
         {17, {"Dubois", "Camille", "131"}},
         {19, {"Murphy", "Sean", "132"}},
         {22, {"Ivanova", "Natalia", "133"}},
         {24, {"da Silva", "Rafael", "134"}}},
        // Finance 0-11, finance director 12, payroll 13-14, engineering 15-26 and 27-38.
        {{0, {"Johansson", "Erik", "201"}},       {1, {"Kim", "Soo-jin", "202"}},
         {2, {"Abdullah", "Farah", "203"}},       {4, {"Walker", "Emily", "204"}},
         {5, {"Andersson", "Maja", "205"}},       {7, {"Yilmaz", "Emre", "206"}},
         {8, {"Novak", "Tereza", "207"}},         {10, {"Sharma", "Arjun", "208"}},
         {11, {"Larsen", "Ingrid", "209"}},       {12, {"Mbeki", "Thandiwe", "210"}},
         {13, {"Kaur", "Simran", "211"}},         {14, {"Papadopoulos", "Nikos", "212"}},
         {15, {"Ramirez", "Diego", "220"}},       {16, {"Cohen", "Rachel", "221"}},
         {17, {"Van der Berg", "Pieter", "222"}}, {19, {"Hughes", "Gareth", "223"}},
         {20, {"Nakamura", "Yuki", "224"}},       {22, {"Oyelaran", "Funmilayo", "225"}},
         {24, {"Petrov", "Dmitri", "226"}},       {26, {"Gallagher", "Niamh", "227"}},
         {27, {"Hassan", "Omar", "228"}},         {29, {"Moreau", "Julien", "229"}},
         {32, {"Svoboda", "Jan", "230"}},         {34, {"Reyes", "Isabel", "231"}}},
        // Assistants 0-1, chief executive 2, HR 3-6, HR manager 7, IT 8-15,
        // IT manager 16, marketing 17-28.
        {{0, {"Thompson", "James", "301"}},
         {1, {"Wong", "Mei Ling", "302"}},
         {2, {"Eriksen", "Lars", "300"}},
         {7, {"Adeyemi", "Tunde", "303"}},
         {3, {"Bianchi", "Marco", "310"}},
         {4, {"Nowak", "Agnieszka", "311"}},
         {5, {"Singh", "Harpreet", "312"}},
         {6, {"MacLeod", "Fiona", "313"}},
         {8, {"Alvarez", "Carmen", "320"}},
         {9, {"Sato", "Kenji", "321"}},
         {10, {"Brown", "Oliver", "322"}},
         {12, {"Kaya", "Elif", "323"}},
         {13, {"Horv\u00e1th", "Zs\u00f3fia", "324"}},
         {16, {"Mwangi", "Wanjiru", "325"}},
         {17, {"Jensen", "Mette", "330"}},
         {18, {"Costa", "Beatriz", "331"}},
         {20, {"Ahmed", "Zainab", "332"}},
         {23, {"M\u00fcller", "Lukas", "333"}},
         {25, {"Taylor", "Grace", "334"}},
         {27, {"Li", "Jun", "335"}}},
    };
    // Not placed: new starters and people who work elsewhere.
    const std::vector<std::pair<Person, const char*>> unplaced{
        {{"Smith", "Anna", "140"}, "X"},    {{"Kovacs", "Bence", "241"}, "X"},  {{"Osei", "Ama", ""}, ""},
        {{"Fraser", "Callum", "336"}, "X"}, {{"Rahman", "Nadia", ""}, nullptr},
    };

    auto staff = db->openRecordset(staffTableName());
    int loadIndex = 0;
    // floor is a QVariant so that a null can be stored as well as a text. Positions come in pixels
    // and are stored in twips: 186, 148 becomes 2790, 2220. For the unplaced 0, 0 is passed, and a
    // LocationX of 0 is what addInformationTabs takes as not placed.
    auto add = [&](const Person& person, const QVariant& floor, int x, int y) {
        staff->addNew();
        staff->setValue(QStringLiteral("LoadIndex"), ++loadIndex);
        staff->setValue(QStringLiteral("LastName"), QString::fromUtf8(person.last));
        staff->setValue(QStringLiteral("FirstName"), QString::fromUtf8(person.first));
        staff->setValue(QStringLiteral("Extension"), QString::fromUtf8(person.extension));
        staff->setValue(QStringLiteral("Floor"), floor);
        staff->setValue(QStringLiteral("LocationX"), x * TwipsPerPixel);
        staff->setValue(QStringLiteral("LocationY"), y * TwipsPerPixel);
        staff->update();
    };
    // Rows go in mixed order, as a project that has been in use for a while
    // has them: floors interleave and the unplaced sit among the rest.
    size_t longest = 0;
    // All seats are checked before the first row is added. Each floor has its own list of taken
    // desks; a number past the end or used twice stops the tool, which catches a drawing that has
    // lost desks its seating list still uses.
    for (size_t f = 0; f < seating.size(); ++f) {
        longest = std::max(longest, seating[f].size());
        std::vector<bool> taken(plans[f].desks().size(), false);
        for (const Seat& seat : seating[f]) {
            if (seat.desk >= int(taken.size()) || taken[size_t(seat.desk)]) {
                fail(QStringLiteral("desk %1 of %2 is missing or taken twice").arg(seat.desk).arg(plans[f].title()));
            }
            taken[size_t(seat.desk)] = true;
        }
    }
    // Takes person i of each floor in turn, so the first three rows are one from each. Floors have
    // 17, 24 and 20 people; a shorter one drops out once i passes its end.
    for (size_t i = 0; i < longest; ++i) {
        for (size_t f = 0; f < seating.size(); ++f) {
            if (i >= seating[f].size()) continue;
            const Seat& seat = seating[f][i];
            const QPoint desk = plans[f].desks()[size_t(seat.desk)];
            add(seat.person, plans[f].title(), desk.x(), desk.y());
        }
        // An unplaced person follows rounds 2, 7, 12, 17 and 22, so i / 5 runs from 0 to 4. Round
        // 2 ends after nine placed rows, which gives the first of them LoadIndex 10.
        if (i % 5 == 2 && i / 5 < unplaced.size()) {
            const auto& [person, floor] = unplaced[i / 5];
            // A null pointer becomes a null value, while an empty string stays a text; both forms
            // occur in the list.
            add(person, floor ? QVariant(QString::fromUtf8(floor)) : QVariant(), 0, 0);
        }
    }
    // Picks up the unplaced that the loop had no round for: (longest + 2) / 5 is the number of
    // rounds that took one. With 24 rounds that is 26 / 5 = 5, so nothing is left; with 17 it
    // would be 3, and two would follow here.
    for (size_t k = (longest + 2) / 5; k < unplaced.size(); ++k) {
        const auto& [person, floor] = unplaced[k];
        add(person, floor ? QVariant(QString::fromUtf8(floor)) : QVariant(), 0, 0);
    }
    // Closed before addInformationTabs opens the staff table again to read the rows.
    staff->close();
    std::printf("%s: %d staff members, %zu floors\n", qPrintable(path), loadIndex, plans.size());
    addInformationTabs(db);
    finishProject(db, path);
}

// The "Office" template: a project with two more General-tab fields, their
// captions and boxes laid out below the standard ones, and no staff.
void makeOfficeTemplate(const QString& folder) {
    const QString path = folder + QStringLiteral("/Office.tpl");
    auto db = freshProject(path);
    // The new columns and their placements below share their names, so a name has to be changed in
    // both calls.
    db->appendField(staffTableName(), FieldDef::text(QStringLiteral("Department"), 50, true));
    db->appendField(staffTableName(), FieldDef::text(QStringLiteral("Email"), 100, true));
    // The captions have fixed sizes instead of measured ones, and their boxes end 105 twips left
    // of the fields: 555 + 900 and 1005 + 450 both make 1455, against 1560.
    addFieldPlacements(*db, staffFieldDefsTableName(),
                       {{QStringLiteral("Department_L"), 555, 1725, 900, 195},
                        {QStringLiteral("Department"), 1560, 1680, 2400, 285},
                        {QStringLiteral("Email_L"), 1005, 2085, 450, 195},
                        {QStringLiteral("Email"), 1560, 2040, 2880, 285}});
    std::printf("%s\n", qPrintable(path));
    finishProject(db, path);
}

}  // namespace

int main(int argc, char** argv) {
    // Text in the plans needs fonts, and fonts need a GUI application; no
    // window is shown, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads the platform from the environment while being constructed, hence after the line above.
    // It also takes Qt's own options out of argc and argv, so the count is checked afterwards.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: makesample <data folder>\n");
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    const QString sample = data + QStringLiteral("/sample");
    const QString program = data + QStringLiteral("/program");
    // mkpath also makes missing parent folders and succeeds when the folder exists already, so the
    // tool can be run again on the same data folder.
    if (!QDir().mkpath(sample) || !QDir().mkpath(program))
        fail(QStringLiteral("cannot make the folders in %1").arg(data));
    try {
        makeSampleProject(sample);
        makeOfficeTemplate(program);
    } catch (const EngineError& e) {
        // Engine errors end in a message and status 1, like other failures while working; status 2
        // is kept for wrong usage. Exceptions of other types are not caught here.
        fail(QStringLiteral("%1 %2").arg(e.number()).arg(e.description()));
    }
    return 0;
}
