#pragma once

#include <QObject>
#include <QString>

// Root of every host object. Being a QObject, "is or derives from class X" is inherits("X"),
// and script engines can reach the objects.
class DzBase : public QObject {
    Q_OBJECT
public:
    explicit DzBase(QObject *parent = nullptr);
    ~DzBase() override;

    // The internal name ("Genesis8Female", "lShldrBend", "pCTRLHipBend"); also the objectName.
    QString getName() const { return m_name; }
    // Sets the name and the objectName.
    void setName(const QString &name);

public slots:
    QString name() const { return m_name; }

private:
    QString m_name;
};
