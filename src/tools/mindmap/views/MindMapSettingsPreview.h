#pragma once

#include "core/interfaces/controls/IRadioItem.h"
#include "platform/display/Sprite.h"

namespace vistrel::mindmap {

/// A tile of the start view's choices: a white box, rimmed in yellow while chosen, with a picture fitted inside.
class MindMapSettingsPreview final : public Sprite, public virtual IRadioItem {
public:
    MindMapSettingsPreview(double width, double height, const Ref<DisplayObject>& picture);

    bool selected() const override { return _selected; }
    void setSelected(bool selected) override;
    void setOnClick(Callback<void()> onClick) override { _onClick = std::move(onClick); }
    void setControlledByRadioGroup(bool) override {}
    void activateListeners(bool) override {}
    double width() const override { return _width; }
    double height() const override { return _height; }
    Ref<DisplayObject> picture() const { return _picture; }
    void destroy() override;

private:
    void draw();

    double _width, _height;
    Ref<DisplayObject> _picture;
    Callback<void()> _onClick;
    bool _selected = false;
};

} // namespace vistrel::mindmap
