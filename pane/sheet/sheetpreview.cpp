#include "pane/sheet/sheetpreview.h"

#include "finder/store/poseranks.h"
#include "pane/sheet/sheetmarks.h"

#include <dzvec3.h>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace tarnwick {

namespace {

// [SECTION] The rest skeleton: joint centres of the built-in Genesis 8 female in centimetres
// (the figure faces +Z, +X is its left). Left joints only; the right side mirrors x.
const DzVec3 kHip(0.0f, 102.5f, 0.6f);
const DzVec3 kThigh(8.6f, 93.8f, 1.0f);
const DzVec3 kKnee(9.6f, 49.0f, 0.9f);
const DzVec3 kAnkle(10.1f, 8.5f, -2.4f);
const DzVec3 kToe(10.5f, 2.0f, 12.6f);
const DzVec3 kAbdomen(0.0f, 105.5f, 0.8f);
const DzVec3 kNeck(0.0f, 144.5f, -2.2f);
const DzVec3 kHeadCentre(0.0f, 160.0f, 0.0f);
const DzVec3 kFace(0.0f, 160.0f, 9.5f);
const DzVec3 kShoulder(15.0f, 139.5f, -1.6f);
const DzVec3 kElbow(35.5f, 119.0f, -1.6f);
const DzVec3 kWrist(53.2f, 101.3f, -1.6f);
constexpr double kHeadRadius = 10.0;

constexpr double kPi = 3.14159265358979323846;
constexpr double kViewYaw = -40.0 * kPi / 180.0;   // the viewer stands to the figure's left
constexpr double kViewPitch = 12.0 * kPi / 180.0;  // and looks down a little
constexpr double kShadowRadius = 25.0;
constexpr double kRestHeight = 172.0;              // every pose is drawn at the rest figure's scale

DzVec3 mirrored(const DzVec3 &v) { return DzVec3(-v.m_x, v.m_y, v.m_z); }

// A stored rotation as a unit quaternion; the identity for one that is not usable.
DzQuat usable(const DzQuat &q)
{
    double x, y, z, w;
    q.getValue(x, y, z, w);
    const double length = std::sqrt(x * x + y * y + z * z + w * w);
    if (!std::isfinite(length) || length < 1e-9)
        return DzQuat();
    return DzQuat(x / length, y / length, z / length, w / length);
}

// The posed joints in world directions, relative to the hip's rest centre.
struct PosedJoints {
    DzVec3 abdomen, neck, head, face;
    std::array<DzVec3, 2> thigh, knee, ankle, toe, shoulder, elbow, wrist;  // left, right
};

PosedJoints posedJoints(const PoseSignature &signature)
{
    PoseSignature s;
    for (int i = 0; i < kSignatureSlots; ++i)
        s[size_t(i)] = usable(signature[size_t(i)]);
    // World rotations follow world(child) = local(child) * world(parent). The slots hold products
    // along the chains (slot 0 the pelvis in the world, slot 1 the chest below the hip, slots 6/7
    // shoulder and collar); the bones between them that the signature leaves out (thigh and arm
    // twists, the collar on its own) are taken as unturned.
    const DzQuat pelvis = s[0];
    const DzQuat torso = s[1] * pelvis;
    PosedJoints j;
    j.abdomen = pelvis.multVec(kAbdomen - kHip);
    j.neck = j.abdomen + torso.multVec(kNeck - kAbdomen);
    j.head = j.neck + torso.multVec(kHeadCentre - kNeck);
    j.face = j.neck + torso.multVec(kFace - kNeck);
    for (int side = 0; side < 2; ++side) {
        const auto at = [side](const DzVec3 &v) { return side == 0 ? v : mirrored(v); };
        const DzQuat thigh = s[size_t(4 + side)] * pelvis;
        const DzQuat shin = s[size_t(2 + side)] * thigh;
        const DzQuat arm = s[size_t(6 + side)] * torso;
        const DzQuat forearm = s[size_t(8 + side)] * arm;
        const size_t k = size_t(side);
        j.thigh[k] = pelvis.multVec(at(kThigh) - kHip);
        j.knee[k] = j.thigh[k] + thigh.multVec(at(kKnee) - at(kThigh));
        j.ankle[k] = j.knee[k] + shin.multVec(at(kAnkle) - at(kKnee));
        j.toe[k] = j.ankle[k] + shin.multVec(at(kToe) - at(kAnkle));
        j.shoulder[k] = j.abdomen + torso.multVec(at(kShoulder) - kAbdomen);
        j.elbow[k] = j.shoulder[k] + arm.multVec(at(kElbow) - at(kShoulder));
        j.wrist[k] = j.elbow[k] + forearm.multVec(at(kWrist) - at(kElbow));
    }
    return j;
}

// The fixed view: a turn about the vertical by angle (radians, from +Z toward +X), then the
// pitch; x right, y down, depth toward the viewer.
struct View {
    double c = 1.0, s = 0.0;
    QPointF project(const DzVec3 &v, double *depth = nullptr) const
    {
        const double x = v.m_x * c + v.m_z * s;
        const double z = v.m_z * c - v.m_x * s;
        const double y = v.m_y * std::cos(kViewPitch) - z * std::sin(kViewPitch);
        if (depth)
            *depth = z * std::cos(kViewPitch) + v.m_y * std::sin(kViewPitch);
        return QPointF(x, -y);
    }
};

// Faces the figure toward the viewer; a figure whose spine leans more than 60 degrees from the
// vertical (lying) shows its side with the spine toward +X instead.
View viewOf(const DzQuat &pelvis)
{
    const DzVec3 forward = pelvis.multVec(DzVec3(0.0f, 0.0f, 1.0f));
    const DzVec3 spine = pelvis.multVec(DzVec3(0.0f, 1.0f, 0.0f));
    double turn = 0.0;
    if (std::fabs(spine.m_y) >= 0.5)
        turn = -std::atan2(forward.m_x, forward.m_z);
    else
        turn = kPi / 2.0 - std::atan2(spine.m_x, spine.m_z);
    turn += kViewYaw;
    View v;
    v.c = std::cos(turn);
    v.s = std::sin(turn);
    return v;
}

// [SECTION] Painting.

const QColor kCard(36, 38, 44);
const QColor kCardEdge(62, 65, 73);
const QColor kShadow(0, 0, 0, 90);
const QColor kMiddle(226, 226, 220);
const QColor kLeft(240, 178, 104);
const QColor kRight(112, 172, 240);
const QColor kNoSignature(128, 128, 128);
const QColor kFemaleMark(232, 112, 164);
const QColor kMaleMark(96, 152, 240);

QColor sideColour(PreviewSide side)
{
    switch (side) {
    case PreviewSide::Left: return kLeft;
    case PreviewSide::Right: return kRight;
    default: return kMiddle;
    }
}

// Nearer sticks are drawn lighter; t runs from 0 (farthest) to 1 (nearest).
QColor shaded(const QColor &c, double t)
{
    const double f = 0.55 + 0.45 * t;
    return QColor(int(c.red() * f), int(c.green() * f), int(c.blue() * f));
}

void paintSexMark(QPainter &p, const QRectF &box, int kind)
{
    if (kind != kFemalePoseKind && kind != kMalePoseKind)
        return;
    const bool female = kind == kFemalePoseKind;
    const double r = box.width() * 0.28;
    QPen pen(female ? kFemaleMark : kMaleMark, std::max(1.0, box.width() * 0.12));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (female) {
        const QPointF c(box.center().x(), box.top() + r + pen.widthF());
        p.drawEllipse(c, r, r);
        const double stem = c.y() + r;
        p.drawLine(QPointF(c.x(), stem), QPointF(c.x(), box.bottom()));
        const double bar = (stem + box.bottom()) / 2.0;
        p.drawLine(QPointF(c.x() - r * 0.7, bar), QPointF(c.x() + r * 0.7, bar));
    } else {
        const QPointF c(box.left() + r + pen.widthF(), box.bottom() - r - pen.widthF());
        p.drawEllipse(c, r, r);
        const QPointF tip(box.right(), box.top());
        const QPointF start(c.x() + r * 0.7, c.y() - r * 0.7);
        p.drawLine(start, tip);
        p.drawLine(tip, QPointF(tip.x() - r, tip.y()));
        p.drawLine(tip, QPointF(tip.x(), tip.y() + r));
    }
}

} // namespace

