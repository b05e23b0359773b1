/*
 * Reads and writes settings either in an INI file or in a process-wide hash, choosing anew on each
 * call by asking dzApp for the file path. The typed getters and setters all go through value() and
 * setValue(), which hold that choice along with contains() and remove(). Nothing is carried across
 * when the path changes during a run: values set in memory stay there and are not found in the
 * file.
 */
#include "dzappsettings.h"

#include "dzapp.h"

#include <QHash>
#include <QSettings>

namespace {
// Settings of a run without a settings file, by "group/key".
QHash<QString, QVariant> &memoryStore()
{
    // Built on first use and shared by all DzAppSettings objects, so two objects with the same
    // group see each other's values.
    static QHash<QString, QVariant> store;
    return store;
}

QString settingsFile()
{
    return dzApp ? dzApp->getSettingsFilePath() : QString();
}

QString memoryKey(const QString &group, const QString &key)
{
    // Group "View" with key "Zoom" gives "View/Zoom", the same address QSettings forms through
    // beginGroup; an empty group leaves just "Zoom".
    return group.isEmpty() ? key : group + QLatin1Char('/') + key;
}
} // namespace

DzAppSettings::DzAppSettings(const QString &group) : m_group(group) {}

QVariant DzAppSettings::value(const QString &key, const QVariant &def) const
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return memoryStore().value(memoryKey(m_group, key), def);
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(m_group);
    return s.value(key, def);
}

void DzAppSettings::setValue(const QString &key, const QVariant &value)
{
    const QString file = settingsFile();
    if (file.isEmpty()) {
        memoryStore().insert(memoryKey(m_group, key), value);
        return;
    }
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(m_group);
    s.setValue(key, value);
    s.endGroup();
    // sync() forces the write now, so that status() below can report a failure to reach the disk.
    s.sync();
    if (s.status() != QSettings::NoError)
        qWarning("DzAppSettings: cannot write %s", qPrintable(file));
}

bool DzAppSettings::getBoolValue(const QString &key, bool def) const { return value(key, def).toBool(); }
void DzAppSettings::setBoolValue(const QString &key, bool v) { setValue(key, v); }

// The default also covers a stored value that is no number: with "abc" stored and def 5, toInt
// clears ok and 5 is returned.
int DzAppSettings::getIntValue(const QString &key, int def) const
{
    bool ok = false;
    const int v = value(key, def).toInt(&ok);
    return ok ? v : def;
}
void DzAppSettings::setIntValue(const QString &key, int v) { setValue(key, v); }

double DzAppSettings::getFloatValue(const QString &key, double def) const
{
    bool ok = false;
    const double v = value(key, def).toDouble(&ok);
    return ok ? v : def;
}
void DzAppSettings::setFloatValue(const QString &key, double v) { setValue(key, v); }

QString DzAppSettings::getStringValue(const QString &key, const QString &def) const { return value(key, def).toString(); }
void DzAppSettings::setStringValue(const QString &key, const QString &v) { setValue(key, v); }

bool DzAppSettings::contains(const QString &key) const
{
    const QString file = settingsFile();
    if (file.isEmpty())
        return memoryStore().contains(memoryKey(m_group, key));
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(m_group);
    return s.contains(key);
}

void DzAppSettings::remove(const QString &key)
{
    const QString file = settingsFile();
    if (file.isEmpty()) {
        memoryStore().remove(memoryKey(m_group, key));
        return;
    }
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(m_group);
    s.remove(key);
    s.endGroup();
    s.sync();
}
