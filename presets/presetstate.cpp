/*
 * Keeps the pose-preset state in a single static object, made on the first call of presetState and
 * reached through it by the other functions.
 */
#include "presets/presetstate.h"

#include <QDir>

namespace tarnwick {

PresetState &presetState()
{
    static PresetState state;
    return state;
}

QByteArray &presetBuffer()
{
    QByteArray &buffer = presetState().buffer;
    // Also true after releasePresetBuffers, so the next use allocates the buffer again.
    if (buffer.size() != kPresetBufferSize)
        buffer = QByteArray(kPresetBufferSize, '\0');
    return buffer;
}

void allocatePresetBuffer() { presetBuffer(); }

void releasePresetBuffers()
{
    presetState().buffer = QByteArray();
    presetState().text = QByteArray();
}

void setTempFolder(const QString &folder)
{
    presetState().tempFolder = folder;
}

QString tempFolder()
{
    const QString &folder = presetState().tempFolder;
    return QDir::cleanPath(folder.isEmpty() ? QDir::tempPath() : folder);
}

void setPoseLockSwitch(PoseLockSwitch poseLocks)
{
    presetState().poseLocks = poseLocks;
}

} // namespace tarnwick
