#pragma once

#include "dznode.h"

#include <QHash>

class DzBone;

// A figure: the root of a bone hierarchy. Its own properties hold the figure's pose controls.
class DzSkeleton : public DzNode {
    Q_OBJECT
public:
    explicit DzSkeleton(const QString &name = QString(), QObject *parent = nullptr);
    ~DzSkeleton() override;

    DzSkeleton *getSkeleton() const override { return const_cast<DzSkeleton *>(this); }

    // This figure's bone of that exact name (not a bone of a fitted figure), or nullptr.
    DzBone *findBone(const QString &name) const;
    int getNumBones() const { return m_bones.size(); }
    DzBone *getBone(int i) const;
    // Registers a bone as belonging to this figure (the figure factory calls it); a bone of another
    // figure moves here. The first bone registered under a name is the one findBone returns.
    void registerBone(DzBone *bone);
    // Forgets a bone (a deleted bone calls it); a bone not registered here is ignored.
    void unregisterBone(DzBone *bone);

    // The figure this one is fitted to (clothing), or nullptr.
    DzSkeleton *getFollowTarget() const { return m_followTarget; }
    void setFollowTarget(DzSkeleton *target) { m_followTarget = target; }

private:
    QList<DzBone *> m_bones;
    QHash<QString, DzBone *> m_byName;
    DzSkeleton *m_followTarget = nullptr;
};
