/*
 * Turns world points into screen pixels for an orthographic view and changes that view by orbit,
 * zoom and framing. Everything passes through angles, which gives a yaw and pitch for the current
 * kind, and toCamera, which rotates an offset from the target by them.
 */
#include "viewcamera.h"

#include <QtMath>

#include <algorithm>
#include <initializer_list>

void ViewCamera::angles(double &yaw, double &pitch) const
{
    switch (kind) {
    case Front: yaw = 0.0; pitch = 0.0; break;
    case Side: yaw = 90.0; pitch = 0.0; break;
    case Top: yaw = 0.0; pitch = 90.0; break;
    case Orbit: yaw = yawDeg; pitch = pitchDeg; break;
    }
}

// Yaw is applied before pitch. In the Side view an offset of (10, 0, 0) gives right 0, up 0 and
// near 10: it points at the viewer.
DzVec3 ViewCamera::toCamera(const DzVec3 &d) const
{
    double yaw, pitch;
    angles(yaw, pitch);
    const double cy = std::cos(qDegreesToRadians(yaw)), sy = std::sin(qDegreesToRadians(yaw));
    const double cp = std::cos(qDegreesToRadians(pitch)), sp = std::sin(qDegreesToRadians(pitch));
    // Turn about the up axis: at 90 degrees the figure's left (+X) faces the viewer.
    const double right = d.m_x * cy - d.m_z * sy;
    const double toward = d.m_x * sy + d.m_z * cy;
    // Tilt: at 90 degrees the viewer looks straight down, the figure's front at the bottom.
    const double up = d.m_y * cp - toward * sp;
    const double near = d.m_y * sp + toward * cp;
    return DzVec3(float(right), float(up), float(near));
}

QPointF ViewCamera::project(const DzVec3 &world, const QSizeF &viewport) const
{
    const DzVec3 c = toCamera(world - target);
    return QPointF(viewport.width() / 2.0 + pan.x() + c.m_x * scale, viewport.height() / 2.0 + pan.y() - c.m_y * scale);
}

double ViewCamera::depth(const DzVec3 &world) const
{
    return toCamera(world - target).m_z;
}

void ViewCamera::orbit(double dYawDeg, double dPitchDeg)
{
    double yaw, pitch;
    // Read before kind changes, or the stored orbit angles would replace those of the fixed view.
    angles(yaw, pitch);
    kind = Orbit;
    yawDeg = std::fmod(yaw + dYawDeg, 360.0);
    pitchDeg = std::clamp(pitch + dPitchDeg, -89.0, 89.0);
}

void ViewCamera::zoom(double factor, const QPointF &anchor, const QSizeF &viewport)
{
    // Written as a negation so that NaN is refused along with zero and negative factors.
    if (!(factor > 0.0))
        return;
    const double newScale = std::clamp(scale * factor, 0.05, 200.0);
    const QPointF centre(viewport.width() / 2.0 + pan.x(), viewport.height() / 2.0 + pan.y());
    // The anchor keeps its world point: its offset from the centre grows with the scale.
    pan += (anchor - centre) * (1.0 - newScale / scale);
    // Set last, because the pan step needs the old scale.
    scale = newScale;
}

void ViewCamera::frame(const DzVec3 &lo, const DzVec3 &hi, const QSizeF &viewport)
{
    if (lo.m_x > hi.m_x || lo.m_y > hi.m_y || lo.m_z > hi.m_z)
        return;
    target = (lo + hi) * 0.5f;
    pan = QPointF();
    double w = 0.0, h = 0.0;
    for (float x : {lo.m_x, hi.m_x})
        for (float y : {lo.m_y, hi.m_y})
            for (float z : {lo.m_z, hi.m_z}) {
                // Corners are measured after rotation, and doubled because the box is centred on
                // the target.
                const DzVec3 c = toCamera(DzVec3(x, y, z) - target);
                w = std::max(w, 2.0 * std::fabs(c.m_x));
                h = std::max(h, 2.0 * std::fabs(c.m_y));
            }
    const double sx = w > 1e-6 ? viewport.width() / w : 200.0;
    const double sy = h > 1e-6 ? viewport.height() / h : 200.0;
    // The tighter direction wins: 800 px for 200 cm gives 4, times 0.85 makes 3.4 px/cm.
    scale = std::clamp(0.85 * std::min(sx, sy), 0.05, 200.0);
}

const char *ViewCamera::name() const
{
    switch (kind) {
    case Front: return "Front";
    case Side: return "Side";
    case Top: return "Top";
    case Orbit: return "Orbit";
    }
    return "";
}
