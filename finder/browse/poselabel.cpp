/*
 * Derives the texts shown for a pose from its file path and kind alone, without reading the disk
 * or keeping state between calls. isMakerPose picks the route: nativeProductPath rewrites a maker
 * path through the product table into the folder the product installs to, and makerLabel cuts the
 * label out of that result, while other paths give their file name without mirror wording. Paths
 * must use "/" as separator, and an extension is taken to be four characters long.
 */
#include "finder/browse/poselabel.h"

#include "finder/store/finderstate.h"
#include "presets/filenames.h"

#include <QStringList>

namespace tarnwick {

namespace {

const QLatin1String kMakerFolder(kMakerPoseFolder);

// The maker's pose products by three-digit number: "KWEN/" + product folder + "/" + the file
// prefix of its poses + one blank.
struct ProductRow {
    const char *number;
    const char *text;
};
// Each text ends inside a file name, so nativeProductPath appends the pose's prefix with no
// separator; the trailing blank has to stay.
const ProductRow kProductTable[] = {
    {"001", "KWEN/Harbour Days/HD "},    {"002", "KWEN/Quiet Reading/QR "},
    {"003", "KWEN/Sunday Stroll/SS "},   {"004", "KWEN/Dance Studio/DS "},
    {"005", "KWEN/Lazy Afternoon/LA "},  {"006", "KWEN/Office Hours/OH "},
    {"007", "KWEN/Garden Party/GP "},    {"008", "KWEN/Rooftop Nights/RN "},
    {"009", "KWEN/Couple Moments/CM "},  {"010", "KWEN/Street Corner/SC "},
    {"011", "KWEN/Beach Morning/BM "},   {"012", "KWEN/Yoga Flow/YF "},
    {"013", "KWEN/Winter Cabin/WC "},    {"014", "KWEN/Stage Heroes/SH "},
};

// Mirror wording that pose makers append to file names, longest first so that a shorter
// phrase never leaves part of a longer one behind.
const char *const kMirrorWords[] = {
    " (mirrored pose)", " (mirror pose)", " (mirrored)", " (mirror)", " mirrored pose", " mirror pose",
    " mirrored",        " mirror",        " (mir pose)", " (mir)",    " mir pose",
};

QString fileLabel(const QString &path)
{
    // The extension goes first, because the end test for " mir" below needs the last letters of
    // the name itself.
    QString name = poseFileName(path, false);
    // Every mirror phrase holds "mir": most names have none, and skip the eleven searches.
    if (name.contains(QLatin1String("mir"), Qt::CaseInsensitive)) {
        for (const char *word : kMirrorWords)
            name.remove(QLatin1String(word), Qt::CaseInsensitive);
        // A bare " mir" only counts as mirror wording at the very end ("Admiral" keeps its "mir").
        if (name.endsWith(QLatin1String(" mir"), Qt::CaseSensitive))
            name.remove(QLatin1String(" mir"), Qt::CaseSensitive);
    }
    // Stands outside the test above because " m pose" holds no "mir": "Stand 03 m pose.duf"
    // becomes "Stand 03".
    name.remove(QLatin1String(" m pose"), Qt::CaseInsensitive);
    return name;
}

// For "C:/Lib/data/KWEN/poses/001/012F.duf" the native path ends in "/Poses/KWEN/Harbour Days/HD
// 012". Cutting after the last "/KWEN/" leaves "Harbour Days/HD 012", and the label becomes
// "Harbour Days - 012".
QString makerLabel(const QString &path)
{
    const QString native = nativeProductPath(path);
    const QString marker = QStringLiteral("/KWEN/");
    const int at = native.lastIndexOf(marker, -1, Qt::CaseInsensitive);
    if (at < 0)
        return poseFileName(path, false);
    QString label = native.mid(at + marker.size());
    const int slash = label.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        label = label.left(slash) + QStringLiteral(" - ") + poseFileName(label, true).right(3);
    return label;
}

} // namespace

bool isMakerPose(const QString &path, int &variant)
{
    // Set before the early return, so that a caller may read variant even when the result is
    // false.
    variant = 0;
    if (!path.contains(kMakerFolder, Qt::CaseInsensitive))
        return false;
    // The mixed pair is tested first and wins: "012F0.duf" gives 1, "012Fa.duf" gives 2 and
    // "012F.duf" stays 0.
    if (path.contains(QLatin1String("0.duf"), Qt::CaseInsensitive))
        variant = 1;
    else if (path.contains(QLatin1String("a.duf"), Qt::CaseInsensitive)
             || path.contains(QLatin1String("b.duf"), Qt::CaseInsensitive))
        variant = 2;
    return true;
}

bool isMakerPose(const QString &path)
{
    int variant = 0;
    return isMakerPose(path, variant);
}

QString poseFileName(const QString &path, bool keepExtension)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // left() returns the whole string for a negative length, so without the clamp a name under
    // four characters would come back uncut.
    return keepExtension ? name : name.left(qMax(0, name.size() - 4));
}

QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.left(slash + 1);
}

QString productTableLookup(const QString &number)
{
    for (const ProductRow &row : kProductTable) {
        if (number == QLatin1String(row.number))
            return QString::fromLatin1(row.text);
    }
    return number;
}

QString nativeProductPath(const QString &path)
{
    if (!isMakerPose(path))
        return path;
    const int at = path.lastIndexOf(kMakerFolder, -1, Qt::CaseInsensitive);
    const QString root = path.left(at);
    // The + 1 steps over the "/" after the maker folder; the next three characters are the product
    // number.
    const QString number = path.mid(at + kMakerFolder.size() + 1, 3);
    const QString name = poseFileName(path, false);
    const QString prefix = name.left(3);
    // The fourth character of the name decides the figure: a capital "F" means female, and
    // anything else, a shorter name included, means male.
    const QString figure = name.mid(3, 1) == QLatin1String("F") ? QStringLiteral("Genesis 8 Female")
                                                                 : QStringLiteral("Genesis 8 Male");
    return root + QStringLiteral("People/") + figure + QStringLiteral("/Poses/") + productTableLookup(number)
           + prefix;
}

QString productLabel(const QString &path, int kind)
{
    if (kind != kFemalePoseKind && kind != kMalePoseKind)
        return QString();
    const bool female = kind == kFemalePoseKind;
    int variant = 0;
    if (isMakerPose(path, variant) && variant == 1)
        return female ? QStringLiteral("This is a pose PAIR product (F+M)")
                      : QStringLiteral("This is a pose PAIR product (M+F)");
    // Can be tested without asking isMakerPose again, since variant is 0 for a path that is not a
    // maker pose.
    if (variant == 2)
        return female ? QStringLiteral("This is a pose PAIR product (F+F)")
                      : QStringLiteral("This is a pose PAIR product (M+M)");
    return female ? QStringLiteral("This is a G8 FEMALE product") : QStringLiteral("This is a G8 MALE product");
}

QString poseLabel(const QString &path, int kind)
{
    // A byte the name's encoding cannot show is drawn as a replacement mark.
    const QString label = readableFileName(isMakerPose(path) ? makerLabel(path) : fileLabel(path));
    // Bit 256 marks a male kind: 264 is 256 + 8, while the female kind 8 lacks it.
    return label + ((kind & 256) ? QStringLiteral(" (G8M)") : QStringLiteral(" (G8F)"));
}

} // namespace tarnwick
