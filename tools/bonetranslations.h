#pragma once

class DzNode;
class DzSkeleton;

// Bone translations: the Bone Translations button limits or zeroes the translations of the 26
// translatable body bones, and the channel locks that it and the Pose Finder use.

namespace tarnwick {

// Channel kinds of setBoneChannelLocks, as bits.
constexpr int kRotationChannels = 1;
constexpr int kTranslationChannels = 2;

// The half-width of the range a left click limits each translation to, in host length units.
constexpr float kTranslationLimit = 0.15f;

// Locks of the node's X, Y and Z rotation channels (kRotationChannels) and translation channels
// (kTranslationChannels), rotation first. saveRestore clear: the selected channels get locked =
// on, translations also clamped = on. saveRestore set, on clear: saves the selected channels'
// locked flags (translations also their clamped flags) into the one saved channel state, which
// each save replaces whole, then unlocks (and unclamps) them. saveRestore and on set: locks, and
// for translations clamps, each selected channel whose saved bit is set; the others are left as
// they are. A nullptr node, or no channel bit, does nothing.
void setBoneChannelLocks(DzNode *node, bool on, int channels, bool saveRestore);

// For every descendant of the figure that is its own bone (not a fitted figure's) and passes the
// translatable-bone test: with button 1, each translation channel limited to -0.15 to 0.15 (values
// inside are written back unchanged); with any other button, set to 0. Each bone's translation
// channels are unlocked and unclamped while written and get their locked and clamped flags back
// afterwards. Works at the scene's current time; the hip is never touched; nullptr does nothing.
void limitBoneTranslations(DzSkeleton *figure, int button);

} // namespace tarnwick
