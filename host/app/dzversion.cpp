#include "dzversion.h"

#include <tuple>

QString DzVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_major).arg(m_minor).arg(m_revision).arg(m_build);
}

bool DzVersion::operator<(const DzVersion &o) const
{
    return std::tie(m_major, m_minor, m_revision, m_build) < std::tie(o.m_major, o.m_minor, o.m_revision, o.m_build);
}
