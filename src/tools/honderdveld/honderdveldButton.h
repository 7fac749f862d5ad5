#pragma once

#include "platform/display/Sprite.h"
#include "platform/graphics/Color.h"

#include <QJsonObject>

namespace vistrel {

class MouseEvent;
class MovieClip;
class TextField;

/// One tile of the hundred field: covered in the colour of its row, or turned to show its number on grey. A release of
/// the pointer on it turns it, whatever was pressed, and a little cloud puffs over it as it turns.
class honderdveldButton final : public Sprite {
public:
    static constexpr double SIZE = 40;
    static constexpr Rgb EVEN_ROW = 0x5786C5, ODD_ROW = 0xFEB626, TURNED = 0xCCCCCC;

    honderdveldButton(int index, const Ref<MovieClip>& animation);

    void changeSide(bool back);
    void doUp();
    bool turned() const { return _turned; }
    Rgb color() const;
    QJsonObject saveState() const;
    void loadState(const QJsonObject& state);
    void destroy() override;

    Ref<MovieClip> animation() const { return _animation; }

private:
    void released(MouseEvent& event);
    void redraw(bool animate);
    /// Three digits are set a little smaller, to stay inside the tile.
    void fitNumber();

    int _id;
    bool _turned = false;
    bool _isEven;
    Ref<Sprite> _background;
    Ref<TextField> _number;
    Ref<MovieClip> _animation;
};

} // namespace vistrel
