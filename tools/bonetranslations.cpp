/*
 * Releases a bone's rotation or translation channels for writing and puts their locked and clamped
 * flags back afterwards, and uses this to bring bone translations to zero or into a narrow range.
 * The flags pass through one bit word in the shared tool state, so a releasing call needs its
 * restoring call on the same node before another node is released. The limiting loop makes that
 * pair of calls around the writes to each bone.
 */
#include "tools/bonetranslations.h"

#include "figure/figuredetect.h"
#include "figure/nametests.h"
#include "tools/toolstate.h"

#include <dzfloatproperty.h>
#include <dznode.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <QtGlobal>

#include <array>

namespace tarnwick {

namespace {

// Bits of the saved channel state.
constexpr int kRotationLockedBit = 0;     // 0, 1, 2: X, Y, Z rotation locked
constexpr int kTranslationLockedBit = 3;  // 3, 4, 5: X, Y, Z translation locked
constexpr int kTranslationClampedBit = 9; // 9, 10, 11: X, Y, Z translation clamped

using Channels = std::array<DzFloatProperty *, 3>;

Channels rotationChannels(const DzNode *node)
{
    return {node->getXRotControl(), node->getYRotControl(), node->getZRotControl()};
}

Channels translationChannels(const DzNode *node)
{
    return {node->getXPosControl(), node->getYPosControl(), node->getZPosControl()};
}

bool savedBit(int bit) { return (toolState().savedChannelState >> bit) & 1u; }

// Can set a bit but not clear one, so the word has to be zero before a save begins.
void saveBit(int bit, bool value)
{
    if (value)
        toolState().savedChannelState = quint16(toolState().savedChannelState | (1u << bit));
}

// One channel kind; clampedBit < 0 for rotation, whose clamping the locks leave alone.
void setChannelLocks(const Channels &channels, bool on, bool saveRestore, int lockedBit, int clampedBit)
{
    for (int axis = 0; axis < 3; ++axis) {
        DzFloatProperty *channel = channels[size_t(axis)];
        if (!saveRestore) {
            channel->lock(on);
            if (clampedBit >= 0)
                channel->setIsClamped(on);
        } else if (!on) {
            // Each flag is read before it is cleared. A Y translation (axis 1) that is locked and
            // clamped sets bits 3 + 1 and 9 + 1, which gives 0x410.
            saveBit(lockedBit + axis, channel->isLocked());
            channel->lock(false);
            if (clampedBit >= 0) {
                saveBit(clampedBit + axis, channel->isClamped());
                channel->setIsClamped(false);
            }
        } else {
            // A clear bit writes nothing, so the channel stays as the release, or the caller since
            // then, left it.
            if (savedBit(lockedBit + axis))
                channel->lock(true);
            if (clampedBit >= 0 && savedBit(clampedBit + axis))
                channel->setIsClamped(true);
        }
    }
}

} // namespace

void setBoneChannelLocks(DzNode *node, bool on, int channels, bool saveRestore)
{
    if (!node)
        return;
    // Cleared once ahead of both kinds, so that one call can save rotation and translation bits
    // side by side.
    if (saveRestore && !on)
        toolState().savedChannelState = 0;
    if (channels & kRotationChannels)
        setChannelLocks(rotationChannels(node), on, saveRestore, kRotationLockedBit, -1);
    if (channels & kTranslationChannels)
        setChannelLocks(translationChannels(node), on, saveRestore, kTranslationLockedBit, kTranslationClampedBit);
}

void limitBoneTranslations(DzSkeleton *figure, int button)
{
    if (!figure)
        return;
    const bool limitOnly = button == 1;
    const QList<DzNode *> descendants = figure->getNodeChildren(true);
    for (DzNode *node : descendants) {
        if (figureOf(node) != figure || !isTranslatableBoneName(node->getName()))
            continue;
        setBoneChannelLocks(node, false, kTranslationChannels, true);
        const DzTime t = dzScene->getTime();
        for (DzFloatProperty *channel : translationChannels(node)) {
            // With button 1, 0.4 becomes 0.15 and -0.02 stays.
            const float v = limitOnly ? qBound(-kTranslationLimit, float(channel->getValue()), kTranslationLimit) : 0.0f;
            channel->setValue(t, v);
        }
        // Restored inside the loop, because the next bone's save replaces the word.
        setBoneChannelLocks(node, true, kTranslationChannels, true);
    }
}

} // namespace tarnwick
