#pragma once

#include <QLineF>

#include <optional>
#include <vector>

namespace vistrel {

/// The fingers of one gesture, in the order in which they came down. The first two steer it.
class TouchPoints {
public:
    /// From the first finger to the second, before and after one of them moved. With one finger both ends are that.
    struct Step {
        QLineF before, after;
    };

    void add(int id, QPointF point) { _fingers.push_back({id, point}); }
    /// None for a finger that is unknown or does not steer.
    std::optional<Step> move(int id, QPointF point);
    /// False for an unknown finger.
    bool remove(int id);
    void clear() { _fingers.clear(); }
    int count() const { return int(_fingers.size()); }

private:
    struct Finger {
        int id;
        QPointF point;
    };

    QLineF span() const;

    std::vector<Finger> _fingers;
};

} // namespace vistrel
