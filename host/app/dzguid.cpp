/*
 * Wraps QUuid, adding the braces if the text lacks them and printing in upper case.
 */
#include "dzguid.h"

DzGuid DzGuid::fromString(const QString &text)
{
    QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('{')))
        t = QLatin1Char('{') + t + QLatin1Char('}');
    DzGuid g;
    g.m_uuid = QUuid(t);
    return g;
}

QString DzGuid::toString() const
{
    return m_uuid.toString().toUpper();
}
