#pragma once

#include "platform/data/Xml.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace vistrel {

/// The order in which a pupil joins the dots of one drawing, counted from 0. One stroke may pass any number of dots
/// in order; a wrong dot, or letting go away from the dots, ends it and keeps the current dot.
class DotStroke {
public:
    enum class Outcome { None, Advanced, Broken, Finished };

    explicit DotStroke(int dotCount = 0) : _dotCount(std::max(0, dotCount)) { setCurrent(0); }

    int dotCount() const { return _dotCount; }
    int current() const { return _current; }
    /// The dot that the stroke under way is to reach, or -1.
    int target() const { return _current + 1 < _dotCount ? _current + 1 : -1; }
    bool drawing() const { return _drawing; }
    bool finished() const { return _finished; }

    /// Jumps to a dot; an index outside the dots starts at the first. The last one finishes the drawing.
    Outcome setCurrent(int index);
    /// Whether a stroke starts: only on the current dot, while another follows.
    bool press(int dot);
    /// The stroke reaches a dot.
    Outcome over(int dot);
    /// Letting go on the dot just reached is no error.
    Outcome release(bool onADot);

private:
    int _dotCount;
    int _current = 0;
    bool _drawing = false;
    bool _finished = false;
};

/// The three groups of drawings and the shuffled list of those that the ticked groups offer.
class DrawingOffer {
public:
    static constexpr std::array<const char*, 3> GROUPS{"12", "20", "50"};

    /// The names of a group's drawings: numbers from 1, up to the first that `exists` does not know.
    static QStringList groupNames(const QString& group, const std::function<bool(const QString&)>& exists);

    explicit DrawingOffer(std::array<QStringList, 3> groups = {}) : _groups(std::move(groups)) {}

    /// With nothing ticked the first group is.
    void update(std::array<bool, 3> ticked);
    const std::array<bool, 3>& ticked() const { return _ticked; }
    const QStringList& offered() const { return _offered; }
    bool has(const QString& name) const;
    /// The next of the offered list, starting over after its last; nothing when it is empty.
    std::optional<QString> next();

private:
    std::array<QStringList, 3> _groups;
    std::array<bool, 3> _ticked{true, true, true};
    QStringList _offered;
    int _index = 0;
};

/// What the tool keeps: the ticked groups, the drawing and its current dot.
struct DotToDotState {
    std::array<bool, 3> ticked{true, true, true};
    QString drawing;
    int currentDot = 0;

    /// Missing groups count as unticked, and a current dot that is no whole number as the first.
    static DotToDotState read(const Xml& state);
    QString write() const;
};

} // namespace vistrel
