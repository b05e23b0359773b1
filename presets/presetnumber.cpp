#include "presets/presetnumber.h"

#include <QString>

#include <cmath>

namespace tarnwick {

QByteArray presetNumber(double value)
{
    const float single = float(value);
    if (single == 0.0f || !std::isfinite(single))
        return QByteArrayLiteral("0");
    // QString::number always uses the C locale, whatever the user's locale is.
    return QString::number(double(single), 'g', 7).toLatin1();
}

} // namespace tarnwick
