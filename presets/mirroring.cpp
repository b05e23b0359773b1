#include "presets/mirroring.h"

#include "figure/figuredetect.h"
#include "figure/nametests.h"
#include "presets/mirrorrules.h"
#include "presets/presetapplier.h"
#include "presets/presetsegments.h"
#include "presets/presetstate.h"
#include "presets/presetwriter.h"
#include "presets/regularfile.h"
#include "presets/safewrite.h"

#include <dzbone.h>
#include <dzscene.h>
#include <dzskeleton.h>

#include <QFile>

namespace tarnwick {

namespace {

// The writer's closing lines; a temporary preset without them was cut short (a full disk).
const QByteArray kPresetEnd = QByteArrayLiteral("      ]\n   }\n}\n");

// Reads the next line of device without its line end ("\n" or "\r\n"); false at the end. A last
// line without a line end counts.
bool readLine(QIODevice &device, QByteArray &line)
{
    if (device.atEnd())
        return false;
    line = device.readLine();
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

// Whether the entry addressed by urlLine takes part, and so must be rewritten; sets the flag of
// its bone in changed when it does and is neither wholeFigure nor paired.
bool takesPart(const QByteArray &urlLine, const DzSkeleton *figure, const MirrorOptions &options,
               BoneFlags *changed)
{
    const ChannelCode code = channelOfSegment(urlLine);
    if (code == ChannelCode::None)
        return false;
    const QString name = nodeNameOfSegment(urlLine);
    if (!isKnownPoseName(name))
        return false;
    if (options.wholeFigure)
        return true;
    const bool control = code == ChannelCode::ControlValue;
    if (!options.includeFace) {
        const bool face = control ? isExpressionControlName(name, currentFigureKind()) : isFaceBoneName(name);
        if (face)
            return false;
    }
    bool paired = false;
    const int slot = mirrorSourceSlot(name, figure, options.includeChildren, options.symmetrize,
                                      control ? MirrorSeek::Controls : MirrorSeek::Bones, &paired);
    if (slot < 0)
        return false;
    if (!control && !paired && changed)
        (*changed)[size_t(slot)] = true;
    return true;
}

// Does the bone at slot match the entry? The slot itself for bones, 0 for controls, else -1.
int matchSlot(const QString &entryName, const QString &boneName, int slot, MirrorSeek sought)
{
    if (sought == MirrorSeek::Bones)
        return boneName == entryName ? slot : -1;
    return controlAffectsBone(entryName, slot, currentFigureKind()) ? 0 : -1;
}

bool endsLikeAPreset(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path) || file.size() < kPresetEnd.size())
        return false;
    file.seek(file.size() - kPresetEnd.size());
    return file.read(kPresetEnd.size()) == kPresetEnd;
}

} // namespace

QString mirrorSourcePath()
{
    return tempFolder() + QStringLiteral("/tkwtemp_0DE54EF1.duf");
}

QString mirrorResultPath()
{
    return tempFolder() + QStringLiteral("/tkwtemp_0DE54EF2.duf");
}

int mirrorSourceSlot(const QString &entryName, const DzSkeleton *figure, bool includeChildren,
                     bool symmetrize, MirrorSeek sought, bool *paired)
{
    bool pairedHere = false;
    int found = -1;
    for (int slot = 0; slot < kBoneSlots && found < 0 && figure; ++slot) {
        const DzBone *bone = boneAt(figure, slot);
        if (!bone)
            continue;
        pairedHere = false;
        const bool sided = isSidedNode(bone);
        bool oppositeSelected = false;
        if (sided) {
            const DzBone *opposite = figure->findBone(oppositeBoneName(bone->getName()));
            oppositeSelected = opposite && opposite->isSelected();
            pairedHere = symmetrize && oppositeSelected;
        }
        if (!pairedHere) {
            if (symmetrize && !sided)
                continue;
            if (!bone->isSelected() && !oppositeSelected)
                continue;
        }
        found = matchSlot(entryName, bone->getName(), slot, sought);
        if (found >= 0 || !includeChildren)
            continue;
        for (const DzNode *child : bone->getNodeChildren(true)) {
            if (figureOf(child) != figure)
                continue;
            const int childSlot = boneSlot(child->getName());
            if (childSlot >= 0 && (found = matchSlot(entryName, child->getName(), childSlot, sought)) >= 0)
                break;
        }
    }
    if (paired)
        *paired = found >= 0 && pairedHere;
    return found;
}

bool mirrorPresetFile(const QString &input, const QString &output, const DzSkeleton *figure,
                      const MirrorOptions &options, BoneFlags *changed)
{
    QFile in;
    if (!openRegularFile(in, input))
        return false;
    return writeFileSafely(output, [&](QIODevice &out) {
        bool written = true;
        auto put = [&out, &written](const QByteArray &line) {
            if (written)
                written = out.write(line) == line.size() && out.write("\n", 1) == 1;
        };
        // The header, down to the line that opens "animations".
        QByteArray line;
        while (readLine(in, line)) {
            put(line);
            if (line.contains("animations"))
                break;
        }
        // Four-line entries: "{", the url line, the keys line, "}" (or "},"). A short group at
        // the end (the closing lines) is copied as it is.
        const FigureKind kind = currentFigureKind();
        QByteArray group[4];
        for (;;) {
            int n = 0;
            while (n < 4 && readLine(in, group[n]))
                ++n;
            if (n == 4 && takesPart(group[1], figure, options, changed))
                mirrorEntryLines(group[1], group[2], options.includeFace, kind);
            for (int i = 0; i < n; ++i)
                put(group[i]);
            if (n < 4)
                break;
        }
        return written && in.error() == QFileDevice::NoError;
    });
}

bool applyMirroredPose(DzSkeleton *figure, const MirrorOptions &options, BoneFlags *changed)
{
    if (!figure || !dzScene || figureOf(dzScene->getPrimarySelection()) != figure)
        return true;  // nothing to mirror here, and nothing failed
    const QString source = mirrorSourcePath();
    const QString result = mirrorResultPath();
    // Files left by a mirror that failed must never be applied in place of this pose.
    QFile::remove(source);
    QFile::remove(result);
    if (QFile::exists(source) || QFile::exists(result))
        return false;
    if (!writePosePreset(source, 0, false) || !mirrorPresetFile(source, result, figure, options, changed)
        || !endsLikeAPreset(result)) {
        QFile::remove(source);
        return false;
    }
    const PoseLockSwitch poseLocks = options.lockParts ? presetState().poseLocks : nullptr;
    if (poseLocks)
        poseLocks(figure, true);
    const bool applied = applyPosePreset(result, false);
    if (applied) {
        QFile::remove(source);
        QFile::remove(result);
    }
    if (poseLocks)
        poseLocks(figure, false);
    return applied;
}

} // namespace tarnwick
