#pragma once

#include "core/interfaces/controls/IRadioItem.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

class ZdLabelSizeColor;

/// A tile with a text, a picture or both. It never selects itself: that is for its group or its owner.
class ZdRadioButtonBlock : public ZdBaseButton, public virtual IRadioItem {
public:
    struct Options {
        double width = 0;
        double height = 0;
        /// A tile without one never gets one.
        std::optional<QString> text;
        /// Left of the text.
        Ref<DisplayObject> picture;
        /// What is not named is centred.
        Qt::Alignment align = Qt::AlignCenter;
        /// The share of the tile to which a side of the picture shrinks when it is too long.
        double pictureScale = 0.8;
    };

    explicit ZdRadioButtonBlock(const Options& options);

    bool selected() const override { return _selected; }
    void setSelected(bool selected) override;
    /// Centres the new text in the tile.
    void setText(const QString& text);
    void setOnClick(Callback<void()> onClick) override { _onClick = std::move(onClick); }
    void setControlledByRadioGroup(bool) override {}
    double width() const override { return _size.width(); }

    void doUp() override { _onClick(); }
    bool prevent() const override { return false; }
    void activateListeners(bool) override {}
    void destroy() override;

private:
    QSizeF _size;
    Ref<Sprite> _content = addChild(make<Sprite>());
    Ref<ZdLabelSizeColor> _label;
    Callback<void()> _onClick;
    bool _selected = false;
};

} // namespace vistrel
