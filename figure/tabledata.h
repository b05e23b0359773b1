#pragma once

// The raw name data of the Genesis 8 and 8.1 figures, compiled in. buildFigureTables() turns these
// into the module's tables; nothing else should read them.

namespace tarnwick {

constexpr int kBoneCount = 170;
constexpr int kG8ControlCount = 250;
constexpr int kG81ControlCount = 248;
// The first control position of the expression block in the Genesis 8 table, and one past its end.
constexpr int kG8ExpressionBegin = 97;
constexpr int kG8ExpressionEnd = 242;

// Bone names by bone slot.
extern const char *const kBoneNameData[kBoneCount];
// Control names by control position.
extern const char *const kG8ControlNameData[kG8ControlCount];
extern const char *const kG81ControlNameData[kG81ControlCount];
// A control and the bones it moves: bone names and "@" group names, space separated.
struct ControlBonesRow {
    const char *control;
    const char *bones;
};
// A named group of face bones (space separated) that rows name by its "@" name.
struct BoneGroup {
    const char *name;
    const char *bones;
};
constexpr int kFaceBoneGroupCount = 5;
constexpr int kBodyControlRowCount = 93;
constexpr int kG8FaceControlRowCount = 135;
constexpr int kG81FaceControlRowCount = 72;
extern const BoneGroup kFaceBoneGroups[kFaceBoneGroupCount];
// The body pose controls' rows, shared by Genesis 8 and 8.1, and each kind's face rows.
extern const ControlBonesRow kBodyControlRows[kBodyControlRowCount];
extern const ControlBonesRow kG8FaceControlRows[kG8FaceControlRowCount];
extern const ControlBonesRow kG81FaceControlRows[kG81FaceControlRowCount];

} // namespace tarnwick
