#pragma once

// The order in which a node's three rotation channels compose. 0 to 5 are XYZ, XZY, YXZ, YZX,
// ZXY, ZYX; the axes apply in the order written, first letter first:
// local = q(first) * q(second) * q(third), where a * b is rotation a followed by b.
class DzRotationOrder {
public:
    enum Order { XYZ = 0, XZY = 1, YXZ = 2, YZX = 3, ZXY = 4, ZYX = 5 };

    DzRotationOrder() = default;
    DzRotationOrder(Order o) : m_order(o) {}
    // Values outside 0 to 5 fall back to XYZ.
    explicit DzRotationOrder(int o) : m_order((o >= 0 && o <= 5) ? Order(o) : XYZ) {}

    Order getOrder() const { return m_order; }
    int toInt() const { return int(m_order); }
    // Axis index (0 x, 1 y, 2 z) of the first, second and third rotation.
    int firstAxis() const;
    int secondAxis() const;
    int thirdAxis() const;
    // Axis index of rotation i (0 first, 1 second, 2 third); any other i gives the first axis.
    int axis(int i) const;
    // "XYZ", "ZXY", ...
    const char *toString() const;

    bool operator==(const DzRotationOrder &o) const { return m_order == o.m_order; }
    bool operator!=(const DzRotationOrder &o) const { return m_order != o.m_order; }

private:
    Order m_order = XYZ;
};
