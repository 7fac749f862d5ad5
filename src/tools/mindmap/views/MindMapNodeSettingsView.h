#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class LanguageObject;
class ZdButton;
class ZdCheckbox;
class ZdColorChooser;
class ZdComboBox;
class ZdLabelSizeColor;

namespace mindmap {

class MindMapCore;

/// The settings of the selected card: its colours, font and size, the same for its whole branch, its picture, video,
/// link and sound, and the way back to the start view. Opening shows the card's values and changes nothing; only a
/// choice does.
class MindMapNodeSettingsView final : public Sprite {
public:
    static constexpr double WIDTH = 316, HEIGHT = 225;

    MindMapNodeSettingsView(MindMapCore& core, const LanguageObject& language, Callback<void()> onMainSettings);

    void setValuesToActiveNode();
    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }
    Ref<ZdButton> applyOnChildsButton() const { return _applyOnChilds; }
    Ref<ZdComboBox> fontList() const { return _fonts; }
    Ref<ZdComboBox> sizeList() const { return _sizes; }
    const std::vector<Ref<ZdCheckbox>>& applyBoxes() const { return _boxes; }
    Ref<ZdButton> mediaButton(int index) const { return _media.at(std::size_t(index)); }
    void destroy() override;

private:
    void renewButtons();
    /// The font list's label shows the chosen font in its own face.
    void showFontInLabel();
    void showApplyView(bool on);
    void apply();
    void mediaPressed(int index);

    Weak<MindMapCore> _core;
    Callback<void()> _onMainSettings;
    Ref<Sprite> _main = addChild(make<Sprite>());
    Ref<Sprite> _applyView = addChild(make<Sprite>());
    Ref<ZdColorChooser> _textColor, _cardColor;
    Ref<ZdComboBox> _fonts, _sizes;
    Ref<ZdButton> _applyOnChilds;
    std::vector<Ref<ZdButton>> _media;
    std::vector<Ref<ZdCheckbox>> _boxes;
};

} // namespace mindmap
} // namespace vistrel
