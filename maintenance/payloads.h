#pragma once

// The patch payloads the plug-in carries: fourteen opaque script files of the maker's products,
// never interpreted, only written out as they are. Each is stored as its bytes followed by their
// count as a 32-bit little-endian number.

#include <QByteArray>

namespace tarnwick {

// Payload numbers, in storage order: the shared first file of every product row, the eleven rows
// "001" to "011" (kRowPayload + row index 0 to 10), the item-folder product, the single-file product.
constexpr int kSharedPayload = 0;
constexpr int kRowPayload = 1;
constexpr int kItemsPayload = 12;
constexpr int kSinglePayload = 13;
constexpr int kPayloadCount = 14;

// The bytes of payload i without the stored count; empty for i outside 0 .. kPayloadCount - 1 or
// when the stored count does not equal the number of bytes before it (a damaged payload is never
// written over an installed file).
QByteArray carriedPayload(int i);

} // namespace tarnwick
