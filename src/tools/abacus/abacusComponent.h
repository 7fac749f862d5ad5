#pragma once

#include "platform/library/MovieClip.h"
#include "tools/abacus/AbacusColumns.h"

#include <QJsonObject>

#include <array>

namespace vistrel {

class MouseEvent;
class TextField;

/// The abacus picture brought to life: balls on four rods, a numeral, a title and a plus and minus under each rod. The
/// balls of a carry fly into the next column, those of a borrow fly out of it; presses wait until they have landed.
class abacusComponent final : public MovieClip {
public:
    explicit abacusComponent(const Ref<MovieClip>& picture);

    /// `t1` to `t4`: the titles of thousands to units.
    void setLanguage(const QJsonObject& titles);
    QJsonObject saveState() const;
    void loadState(const QJsonObject& state);
    void destroy() override;

    const AbacusColumns& columns() const { return _columns; }
    bool animating() const { return _flying > 0; }

private:
    using Balls = std::array<Ref<MovieClip>, AbacusColumns::BALLS>;

    void press(MouseEvent& event, int column, int delta);
    void startFlights(const std::vector<AbacusColumns::Flight>& flights);
    void carry(const AbacusColumns::Flight& flight);
    void borrow(const AbacusColumns::Flight& flight);
    void carryLanded(int column);
    void borrowLanded(int column);
    void putHome(int column);
    /// The ball that stays in sight while the flying balls overlap is raised above the others.
    void raise(int column, int slot);
    void redraw();
    QPointF home(int column, int slot) const;

    Ref<MovieClip> _picture;
    Ref<MovieClip> _ballHolder;
    AbacusColumns _columns;
    std::array<Balls, AbacusColumns::COLUMNS> _balls;
    std::array<std::array<QPointF, AbacusColumns::BALLS>, AbacusColumns::COLUMNS> _homes{};
    std::array<Ref<TextField>, AbacusColumns::COLUMNS> _numerals;
    std::array<Ref<TextField>, AbacusColumns::COLUMNS> _titles;
    int _flying = 0;
};

} // namespace vistrel
