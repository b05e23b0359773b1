#pragma once

#include "dznode.h"

// A bone of a figure; getSkeleton() is that figure.
class DzBone : public DzNode {
    Q_OBJECT
public:
    explicit DzBone(const QString &name = QString(), QObject *parent = nullptr);
    ~DzBone() override;

    // The figure that registered this bone; for a bone nobody registered, the nearest figure above it.
    DzSkeleton *getSkeleton() const override;
    // Sets the figure without registering (DzSkeleton::registerBone does both).
    void setSkeleton(DzSkeleton *skeleton) { m_skeleton = skeleton; }

private:
    friend class DzSkeleton;
    DzSkeleton *m_skeleton = nullptr;
};