PreviewFigure previewFigure(const PoseSignature &signature)
{
    const PosedJoints j = posedJoints(signature);
    const View view = viewOf(usable(signature[0]));
    PreviewFigure figure;
    const DzVec3 hip(0.0f, 0.0f, 0.0f);
    const auto stick = [&](const DzVec3 &a, const DzVec3 &b, PreviewSide side) {
        PreviewStick s;
        double da = 0.0, db = 0.0;
        s.from = view.project(a, &da);
        s.to = view.project(b, &db);
        s.depth = (da + db) / 2.0;
        s.side = side;
        figure.sticks.push_back(s);
    };
    stick(hip, j.abdomen, PreviewSide::Middle);
    stick(j.abdomen, j.neck, PreviewSide::Middle);
    stick(j.shoulder[0], j.shoulder[1], PreviewSide::Middle);
    stick(j.thigh[0], j.thigh[1], PreviewSide::Middle);
    for (int side = 0; side < 2; ++side) {
        const size_t k = size_t(side);
        const PreviewSide which = side == 0 ? PreviewSide::Left : PreviewSide::Right;
        stick(j.thigh[k], j.knee[k], which);
        stick(j.knee[k], j.ankle[k], which);
        stick(j.ankle[k], j.toe[k], which);
        stick(j.shoulder[k], j.elbow[k], which);
        stick(j.elbow[k], j.wrist[k], which);
    }
    std::stable_sort(figure.sticks.begin(), figure.sticks.end(),
                     [](const PreviewStick &a, const PreviewStick &b) { return a.depth < b.depth; });
    double headDepth = 0.0, faceDepth = 0.0;
    figure.head = view.project(j.head, &headDepth);
    figure.face = view.project(j.face, &faceDepth);
    figure.faceVisible = faceDepth > headDepth;
    figure.headRadius = kHeadRadius;
    QRectF bounds(figure.head - QPointF(kHeadRadius, kHeadRadius), QSizeF(2 * kHeadRadius, 2 * kHeadRadius));
    for (const PreviewStick &s : figure.sticks)
        bounds = bounds.united(QRectF(s.from, s.to).normalized());
    figure.bounds = bounds;
    return figure;
}

