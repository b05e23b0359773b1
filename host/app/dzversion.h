#pragma once

#include <QString>

// A four-part version number: major, minor, revision, build. A plain C-compatible value, so
// plug-ins can return it from their C-linkage entry point; hence no member initialisers: a
// value-initialised DzVersion() or DzVersion{} is 0.0.0.0, a bare "DzVersion v;" is undefined.
class DzVersion {
public:
    int m_major, m_minor, m_revision, m_build;

    DzVersion() = default;
    constexpr DzVersion(int major, int minor, int revision, int build)
        : m_major(major), m_minor(minor), m_revision(revision), m_build(build) {}

    int getMajor() const { return m_major; }
    int getMinor() const { return m_minor; }
    int getRevision() const { return m_revision; }
    int getBuild() const { return m_build; }
    // "major.minor.revision.build", e.g. "4.5.0.100".
    QString toString() const;

    bool operator==(const DzVersion &o) const {
        return m_major == o.m_major && m_minor == o.m_minor && m_revision == o.m_revision && m_build == o.m_build;
    }
    bool operator!=(const DzVersion &o) const { return !(*this == o); }
    // Orders by major, then minor, revision and build.
    bool operator<(const DzVersion &o) const;
};

// The SDK version this host implements; a plug-in built against a newer minor or another major
// version is refused.
constexpr DzVersion DZ_SDK_VERSION(4, 5, 0, 100);
