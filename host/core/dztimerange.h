#pragma once

#include "dztypes.h"

// A closed range of scene times [start, end].
class DzTimeRange {
public:
    DzTime m_start = 0, m_end = 0;

    DzTimeRange() = default;
    DzTimeRange(DzTime start, DzTime end) : m_start(start), m_end(end) {}

    DzTime getStart() const { return m_start; }
    DzTime getEnd() const { return m_end; }
    DzTime getDuration() const { return m_end - m_start; }
    // True when start <= t <= end.
    bool isIncluded(DzTime t) const { return t >= m_start && t <= m_end; }
    bool operator==(const DzTimeRange &o) const { return m_start == o.m_start && m_end == o.m_end; }
};