void paintPreviewCard(QPainter &p, const QRectF &rect)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double corner = rect.width() * 0.06;
    p.setPen(QPen(kCardEdge, 1.0));
    p.setBrush(kCard);
    p.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
    p.restore();
}

void paintPosePreview(QPainter &p, const QRectF &rect, const PoseIndexEntry &entry, int rank)
{
    paintPreviewCard(p, rect);
    paintPreviewFigure(p, rect, entry, rank);
}

void paintPreviewFigure(QPainter &p, const QRectF &rect, const PoseIndexEntry &entry, int rank)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const bool valid = entry.signatureValid;
    const PreviewFigure figure = previewFigure(valid ? entry.signature : PoseSignature{});
    // The marks sit in the top corners: the figure may rise between them.
    const double margin = rect.width() * 0.07;
    const QRectF area = rect.adjusted(margin, margin, -margin, -margin);
    const QRectF b = figure.bounds;
    const double scale = std::min({area.width() / std::max(1.0, b.width()), area.height() / std::max(1.0, b.height()),
                                   area.height() / kRestHeight});
    const QPointF shift = area.center() - b.center() * scale;
    const auto map = [&](const QPointF &q) { return shift + q * scale; };

    // The ground shadow under the lowest point, where the figure stands, sits or lies.
    const QPointF ground(map(QPointF(0.0, b.bottom())));
    p.setPen(Qt::NoPen);
    p.setBrush(kShadow);
    p.drawEllipse(ground, kShadowRadius * scale, kShadowRadius * scale * std::sin(kViewPitch));

    double nearest = 0.0, farthest = 0.0;
    if (!figure.sticks.empty()) {
        farthest = figure.sticks.front().depth;
        nearest = figure.sticks.back().depth;
    }
    const double width = std::max(1.2, 4.0 * scale);
    for (const PreviewStick &s : figure.sticks) {
        const double t = nearest > farthest ? (s.depth - farthest) / (nearest - farthest) : 1.0;
        QPen pen(valid ? shaded(sideColour(s.side), t) : kNoSignature, width);
        pen.setCapStyle(Qt::RoundCap);
        if (!valid)
            pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.drawLine(map(s.from), map(s.to));
    }
    QPen headPen(valid ? kMiddle : kNoSignature, width * 0.8);
    if (!valid)
        headPen.setStyle(Qt::DashLine);
    p.setPen(headPen);
    p.setBrush(kCard);
    p.drawEllipse(map(figure.head), figure.headRadius * scale, figure.headRadius * scale);
    if (valid && figure.faceVisible) {
        p.setPen(Qt::NoPen);
        p.setBrush(kMiddle);
        p.drawEllipse(map(figure.face), width * 0.6, width * 0.6);
    }

    const double mark = std::max(6.0, rect.width() * 0.13);
    const double inset = rect.width() * 0.06;
    paintSexMark(p, QRectF(rect.left() + inset, rect.top() + inset, mark, mark), entry.kind);
    // The rank picture is the pane's own, a little wider than the sex mark so that it reads.
    const double rankMark = mark * 1.5;
    paintSheetRankMark(p, QRectF(rect.right() - inset * 0.5 - rankMark, rect.top() + inset * 0.5, rankMark, rankMark), rank);
    p.restore();
}

void paintPreviewMarks(QPainter &p, const QRectF &rect, qint32 kind, int rank)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const double mark = std::max(6.0, rect.width() * 0.13);
    const double inset = rect.width() * 0.06;
    paintSexMark(p, QRectF(rect.left() + inset, rect.top() + inset, mark, mark), kind);
    // The same rank picture and place as on a drawn card.
    const double rankMark = mark * 1.5;
    paintSheetRankMark(p, QRectF(rect.right() - inset * 0.5 - rankMark, rect.top() + inset * 0.5, rankMark, rankMark), rank);
    p.restore();
}

} // namespace tarnwick
