#pragma once

#include <QString>
#include <QUuid>

// A class identifier. The host identifies plug-in classes by it, so a plug-in keeps its GUIDs
// fixed between releases.
class DzGuid {
public:
    DzGuid() = default;
    // Parses "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" (braces optional, case ignored); malformed
    // text gives the null GUID.
    static DzGuid fromString(const QString &text);

    // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" in upper case; "{00000000-...}" for the null GUID.
    QString toString() const;
    bool isNull() const { return m_uuid.isNull(); }

    bool operator==(const DzGuid &o) const { return m_uuid == o.m_uuid; }
    bool operator!=(const DzGuid &o) const { return m_uuid != o.m_uuid; }
    bool operator<(const DzGuid &o) const { return m_uuid < o.m_uuid; }

private:
    QUuid m_uuid;
};
