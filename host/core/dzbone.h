#pragma once

#include "dznode.h"

// A bone of a figure; getSkeleton() is that figure.
class DzBone : public DzNode {
    Q_OBJECT
public:
    explicit DzBone(const QString &name = QString(), QObject *parent = nullptr);
    ~DzBone() override;

    DzSkeleton *getSkeleton() const override { return m_skeleton; }
    void setSkeleton(DzSkeleton *skeleton) { m_skeleton = skeleton; }

private:
    DzSkeleton *m_skeleton = nullptr;
};
