/*
 * Holds the drawn pictures of the collection, each a function painting into a 100-by-100 unit box
 * that make_pictures scales to its image size. Three tables pair each function with its file name
 * and caption, and kGroups gives each table a sub-folder and a group caption. collectionDrawings
 * hands kGroups to make_pictures, which draws the pictures and writes the index in table order.
 * Most functions set the pen and brush they need and leave them set; make_pictures gives each
 * drawing a fresh painter.
 */
#include "drawing/picturechooser/pictures/picturedrawings.h"

#include <QPainterPath>
#include <QtMath>

namespace picturechooser {
namespace {

// Colours shared by several drawings; one-off colours are written where they are used.
const QColor kInk(20, 20, 20);
const QColor kBlue(30, 80, 200);
const QColor kRed(210, 30, 40);
const QColor kGreen(40, 150, 50);
const QColor kYellow(245, 200, 20);
const QColor kBrown(130, 80, 40);

// Round caps and joins on every stroke drawn through this helper.
void pen(QPainter& p, const QColor& colour, qreal width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void fill(QPainter& p, const QColor& colour) { p.setBrush(colour); }

// An arrow from the centre's left edge to its right, turned by `degrees` (clockwise).
void arrowTurned(QPainter& p, qreal degrees) {
    // save and restore keep the translation, the rotation and the pen and brush changes local to
    // one arrow.
    p.save();
    p.translate(50, 50);
    p.rotate(degrees);
    pen(p, kBlue, 9);
    // The shaft stops at 22, inside the head that spans 14 to 40, so its round cap stays under the
    // head. Its left end at -36, plus the 4.5 cap, mirrors the tip at 40 about the centre.
    p.drawLine(QPointF(-36, 0), QPointF(22, 0));
    p.setPen(Qt::NoPen);
    fill(p, kBlue);
    p.drawPolygon(QPolygonF({QPointF(40, 0), QPointF(14, -18), QPointF(14, 18)}));
    p.restore();
}

// A head whose tip sits on `tip`, pointing along `degrees`, is 24 units long and 32 wide.
void arrowHead(QPainter& p, QPointF tip, qreal degrees) {
    p.save();
    p.translate(tip);
    p.rotate(degrees);
    p.setPen(Qt::NoPen);
    fill(p, kBlue);
    p.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(-24, -16), QPointF(-24, 16)}));
    p.restore();
}

// With y pointing down, a positive angle turns clockwise: -90 points up, and 225 points up and to
// the left.
void arrowUp(QPainter& p) { arrowTurned(p, -90); }
void arrowUpRight(QPainter& p) { arrowTurned(p, -45); }
void arrowRight(QPainter& p) { arrowTurned(p, 0); }
void arrowDownRight(QPainter& p) { arrowTurned(p, 45); }
void arrowDown(QPainter& p) { arrowTurned(p, 90); }
void arrowDownLeft(QPainter& p) { arrowTurned(p, 135); }
void arrowLeft(QPainter& p) { arrowTurned(p, 180); }
void arrowUpLeft(QPainter& p) { arrowTurned(p, 225); }

void arrowLeftRight(QPainter& p) {
    pen(p, kBlue, 9);
    // The heads' bases lie at 68 and 32, so the shaft from 28 to 72 ends 4 units inside each head.
    p.drawLine(QPointF(28, 50), QPointF(72, 50));
    arrowHead(p, QPointF(92, 50), 0);
    arrowHead(p, QPointF(8, 50), 180);
}

void arrowRightThenDown(QPainter& p) {
    pen(p, kBlue, 9);
    p.setBrush(Qt::NoBrush);
    // The shaft ends at y 70, and the head's base is at 92 - 24 = 68, so the two overlap.
    p.drawPolyline(QPolygonF({QPointF(10, 22), QPointF(68, 22), QPointF(68, 70)}));
    arrowHead(p, QPointF(68, 92), 90);
}

void arrowDownThenRight(QPainter& p) {
    pen(p, kBlue, 9);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(22, 10), QPointF(22, 68), QPointF(70, 68)}));
    arrowHead(p, QPointF(92, 68), 0);
}

void star(QPainter& p) {
    QPolygonF points;
    // Ten points alternate between outer radius 44 and inner radius 18, 36 degrees apart, starting
    // straight up from centre (50, 53). Point 0 is (50, 9), and point 1 is about (60.6, 38.4).
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? 18 : 44;
        const qreal a = qDegreesToRadians(-90.0 + 36 * i);
        points << QPointF(50 + r * std::cos(a), 53 + r * std::sin(a));
    }
    pen(p, kInk, 3);
    fill(p, kYellow);
    p.drawPolygon(points);
}

