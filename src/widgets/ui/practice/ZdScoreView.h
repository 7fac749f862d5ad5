#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class ZdLabelSizeColor;

/// A score card: the score in white on a coloured block, optionally under a name, and yellow while it is the player's
/// turn. `make<ZdScoreView>(120, 100, lang->get("player") + " 1")`.
class ZdScoreView : public Sprite {
public:
    /// A card made without a name has no name to change later.
    ZdScoreView(double width, double height, const QString& name = {});

    double score() const { return _score; }
    void setScore(double score);
    QString playerName() const { return _name; }
    void setPlayerName(const QString& name);
    bool active() const { return _active; }
    void setActive(bool active);

    void destroy() override;

private:
    void drawBackground();
    void placeScore();

    double _width;
    double _height;
    QString _name;
    double _score = 0;
    bool _active = false;
    Ref<ZdLabelSizeColor> _nameLabel;
    Ref<ZdLabelSizeColor> _scoreLabel;
};

} // namespace vistrel
