#pragma once

#include <QString>
#include <QVariant>

// One group of keys in the application's settings file (DzApp::getSettingsFilePath); without a
// settings file (or without dzApp) the values live in memory for this run only. Every set is
// written at once.
class DzAppSettings {
public:
    // group: the group's name ("" for the top level).
    explicit DzAppSettings(const QString &group = QString());

    QString getGroup() const { return m_group; }
    bool getBoolValue(const QString &key, bool def = false) const;
    void setBoolValue(const QString &key, bool value);
    int getIntValue(const QString &key, int def = 0) const;
    void setIntValue(const QString &key, int value);
    double getFloatValue(const QString &key, double def = 0.0) const;
    void setFloatValue(const QString &key, double value);
    QString getStringValue(const QString &key, const QString &def = QString()) const;
    void setStringValue(const QString &key, const QString &value);
    bool contains(const QString &key) const;
    void remove(const QString &key);

private:
    QVariant value(const QString &key, const QVariant &def) const;
    void setValue(const QString &key, const QVariant &value);

    QString m_group;
};