void heart(QPainter& p) {
    // Four cubic segments run from the bottom point (50, 88) round the left lobe to the dip at
    // (50, 32), then round the right lobe back to the start.
    QPainterPath path(QPointF(50, 88));
    path.cubicTo(10, 60, 4, 30, 26, 20);
    path.cubicTo(40, 14, 48, 24, 50, 32);
    path.cubicTo(52, 24, 60, 14, 74, 20);
    path.cubicTo(96, 30, 90, 60, 50, 88);
    pen(p, kInk, 3);
    fill(p, kRed);
    p.drawPath(path);
}

void checkMark(QPainter& p) {
    pen(p, kGreen, 14);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(14, 52), QPointF(38, 78), QPointF(88, 20)}));
}

void crossMark(QPainter& p) {
    pen(p, kRed, 14);
    p.drawLine(QPointF(20, 20), QPointF(80, 80));
    p.drawLine(QPointF(80, 20), QPointF(20, 80));
}

void questionMark(QPainter& p) {
    pen(p, kInk, 12);
    p.setBrush(Qt::NoBrush);
    QPainterPath path(QPointF(28, 34));
    // The arc's circle has centre (50, 32) and radius 22. It starts at its left point and sweeps
    // 250 degrees clockwise over the top, ending near (57.5, 52.7); the curve then runs down to
    // (50, 68), above the dot.
    path.arcTo(QRectF(28, 10, 44, 44), 180, -250);
    path.quadTo(50, 56, 50, 68);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    fill(p, kInk);
    p.drawEllipse(QPointF(50, 86), 7, 7);
}

void exclamationMark(QPainter& p) {
    p.setPen(Qt::NoPen);
    fill(p, kRed);
    p.drawPolygon(QPolygonF({QPointF(40, 8), QPointF(60, 8), QPointF(55, 68), QPointF(45, 68)}));
    p.drawEllipse(QPointF(50, 86), 8, 8);
}

void musicNote(QPainter& p) {
    p.setPen(Qt::NoPen);
    fill(p, kInk);
    // Each note head is an ellipse tilted by its own save and restore. The stems rise from the
    // heads' right sides, and a thicker pen draws the beam joining their tops.
    p.save();
    p.translate(34, 78);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 15, 10);
    p.restore();
    p.save();
    p.translate(74, 68);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 15, 10);
    p.restore();
    pen(p, kInk, 6);
    p.drawLine(QPointF(46, 74), QPointF(46, 18));
    p.drawLine(QPointF(86, 64), QPointF(86, 10));
    pen(p, kInk, 10);
    p.drawLine(QPointF(46, 20), QPointF(86, 12));
}

void sun(QPainter& p) {
    pen(p, QColor(230, 140, 0), 5);
    // Twelve rays, 30 degrees apart, run from radius 30 to 45; the disc of radius 22 drawn
    // afterwards leaves a gap before the rays.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(30.0 * i);
        p.drawLine(QPointF(50 + 30 * std::cos(a), 50 + 30 * std::sin(a)),
                   QPointF(50 + 45 * std::cos(a), 50 + 45 * std::sin(a)));
    }
    pen(p, QColor(230, 140, 0), 3);
    fill(p, kYellow);
    p.drawEllipse(QPointF(50, 50), 22, 22);
}

void moon(QPainter& p) {
    QPainterPath disc;
    disc.addEllipse(QPointF(50, 50), 38, 38);
    QPainterPath bite;
    bite.addEllipse(QPointF(68, 40), 34, 34);
    pen(p, kInk, 3);
    fill(p, kYellow);
    // Subtracting an offset disc leaves a crescent, which is outlined and filled as one path.
    p.drawPath(disc.subtracted(bite));
}

void drop(QPainter& p) {
    // Four cubics form a shape symmetric about x = 50, from the tip at y 8 to the round bottom at
    // y 92.
    QPainterPath path(QPointF(50, 8));
    path.cubicTo(60, 30, 80, 48, 80, 64);
    path.cubicTo(80, 82, 66, 92, 50, 92);
    path.cubicTo(34, 92, 20, 82, 20, 64);
    path.cubicTo(20, 48, 40, 30, 50, 8);
    pen(p, kInk, 3);
    fill(p, QColor(80, 160, 240));
    p.drawPath(path);
}

void lightning(QPainter& p) {
    pen(p, kInk, 3);
    fill(p, kYellow);
    p.drawPolygon(QPolygonF({QPointF(58, 4), QPointF(22, 56), QPointF(46, 56), QPointF(36, 96),
                             QPointF(78, 38), QPointF(54, 38), QPointF(70, 4)}));
}

