#pragma once

#include "tools/interactiveI/editableContentBlock/ContentBlock.h"

#include <QJsonObject>

namespace vistrel {

class SelectMediaModel;
class YColumn;
class ZdAssetPack;
class ZdButton;
class XRow;

/// The base of the card's blocks. In edit form a block shows its content beside delete, edit, up and down buttons on
/// the light blue of the house; in show form only its content, on the card's colour a shade darker.
class EditableContentBlock : public ContentBlock {
public:
    enum Mode { EDIT = 0, SHOW = 1 };
    using BlockCallback = Callback<void(const Ref<EditableContentBlock>&)>;

    static constexpr double BUTTON_SIDE = 27;
    static constexpr double MARGIN = 5;
    /// The lowest a block is in edit form: its two rows of buttons within its margins.
    static constexpr double BUTTON_GAP = 2;
    static constexpr double LEAST_HEIGHT = 2 * BUTTON_SIDE + BUTTON_GAP + 2 * MARGIN;

    /// The kind's content grows to the width that the block leaves it.
    EditableContentBlock(const Weak<AddFlyOut>& addFlyOut, double width, const Ref<ZdAssetPack>& assets,
                         const Ref<Sprite>& userContent, const QString& editIcon);

    /// The `type` of the saved state.
    virtual QString type() const = 0;
    int mode() const { return _mode; }
    void setMode(int mode);
    /// The block's whole width; its content gets 10 less.
    void setLayoutWidth(double width) override;
    void render() override;

    void setOnEdit(BlockCallback callback) { _onEdit = std::move(callback); }
    void setOnUpArrow(BlockCallback callback) { _onUpArrow = std::move(callback); }
    void setOnDownArrow(BlockCallback callback) { _onDownArrow = std::move(callback); }
    void setOnDelete(BlockCallback callback) { _onDelete = std::move(callback); }
    void setOnUpdate(Callback<void()> callback) { _onUpdate = std::move(callback); }
    void setOnBump(Callback<void()> callback) { _onBump = std::move(callback); }

    const Ref<ZdButton>& deleteBtn() const { return _deleteButton; }
    const Ref<ZdButton>& editBtn() const { return _editButton; }
    const Ref<ZdButton>& upBtn() const { return _upButton; }
    const Ref<ZdButton>& downBtn() const { return _downButton; }
    const Ref<Sprite>& userContent() const { return _userContent; }

    /// Called once the block has joined the list as a new one: the kind asks for what it shows.
    virtual void openEditMode() {}
    /// A failed or cancelled media request. A block that has nothing to show yet takes itself away.
    void onError(const Ref<SelectMediaModel>& request);
    virtual QJsonObject saveState() const { return {}; }
    virtual void setSaveState(const QJsonObject& state) {}
    /// Stops what it plays.
    virtual void shush() {}

    void destroy() override;

protected:
    void onConstructed() override;
    /// Lays the kind's content out to that width.
    virtual void resizeContent(double width) = 0;
    /// Whether there is anything to show yet.
    virtual bool hasContent() const { return true; }
    /// Has the list lay itself out again after the block changed its size.
    void changed();
    /// What the edit button does beside telling the list; media kinds ask for their medium again.
    virtual void editAgain() {}
    void deleteSelf();
    double contentWidth() const { return _width; }

    Weak<ZdAssetPack> _assets;
    bool _destroyed = false;

private:
    void deletePressed();
    void editPressed();
    void upPressed();
    void downPressed();

    Ref<Sprite> _userContent;
    Ref<XRow> _buttonGroup;
    Ref<ZdButton> _deleteButton;
    Ref<ZdButton> _editButton;
    Ref<ZdButton> _upButton;
    Ref<ZdButton> _downButton;
    BlockCallback _onEdit, _onUpArrow, _onDownArrow, _onDelete;
    Callback<void()> _onUpdate, _onBump;
    int _mode = EDIT;
};

} // namespace vistrel
