#pragma once

// Pure text helpers on pose file paths: recognising the maker's own pose products, the product
// table, the product's native folder and the labels the pane shows for a pose.

#include <QString>

namespace tarnwick {

// True when path lies under the maker's pose folder ("data/KWEN/poses", any letter case).
// variant is set to 1 for a mixed pair pose (name contains "0.duf"), 2 for a same-sex pair
// ("a.duf" or "b.duf"), else 0; it is 0 whenever the result is false.
bool isMakerPose(const QString &path, int &variant);
bool isMakerPose(const QString &path);

// The text after the last "/" (the whole path without one); without keepExtension its last four
// characters are dropped too (empty when it is shorter than that).
QString poseFileName(const QString &path, bool keepExtension);

// The path up to and including its last "/"; the whole path when it has none.
QString folderOf(const QString &path);

// The product table's text for a three-digit product number ("KWEN/<folder>/<prefix> "); the
// number itself when no row has exactly that number.
QString productTableLookup(const QString &number);

// Where the maker's product installs a pose natively: root + "People/Genesis 8 Female|Male/Poses/"
// + the product table's text + the pose's three-character prefix. A path that is not a maker
// pose is returned unchanged.
QString nativeProductPath(const QString &path);

// The product line of the product-folder button's help: pair products by variant and kind, else
// the figure of the product; empty for a kind that is neither 8 (female) nor 264 (male).
QString productLabel(const QString &path, int kind);

// The label the browse page draws for a pose: the file name without its mirror wording, or for a
// maker pose "<product folder> - <number>", followed by " (G8M)" for a male kind, " (G8F)" else.
// Escaped bytes of the name (presets/filenames.h) show as the replacement mark U+FFFD.
QString poseLabel(const QString &path, int kind);

} // namespace tarnwick
