#pragma once

#include "tools/interactiveI/editableContentBlock/EditableContentBlock.h"

#include <QJsonArray>

namespace vistrel {

class EditFlyout;
class ZdThrowScroll;

/// The card's list of blocks: it orders, deletes, saves and restores them, and scrolls once they no longer fit. The
/// edit flyout owns it and lends it to the card.
class ContentManager final : public Sprite, public virtual IDestroyableComponent {
public:
    /// The room that the scroll bar takes off an overflowing list.
    static constexpr double SCROLL_ROOM = 35;
    static constexpr double BAR_ROOM = 27;

    ContentManager(const Weak<EditFlyout>& editFlyout, double width, double height, const Ref<ZdAssetPack>& assets);

    void addContentBlock(const Ref<EditableContentBlock>& block);
    void render();
    int mode() const { return _mode; }
    void setMode(int mode);
    /// The area given to the list, not its drawn size.
    double listWidth() const { return _width; }
    double listHeight() const { return _height; }
    void setListWidth(double width);
    void setListHeight(double height);
    void setOnAdded(Callback<void()> callback) { _onAdded = std::move(callback); }
    void setOnTextEdit(EditableContentBlock::BlockCallback callback) { _onTextEdit = std::move(callback); }
    void shush();

    QJsonArray saveState() const;
    /// Appends the blocks of the known kinds, in order.
    void setSaveState(const QJsonArray& state);

    const std::vector<Ref<EditableContentBlock>>& blocks() const { return _blocks; }
    /// Empty while the blocks fit.
    const Ref<ZdThrowScroll>& scrollArea() const { return _scroll; }

    void destroy() override;

private:
    void deleteBlock(const Ref<EditableContentBlock>& block);
    void moveUp(const Ref<EditableContentBlock>& block);
    void moveDown(const Ref<EditableContentBlock>& block);
    void move(const Ref<EditableContentBlock>& block, int step);
    void updateArrows();
    void scrollTo(const Ref<EditableContentBlock>& block);
    void bumped() { _onAdded(); }
    /// Lays the blocks out at that width; false once they pass the list's height.
    bool placeBlocks(double width, bool stopAtOverflow);

    Weak<EditFlyout> _editFlyout;
    Weak<ZdAssetPack> _assets;
    std::vector<Ref<EditableContentBlock>> _blocks;
    Ref<Sprite> _content = addChild(make<Sprite>());
    Ref<Sprite> _scrollContent = make<Sprite>();
    Ref<ZdThrowScroll> _scroll;
    Callback<void()> _onAdded;
    EditableContentBlock::BlockCallback _onTextEdit;
    double _width;
    double _height;
    int _mode = EditableContentBlock::EDIT;
    bool _overflowing = false;
    bool _restoring = false;
    bool _destroyed = false;
};

} // namespace vistrel
