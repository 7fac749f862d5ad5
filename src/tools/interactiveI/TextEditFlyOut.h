#pragma once

#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QJsonObject>

namespace vistrel {

class AddFlyOut;
class EditableContentBlock;
class ZdAssetPack;
class ZdButton;
class ZdInputField;

/// Where the teacher writes a text block: a new one, or the one it was opened for.
class TextEditFlyOut final : public ZdFlyoutArea {
public:
    TextEditFlyOut(const Weak<AddFlyOut>& addFlyOut, const Ref<ZdAssetPack>& assets);

    /// Holds `text`, the plain text.
    QJsonObject saveState() const;
    void setSaveState(const QJsonObject& state);
    /// The block being edited; empty for a new one.
    void setTarget(const Weak<EditableContentBlock>& target) { _target = target; }
    const Weak<EditableContentBlock>& target() const { return _target; }
    /// Called on confirming a new text.
    void setOnReady(Callback<void()> callback) { _onReady = std::move(callback); }
    const Ref<ZdInputField>& field() const { return _field; }
    const Ref<ZdButton>& readyBtn() const { return _ready; }

    void destroy() override;

private:
    void confirmed();

    Weak<AddFlyOut> _addFlyOut;
    Ref<Sprite> _body = make<Sprite>();
    Ref<ZdInputField> _field;
    Ref<ZdButton> _ready;
    Weak<EditableContentBlock> _target;
    QJsonObject _state;
    Callback<void()> _onReady;
};

} // namespace vistrel
