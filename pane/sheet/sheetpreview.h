#pragma once

// The pose sheet's preview of an indexed pose: a stick figure of the body parts the pose
// signature holds (hip, torso, thighs, shins, arms, forearms), posed from the entry's stored
// rotations alone and seen in one fixed view, with marks for the figure's sex and the pose's
// rank. No preset file is read.

#include "finder/store/finderstate.h"

#include <QPointF>
#include <QRectF>

#include <array>
#include <vector>

class QPainter;

namespace tarnwick {

using PoseSignature = std::array<DzQuat, kSignatureSlots>;

// Which side of the body a stick belongs to; it picks the stick's colour.
enum class PreviewSide { Middle, Left, Right };

// One stick of the figure in the preview's view plane: centimetres, x to the right, y down;
// depth grows toward the viewer.
struct PreviewStick {
    QPointF from, to;
    double depth = 0.0;
    PreviewSide side = PreviewSide::Middle;
};

// The posed stick figure in the fixed view.
struct PreviewFigure {
    std::vector<PreviewStick> sticks;  // back to front
    QPointF head;                      // centre of the head circle
    double headRadius = 0.0;           // centimetres
    QPointF face;                      // a point on the head's front, toward where the face looks
    bool faceVisible = false;          // the face turns toward the viewer
    QRectF bounds;                     // every stick and the head
};

// The stick figure of a signature. Each rotation is normalised first; one that is not a finite,
// non-zero quaternion counts as the identity. Before the view is taken the figure is turned about
// the vertical so that it faces the viewer, or, when lying (the spine more than 60 degrees from the
// vertical), shows its side with the head to the right; the view then looks from 40 degrees to the
// figure's left and 12 degrees above.
PreviewFigure previewFigure(const PoseSignature &signature);

// Paints the preview of a pose into rect: a dark card, the ground shadow, the stick figure at the
// scale that fits the standing rest figure (smaller when the pose would not fit), the sex mark (female for
// kFemalePoseKind, male for kMalePoseKind, none for another kind) in the top left corner and the
// rank mark (the pane's own rank picture, sheetmarks.h; none Unranked) in the top right. A
// signature that is not valid is drawn in grey dashes, in the rest pose.
void paintPosePreview(QPainter &p, const QRectF &rect, const PoseIndexEntry &entry, int rank);
// The two layers of paintPosePreview: the empty card, the same for every pose, and what is drawn
// on it.
void paintPreviewCard(QPainter &p, const QRectF &rect);
void paintPreviewFigure(QPainter &p, const QRectF &rect, const PoseIndexEntry &entry, int rank);
// The sex and rank marks of paintPreviewFigure alone, in the same corners of rect, for a card that
// shows another picture.
void paintPreviewMarks(QPainter &p, const QRectF &rect, qint32 kind, int rank);

} // namespace tarnwick
