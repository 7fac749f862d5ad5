#pragma once

#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

class ContentBlock;
class EditableContentBlock;
class EditFlyout;
class TextEditFlyOut;
class ZdAssetPack;
class ZdButton;

/// The choice of a new block's kind, below the add button: text and video, image and link, illustration and sound.
class AddFlyOut final : public ZdFlyoutArea {
public:
    AddFlyOut(const Weak<EditFlyout>& editFlyout, const Ref<ZdButton>& addButton, const Ref<ZdAssetPack>& assets);

    /// Where new blocks go.
    void setContentEntrance(Callback<void(const Ref<EditableContentBlock>&)> entrance)
    {
        _entrance = std::move(entrance);
    }
    /// Opens the text editor for a text block that is there already.
    void onTextEdit(const Ref<EditableContentBlock>& block);
    const Weak<EditFlyout>& editFlyout() const { return _editFlyout; }
    /// Empty until the text button has been used.
    const Ref<TextEditFlyOut>& textEditorFlyOut() const { return _textEditor; }
    const std::vector<Ref<ZdButton>>& buttons() const { return _buttons; }

    void setVisible(bool on) override;
    void destroy() override;

private:
    void build();
    void openTextEditor();
    void textReady();
    void addKind(const QString& kind);

    Weak<EditFlyout> _editFlyout;
    Weak<ZdButton> _addButton;
    Weak<ZdAssetPack> _assets;
    Ref<Sprite> _body = make<Sprite>();
    Ref<ContentBlock> _buttonBlock;
    std::vector<Ref<ZdButton>> _buttons;
    Ref<TextEditFlyOut> _textEditor;
    Callback<void(const Ref<EditableContentBlock>&)> _entrance;
    bool _destroyed = false;
};

} // namespace vistrel
