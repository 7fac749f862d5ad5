#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/Color.h"

namespace vistrel {

class AssetLibraryLoader;
class TextField;

/// The framed field of a race under its title, which holds the settings page.
class RacePlayFieldView final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double FIELD_Y = 48;
    /// The title stands centred on this width, also over wider fields.
    static constexpr double TITLE_CENTRE_WIDTH = 850;

    struct Options {
        QString title;
        Ref<DisplayObject> titleSprite;
        Rgb backgroundColor = 0x598CC3;
        Rgb borderColor = 0x2266AF;
        double width = 850;
        double height = 450;
        /// A picture of the library stretched over the field.
        QString backgroundImage;
        Ref<AssetLibraryLoader> assetLibrary;
    };
    explicit RacePlayFieldView(Options options);

    void createPlayField();
    void createTextField();
    void createTitleSprite();
    Ref<TextField> label() const { return _textFieldLabel; }
    Ref<Sprite> field() const { return _field; }
    void destroy() override;

private:
    Options _options;
    Ref<Sprite> _field;
    Ref<TextField> _textFieldLabel;
};

} // namespace vistrel
