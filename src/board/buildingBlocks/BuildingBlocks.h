#pragma once

#include "board/buildingBlocks/BuildingBlockBase.h"

namespace vistrel {

class SoundChannel;
class ZdButton;

/// The icon under an object that has a link.
class BuildingBlockLink final : public BuildingBlockBase {
public:
    explicit BuildingBlockLink(const Setup& setup);

private:
    void placeButtons(const QRectF& box, double scale) override;

    Ref<ZdButton> _icon;
};

/// A block whose picture fades in and out at a click. Which of the two it shows is not saved.
class TogglingBlock : public BuildingBlockBase {
public:
    /// In the text mode it hides the picture at once.
    void processClick() override;

protected:
    TogglingBlock(const Setup& setup, bool shown);

    virtual void toggled(bool shown) {}

    const Ref<Sprite> picture = addChildAt(make<Sprite>(), 0);

private:
    bool _shown;
};

/// A blue cover, with or without a question mark.
class BuildingBlockHideWithQuestionMark final : public TogglingBlock {
public:
    BuildingBlockHideWithQuestionMark(const Setup& setup, const Ref<DisplayObject>& mark);

private:
    void drawTo(const QRectF& box) override;

    Ref<DisplayObject> _mark;
};

/// A mark in the object's lower right corner.
class BuildingBlockHideShowIcon final : public TogglingBlock {
public:
    BuildingBlockHideShowIcon(const Setup& setup, const Ref<DisplayObject>& mark);

private:
    void drawTo(const QRectF& box) override;
};

/// A glowing border, which may sound as it appears.
class BuildingBlockGlowingBorder final : public TogglingBlock {
public:
    /// The sound is a symbol of a loaded library.
    BuildingBlockGlowingBorder(const Setup& setup, Rgb color, QString soundName = {});

    void destroy() override;

private:
    void drawTo(const QRectF& box) override;
    void toggled(bool shown) override;

    Rgb _color;
    QString _soundName;
    Ref<SoundChannel> _channel;
};

} // namespace vistrel
