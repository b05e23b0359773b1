#pragma once

#include <QString>

class DzSkeleton;

// A generated pose library for tests and benchmarks: presets written with the plug-in's own
// writer from one figure, in nested folders whose names sort differently by character code and
// without case, holding exact copies, mirror twins and near-identical poses, male and female
// poses, plain and gzip-compressed files, and files the scanner must not index (other presets,
// partial poses, other generations, the maker's mirror and no-expression files). The same seed
// and count give the same files, byte for byte.

namespace tarnwick {

struct PoseLibraryPlan {
    int poses = 500;         // pose presets written (copies and twins included)
    unsigned seed = 11;      // the random poses, folders and variants
    int compressedPercent = 80;  // share of files written through gzip
    bool oddFiles = true;    // also write non-pose, partial, other-generation and maker files
    // Presets that are not poses (materials, shaders, wearables, hair: a few KB to tens of KB of
    // text) written per pose, in folders of their own, gzip'd like the poses.
    int otherPresetsPerPose = 0;
    bool distinct = false;   // only random poses: no copies, mirror twins or near twins
};

// Writes the library into root (created as needed) by posing figure, which must be the scene's
// primary selection and a built-in Genesis 8 figure; the figure ends reset. Returns the number
// of .duf files written, 0 when figure is nullptr.
int writePoseLibrary(const QString &root, DzSkeleton *figure, const PoseLibraryPlan &plan);

} // namespace tarnwick
