#pragma once

#include <QByteArray>

namespace tarnwick {

// The text of a channel value in a preset: the value rounded to single precision, printed like
// QString::number(v, 'g', 7) in the C locale (at most 7 significant digits, no trailing zeros,
// exponent form "1.5e-05" / "1.234568e+07" below 1e-4 and from 1e7 on). Zero, negative zero
// included, is "0"; a value that is not finite in single precision (NaN, infinities, beyond
// float range) is written as "0" too, so that the file stays valid JSON.
QByteArray presetNumber(double value);

} // namespace tarnwick
