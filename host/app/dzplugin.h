#pragma once

#include "dzversion.h"

#include <QList>
#include <QString>

class DzClassFactory;

// A plug-in's definition: what the host reads from a loaded library through its entry point
// getPluginDefinition. The plug-in owns it (static storage); the host only reads it.
class DzPlugin {
public:
    explicit DzPlugin(const QString &name, const QString &author = QString(),
                      const QString &description = QString());
    virtual ~DzPlugin();
    DzPlugin(const DzPlugin &) = delete;
    DzPlugin &operator=(const DzPlugin &) = delete;

    QString getName() const { return m_name; }
    QString getAuthor() const { return m_author; }
    void setAuthor(const QString &author) { m_author = author; }
    // Rich text (links allowed) shown by the host's plug-in list.
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    DzVersion getVersion() const { return m_version; }
    void setVersion(int major, int minor, int revision, int build) { m_version = DzVersion(major, minor, revision, build); }

    // Appends a factory (not owned; a null one is ignored). The host creates classes in this order.
    void addClassFactory(DzClassFactory *factory);
    int getNumClassFactories() const { return m_factories.size(); }
    // The factory at i, or nullptr when i is out of range.
    DzClassFactory *getClassFactory(int i) const;

private:
    QString m_name, m_author, m_description;
    DzVersion m_version{};
    QList<DzClassFactory *> m_factories;
};

// The two entry points every plug-in library exports, with C linkage:
//   DzVersion getSDKVersion();        the SDK version it was built against
//   DzPlugin *getPluginDefinition();  its definition object
using DzGetSDKVersionFunc = DzVersion (*)();
using DzGetPluginDefinitionFunc = DzPlugin *(*)();

// Marks an entry point: C linkage and visible outside the library (everything else stays hidden).
#define DZ_PLUGIN_ENTRY extern "C" __attribute__((visibility("default")))
