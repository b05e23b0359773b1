#pragma once

// The installed script files the maintenance command replaces, as path suffixes: each starts with
// "/" and ends in ".dse", and matches an installed file whose absolute path ends in it exactly.
// Three groups, processed in this order: the product rows "001" to "011" of the product table
// (finder/browse/poselabel.h), the item folders of one further product, and one single file.

#include <QString>

namespace tarnwick {

constexpr int kPatchedProductRows = 11;

// Files of product row `row` (0 for "001" .. 10 for "011"); 0 for any other row.
int rowFileCount(int row);
// "/" + the product table's text of row + the three-digit file number + ".dse", for example
// "/KWEN/Harbour Days/HD 000.dse"; empty for a row outside 0 .. kPatchedProductRows - 1.
QString rowTarget(int row, int fileNumber);

constexpr int kPatchedItemFolders = 5;

// The file-number range first .. last (inclusive) of item folder `item`; false for an item outside
// 0 .. kPatchedItemFolders - 1.
bool itemFileRange(int item, int &first, int &last);
// "/KWEN/" + product folder + "/" + item folder + "/" + file prefix + " " + three-digit file number
// + ".dse"; empty for an item outside the range.
QString itemTarget(int item, int fileNumber);

// "/KWEN/" + product folder + "/" + product name + ".dse".
QString singleTarget();

} // namespace tarnwick