void house(QPainter& p) {
    pen(p, kInk, 3);
    fill(p, QColor(240, 220, 170));
    // Drawing order gives the overlaps: the roof's base at y 50 covers the wall's top edge at 46,
    // and the door and windows are drawn over the wall.
    p.drawRect(QRectF(20, 46, 60, 44));
    fill(p, kRed);
    p.drawPolygon(QPolygonF({QPointF(10, 50), QPointF(50, 12), QPointF(90, 50)}));
    fill(p, kBrown);
    p.drawRect(QRectF(44, 64, 14, 26));
    fill(p, QColor(150, 200, 240));
    p.drawRect(QRectF(26, 56, 12, 12));
    p.drawRect(QRectF(64, 56, 12, 12));
}

void tree(QPainter& p) {
    pen(p, kInk, 3);
    fill(p, kBrown);
    // The trunk is drawn first, so the crown covers its top.
    p.drawRect(QRectF(43, 62, 14, 32));
    fill(p, kGreen);
    p.drawEllipse(QPointF(50, 40), 32, 30);
}

void fish(QPainter& p) {
    pen(p, kInk, 3);
    fill(p, QColor(250, 140, 40));
    // The tail is drawn first, so the body covers its base.
    p.drawPolygon(QPolygonF({QPointF(66, 50), QPointF(94, 28), QPointF(94, 72)}));
    p.drawEllipse(QPointF(42, 50), 34, 22);
    p.setPen(Qt::NoPen);
    fill(p, kInk);
    p.drawEllipse(QPointF(24, 45), 4, 4);
}

void cup(QPainter& p) {
    pen(p, kInk, 3);
    p.setBrush(Qt::NoBrush);
    // The handle ring is drawn unfilled before the body, so the filled body hides the part of the
    // ring inside it.
    p.drawEllipse(QRectF(62, 36, 26, 28));
    fill(p, QColor(200, 230, 250));
    QPainterPath body(QPointF(14, 28));
    body.lineTo(74, 28);
    body.lineTo(68, 80);
    body.quadTo(44, 90, 20, 80);
    body.closeSubpath();
    p.drawPath(body);
    pen(p, QColor(150, 150, 150), 3);
    p.drawLine(QPointF(34, 20), QPointF(38, 6));
    p.drawLine(QPointF(52, 20), QPointF(56, 6));
    pen(p, kInk, 3);
    // The pen returns to ink after the grey steam for the saucer line.
    p.drawLine(QPointF(8, 92), QPointF(82, 92));
}

void flower(QPainter& p) {
    pen(p, kGreen, 5);
    p.drawLine(QPointF(50, 56), QPointF(50, 96));
    pen(p, kInk, 2);
    fill(p, QColor(230, 90, 180));
    // Six petals of radius 12 sit 20 units from the flower's centre at (50, 36). The stem was
    // drawn first, and the centre disc drawn last covers the petals' inner edges.
    for (int i = 0; i < 6; ++i) {
        const qreal a = qDegreesToRadians(60.0 * i);
        p.drawEllipse(QPointF(50 + 20 * std::cos(a), 36 + 20 * std::sin(a)), 12, 12);
    }
    fill(p, kYellow);
    p.drawEllipse(QPointF(50, 36), 11, 11);
}

void boat(QPainter& p) {
    pen(p, kInk, 3);
    fill(p, kBrown);
    p.drawPolygon(QPolygonF({QPointF(8, 66), QPointF(92, 66), QPointF(76, 86), QPointF(24, 86)}));
    // The mast is drawn with the hull's ink pen, and the hull covers its foot.
    p.drawLine(QPointF(50, 66), QPointF(50, 8));
    fill(p, Qt::white);
    p.drawPolygon(QPolygonF({QPointF(54, 10), QPointF(54, 60), QPointF(86, 60)}));
    pen(p, kBlue, 3);
    p.drawLine(QPointF(4, 94), QPointF(96, 94));
}

void key(QPainter& p) {
    pen(p, kInk, 3);
    fill(p, kYellow);
    QPainterPath shape;
    shape.addEllipse(QPointF(26, 50), 20, 20);
    shape.addRect(QRectF(42, 45, 50, 10));
    shape.addRect(QRectF(76, 55, 8, 14));
    shape.addRect(QRectF(62, 55, 8, 10));
    QPainterPath hole;
    hole.addEllipse(QPointF(24, 50), 7, 7);
    // simplified merges the ring and bars into one outline, so their inner edges are not stroked;
    // the hole, offset 2 units from the ring's centre, is then cut out.
    p.drawPath(shape.simplified().subtracted(hole));
}

