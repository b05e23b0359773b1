#include "maintenance/patchtargets.h"

#include "finder/browse/poselabel.h"

namespace tarnwick {

namespace {

// Installed script files per product row "001" to "011".
constexpr int kRowFiles[kPatchedProductRows] = {26, 33, 31, 73, 25, 25, 73, 25, 25, 25, 25};

// The item-folder product: its folder, its file prefix and, per item folder, the file numbers.
const char kItemsProduct[] = "Motion Stories";
const char kItemsPrefix[] = "MS";
struct ItemFolder {
    const char *folder;
    int first;
    int last;
};
constexpr ItemFolder kItemFolders[kPatchedItemFolders] = {
    {"Walking", 1, 12}, {"Sitting", 1, 10}, {"Dancing", 1, 16}, {"Greeting", 1, 8}, {"Resting", 1, 10},
};

// The single-file product: its folder and its name.
const char kSingleProduct[] = "Pose Blender";
const char kSingleName[] = "Pose Blender";

// Pads with zeros to at least three digits: 7 gives "007", while 1000 would keep all four.
QString threeDigits(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

} // namespace

// Row files are numbered from 0, so row 0 with 26 files runs from 000 to 025.
int rowFileCount(int row) { return row >= 0 && row < kPatchedProductRows ? kRowFiles[row] : 0; }

QString rowTarget(int row, int fileNumber)
{
    if (row < 0 || row >= kPatchedProductRows)
        return QString();
    // The table is keyed from "001", hence row + 1; its text already holds the folder and prefix.
    return QLatin1Char('/') + productTableLookup(threeDigits(row + 1)) + threeDigits(fileNumber)
           + QStringLiteral(".dse");
}

bool itemFileRange(int item, int &first, int &last)
{
    if (item < 0 || item >= kPatchedItemFolders)
        return false;
    // Both outputs stay untouched when the item is refused above.
    first = kItemFolders[item].first;
    last = kItemFolders[item].last;
    return true;
}

QString itemTarget(int item, int fileNumber)
{
    if (item < 0 || item >= kPatchedItemFolders)
        return QString();
    return QStringLiteral("/KWEN/") + QLatin1String(kItemsProduct) + QLatin1Char('/')
           + QLatin1String(kItemFolders[item].folder) + QLatin1Char('/') + QLatin1String(kItemsPrefix)
           + QLatin1Char(' ') + threeDigits(fileNumber) + QStringLiteral(".dse");
}

QString singleTarget()
{
    return QStringLiteral("/KWEN/") + QLatin1String(kSingleProduct) + QLatin1Char('/') + QLatin1String(kSingleName)
           + QStringLiteral(".dse");
}

} // namespace tarnwick
