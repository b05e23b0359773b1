#pragma once

#include <dzvec3.h>

#include <QPointF>
#include <QSizeF>

// How the viewport looks at the scene: orthographic, from the front (+Z toward the viewer), the
// figure's left side (+X toward the viewer), the top (+Y toward the viewer, front down), or an
// orbit at a yaw and pitch. Screen y grows downwards.
class ViewCamera {
public:
    enum Kind { Front, Side, Top, Orbit };

    Kind kind = Front;
    double yawDeg = 0.0;    // orbit: turn about the up axis; 90 looks like Side
    double pitchDeg = 0.0;  // orbit: tilt down; 90 looks like Top
    double scale = 3.0;     // pixels per centimetre
    DzVec3 target;          // the world point drawn at the viewport's centre (plus pan)
    QPointF pan;            // pixels

    // The world point's place on a viewport of that size.
    QPointF project(const DzVec3 &world, const QSizeF &viewport) const;
    // Distance toward the viewer (larger is nearer), for drawing order.
    double depth(const DzVec3 &world) const;
    // Switches to Orbit keeping the current view direction, then turns by the given degrees
    // (pitch kept within -89 .. 89).
    void orbit(double dYawDeg, double dPitchDeg);
    // Scales by factor (kept within 0.05 .. 200 px/cm) keeping the world point under anchor fixed.
    void zoom(double factor, const QPointF &anchor, const QSizeF &viewport);
    // Fits the box [lo, hi] into the viewport with a margin; an empty box (lo > hi) does nothing.
    void frame(const DzVec3 &lo, const DzVec3 &hi, const QSizeF &viewport);
    // "Front", "Side", "Top" or "Orbit".
    const char *name() const;

private:
    // Camera axes for a world offset: x right, y up, z toward the viewer.
    DzVec3 toCamera(const DzVec3 &offset) const;
    void angles(double &yaw, double &pitch) const;
};