void bell(QPainter& p) {
    pen(p, kInk, 3);
    fill(p, kYellow);
    // Two quadratic flares and a cubic dome form the bell; closeSubpath draws the straight bottom
    // edge back to (14, 78).
    QPainterPath path(QPointF(14, 78));
    path.quadTo(26, 70, 26, 44);
    path.cubicTo(26, 14, 74, 14, 74, 44);
    path.quadTo(74, 70, 86, 78);
    path.closeSubpath();
    p.drawPath(path);
    fill(p, kBrown);
    p.drawEllipse(QPointF(50, 86), 8, 8);
    p.drawEllipse(QPointF(50, 14), 5, 5);
}

void umbrella(QPainter& p) {
    pen(p, kInk, 3);
    fill(p, kRed);
    QPainterPath top(QPointF(6, 50));
    // The canopy's ellipse has centre (50, 50). The arc starts at its left point (6, 50) and
    // sweeps clockwise over the top to (94, 50); closeSubpath then runs straight back along y 50.
    top.arcTo(QRectF(6, 8, 88, 84), 180, -180);
    top.closeSubpath();
    p.drawPath(top);
    p.setBrush(Qt::NoBrush);
    pen(p, kInk, 5);
    QPainterPath handle(QPointF(50, 50));
    handle.lineTo(50, 82);
    // The circle's centre is (42, 82) and radius 8. Starting at its right point (50, 82), where
    // the line ends, and sweeping clockwise through (42, 90), it bends the handle into a hook
    // ending at (34, 82).
    handle.arcTo(QRectF(34, 74, 16, 16), 0, -180);
    p.drawPath(handle);
}

void apple(QPainter& p) {
    pen(p, kInk, 3);
    fill(p, kRed);
    // Four cubics, mirror images about x = 50, meet at the top dip (50, 30) and at the bottom (50,
    // 88); the stem and leaf then start from the dip.
    QPainterPath path(QPointF(50, 30));
    path.cubicTo(70, 16, 96, 28, 90, 56);
    path.cubicTo(86, 80, 66, 96, 50, 88);
    path.cubicTo(34, 96, 14, 80, 10, 56);
    path.cubicTo(4, 28, 30, 16, 50, 30);
    p.drawPath(path);
    pen(p, kBrown, 5);
    p.drawLine(QPointF(50, 30), QPointF(54, 10));
    pen(p, kInk, 2);
    fill(p, kGreen);
    p.drawEllipse(QRectF(56, 10, 20, 10));
}

// Each entry gives the picture's file name, its caption and the function that paints it; the table
// order becomes the index order and the order of the thumbnails.
constexpr PictureDrawing kArrows[] = {
    {"up.bmp", "Arrow up", arrowUp},
    {"upright.bmp", "Arrow up right", arrowUpRight},
    {"right.bmp", "Arrow right", arrowRight},
    {"downright.bmp", "Arrow down right", arrowDownRight},
    {"down.bmp", "Arrow down", arrowDown},
    {"downleft.bmp", "Arrow down left", arrowDownLeft},
    {"left.bmp", "Arrow left", arrowLeft},
    {"upleft.bmp", "Arrow up left", arrowUpLeft},
    {"leftright.bmp", "Arrow both ways", arrowLeftRight},
    {"rightdown.bmp", "Right, then down", arrowRightThenDown},
    {"downthenright.bmp", "Down, then right", arrowDownThenRight},
};

constexpr PictureDrawing kSymbols[] = {
    {"star.bmp", "Star", star},
    {"heart.bmp", "Heart", heart},
    {"check.bmp", "Check mark", checkMark},
    {"cross.bmp", "Cross", crossMark},
    {"question.bmp", "Question mark", questionMark},
    {"exclaim.bmp", "Exclamation mark", exclamationMark},
    {"note.bmp", "Note", musicNote},
    {"sun.bmp", "Sun", sun},
    {"moon.bmp", "Moon", moon},
    {"drop.bmp", "Drop", drop},
    {"flash.bmp", "Lightning", lightning},
};

constexpr PictureDrawing kDrawings[] = {
    {"house.bmp", "House", house},
    {"tree.bmp", "Tree", tree},
    {"fish.bmp", "Fish", fish},
    {"cup.bmp", "Cup", cup},
    {"flower.bmp", "Flower", flower},
    {"boat.bmp", "Boat", boat},
    {"key.bmp", "Key", key},
    {"bell.bmp", "Bell", bell},
    {"umbrella.bmp", "Umbrella", umbrella},
    {"apple.bmp", "Apple", apple},
};

// The folder letters become sub-folders of make_pictures' output, and the group order becomes the
// tab order.
constexpr DrawingGroup kGroups[] = {
    {"A", "Arrows", kArrows},
    {"B", "Symbols", kSymbols},
    {"C", "Drawings", kDrawings},
};

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole program.
std::span<const DrawingGroup> collectionDrawings() { return kGroups; }

}  // namespace picturechooser
