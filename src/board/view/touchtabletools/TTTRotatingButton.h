#pragma once

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/interfaces/input/IMouseInputControlable.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// A disc with an icon, stars and a caption along its edge. They turn now and then, so that every side of the table
/// gets to read them. The origin is the disc's centre.
class TTTRotatingButton final : public Sprite, public IMouseInputControlable {
public:
    /// The room for the caption, all round the disc.
    static constexpr double CAPTION_ROOM = 28;

    struct Options {
        double radius = 20;
        Rgb color = 0xFF0000;
        /// 0 for no inner disc.
        double innerRadius = 0;
        Rgb innerColor = 0xAA0000;
        /// Fitted into a square of that side.
        Ref<DisplayObject> icon;
        double iconSize = 40;
        QString text;
        /// Of icon and caption: at 0 they are upright, with the caption at the bottom.
        double rotation = 0;
        /// 0 shows no stars.
        int rating = 0;
        Ref<IIconsIntFace> icons;
        Callback<void()> onClick;
    };

    explicit TTTRotatingButton(const Options& options);

    void startRotating();
    /// Leaves the content at its present angle.
    void stopRotating();

    void doOver() override {}
    void doOut() override {}
    void doDown() override {}
    void doUp() override { _onClick(); }
    void destroy() override;

private:
    void addStars(const Options& options);

    Ref<Sprite> _holder = addChild(make<Sprite>());
    Callback<void()> _onClick;
};

} // namespace vistrel
