#pragma once

#include "figure/bonetables.h"

#include <QString>

#include <array>

class DzSkeleton;

// Left/right mirroring of a figure's pose through two temporary presets: the current pose is
// written (writePosePreset), rewritten entry by entry with left and right exchanged
// (mirrorPresetFile) and applied without a reset (applyPosePreset). Channels that do not take
// part are re-applied with their current values.

namespace tarnwick {

struct MirrorOptions {
    // An entry also takes part when its bone lies below a bone that takes part (or the control
    // drives such a bone).
    bool includeChildren = false;
    // Switch the Pose Finder locks on while the mirrored preset is applied, and off afterwards.
    bool lockParts = false;
    // Read the selection for Symmetrize (only sided bones; a bone whose opposite is selected is
    // "paired") instead of for Swap.
    bool symmetrize = false;
    // Let face bones and expression controls take part in a selection-based mirror, and let the
    // face's paired and side-to-side controls change name and sign.
    bool includeFace = false;
    // Every entry with a known name takes part, whatever is selected.
    bool wholeFigure = false;
};

// One flag per bone slot: the bones whose channels the mirrored preset places.
using BoneFlags = std::array<bool, kBoneSlots>;

// What mirrorSourceSlot looks for.
enum class MirrorSeek { Bones, Controls };

// The file names of the two temporary presets in tempFolder(): the current pose, and its mirror.
QString mirrorSourcePath();
QString mirrorResultPath();

// Whether the entry named entryName takes part in a selection-based mirror of figure. Walks the
// bone slots in order and returns at the first bone that takes part (selected, or its opposite
// selected; with symmetrize only sided bones, and a bone whose opposite is selected takes part
// as paired) and matches: seeking bones, the bone named entryName (its slot is returned);
// seeking controls, a bone that the control moves (0 is returned). With includeChildren the
// table bones of the figure below a taking-part bone are tried too, with that bone's paired flag.
// -1 when nothing matches (and for a nullptr figure). paired may be nullptr.
int mirrorSourceSlot(const QString &entryName, const DzSkeleton *figure, bool includeChildren,
                     bool symmetrize, MirrorSeek sought, bool *paired);

// Rewrites the preset at input (in the writer's layout) into output: the lines up to the one
// that opens "animations" are copied, then every four-line entry is mirrored when it takes part
// (always with wholeFigure; else by mirrorSourceSlot, face entries only with includeFace). For a
// bone entry that takes part and is not paired, the flag of its own slot is set in changed (when
// changed is not nullptr; flags are never cleared). lockParts is ignored. Lines that do not form
// an entry are copied unchanged, each followed by one LF. output is written whole or not at all
// (writeFileSafely, presets/safewrite.h): when input cannot be read or output cannot be written,
// an earlier output stays as it was. Returns whether output was written completely.
bool mirrorPresetFile(const QString &input, const QString &output, const DzSkeleton *figure,
                      const MirrorOptions &options, BoneFlags *changed = nullptr);

// Gives figure the mirror image of its own pose, in whole or for the selected parts, through the
// two temporary presets (deleted once applied; both are left in place when applying failed).
// figure must be the figure of the scene's primary selection, which the writer and the applier
// work on; for any other figure nothing is done. Flags of the bones placed by the mirror
// are set in changed, as in mirrorPresetFile. True when the mirror was applied or there was
// nothing to do; false, with the pose unchanged, when a temporary preset could not be written (a
// full disk) or the mirror could not be applied.
bool applyMirroredPose(DzSkeleton *figure, const MirrorOptions &options, BoneFlags *changed = nullptr);

} // namespace tarnwick
