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
// Dotted control lists (".a.b." or ".") by bone slot.
extern const char *const kG8BoneControlData[kBoneCount];
extern const char *const kG81BoneControlData[kBoneCount];

} // namespace tarnwick
