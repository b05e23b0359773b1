/*
 * Turns a pose preset file into channel values on the selected Daz Studio figure. applyPosePreset
 * finds the figure, resets it if asked, loads the file into the shared preset buffer and text, and
 * hands that text to applyPresetText, which walks it segment by segment. Segments that resolve to
 * no channel are skipped without an error. applyBoneRotationsFromText reads the same shared text,
 * so its result depends on which preset was loaded or set last.
 */
#include "presets/presetapplier.h"

#include "figure/figuredetect.h"
#include "presets/posecontrol.h"
#include "presets/posereset.h"
#include "presets/presetloader.h"
#include "presets/presetsegments.h"
#include "presets/presetstate.h"
#include "presets/presetvalues.h"

#include <dzbone.h>
#include <dzfloatproperty.h>
#include <dzscene.h>
#include <dzskeleton.h>

namespace tarnwick {

namespace {

// The node's channel for a transform code, or nullptr for None and ControlValue.
DzFloatProperty *transformChannel(const DzNode *node, ChannelCode code)
{
    switch (code) {
    case ChannelCode::RotationX: return node->getXRotControl();
    case ChannelCode::RotationY: return node->getYRotControl();
    case ChannelCode::RotationZ: return node->getZRotControl();
    case ChannelCode::TranslationX: return node->getXPosControl();
    case ChannelCode::TranslationY: return node->getYPosControl();
    case ChannelCode::TranslationZ: return node->getZPosControl();
    case ChannelCode::None:
    case ChannelCode::ControlValue: break;
    }
    return nullptr;
}

// The channel one segment addresses on the figure, or nullptr when it addresses nothing there.
DzFloatProperty *channelOf(DzSkeleton *figure, ChannelCode code, const QString &node)
{
    // Tested before the name table, since "root" stands for the figure node itself. A control
    // value addressed to it gives nullptr, as transformChannel has no channel for that code.
    if (node == QLatin1String("root"))
        return transformChannel(figure, code);
    if (!isKnownPoseName(node))
        return nullptr;
    if (code == ChannelCode::ControlValue)
        return findPoseControl(node, figure);
    // The hip carries the figure's placement, which presets must not move.
    if (isTranslation(code) && node == QLatin1String("hip"))
        return nullptr;
    // A name can pass the table test while this figure has no such bone; the nullptr makes the
    // caller skip the entry.
    DzBone *bone = figure->findBone(node);
    return bone ? transformChannel(bone, code) : nullptr;
}

} // namespace

int applyPresetText(DzSkeleton *figure, const QByteArray &text, DzTime t)
{
    if (!figure)
        return 0;
    int applied = 0;
    int pos = 0;
    PresetSegment segment;
    // One reader serves the whole loop and holds text by reference, so text must not change before
    // the loop ends.
    PresetValueReader values(text);
    // Skipped segments use up the limit too, because n also advances on continue.
    for (int n = 0; n < kMaxPresetSegments && nextPresetSegment(text, pos, segment); ++n) {
        const ChannelCode code = channelOfSegment(segment.text);
        if (code == ChannelCode::None)
            continue;
        DzFloatProperty *channel = channelOf(figure, code, nodeNameOfSegment(segment.text));
        if (!channel)
            continue;
        channel->setValue(t, float(values.valueOfEntry(segment)));
        ++applied;
    }
    return applied;
}

bool applyPosePreset(const QString &path, bool reset)
{
    if (!dzScene)
        return false;
    DzSkeleton *figure = figureOf(dzScene->getPrimarySelection());
    if (!figure || !figure->findBone(QStringLiteral("hip")))
        return false;
    const DzTime t = dzScene->getTime();
    if (reset)
        resetWholePose(figure, t);
    const int count = loadPresetBytes(path, kPresetBufferSize);
    // Done before count is tested, so a failed load empties the shared text instead of leaving the
    // previous preset there for applyBoneRotationsFromText.
    setPresetTextFromBuffer(count);
    if (count <= 0)
        return false;
    applyPresetText(figure, presetText(), t);
    return true;
}

void applyBoneRotationsFromText(DzSkeleton *figure, const QString &boneName, DzTime t)
{
    DzBone *bone = figure ? figure->findBone(boneName) : nullptr;
    if (!bone)
        return;
    // For lShin and x the key becomes "selection/lShin:?rotation/x/value". Each search starts at
    // the top of the text, so the order of the axes there does not matter.
    const QByteArray prefix = "selection/" + boneName.toLatin1() + ":?rotation/";
    const QByteArray &text = presetText();
    const double x = valueAfterKey(text, prefix + "x/value");
    const double y = valueAfterKey(text, prefix + "y/value");
    const double z = valueAfterKey(text, prefix + "z/value");
    bone->getXRotControl()->setValue(t, float(x));
    bone->getYRotControl()->setValue(t, float(y));
    bone->getZRotControl()->setValue(t, float(z));
}

} // namespace tarnwick
