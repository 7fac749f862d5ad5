#pragma once

#include "core/interfaces/controls/IZdComboBoxItem.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class ZdButton;
class ZdInputField;

/// The compact single-choice picker: a field with an arrow, out of whose edge a list of items slides. It owns its
/// items.
class ZdComboBox : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    enum class Direction { Down, Up };
    struct Options {
        Ref<DisplayObject> arrowIcon;
        double width = 140;
        /// What height() reports. The list is never cut to it.
        double maxHeight = 27;
        /// Shown while nothing is chosen.
        QString labelText;
        Direction direction = Direction::Down;
        bool closeOnSelect = true;
        /// False leaves the label to the owner.
        bool updateOnSelect = true;
        Callback<void()> onChange;
    };

    explicit ZdComboBox(const Options& options);

    /// An item gets its place as its id, which the owner may change afterwards.
    void addItem(const Ref<IZdComboBoxItem>& item) { addItems({item}); }
    void addItems(const std::vector<Ref<IZdComboBoxItem>>& items);
    const std::vector<Ref<IZdComboBoxItem>>& items() const { return _items; }
    void clear();

    Ref<IZdComboBoxItem> selectedItem() const { return _selected; }
    /// By place, and reports.
    void select(int index);
    void selectByID(int id, bool triggerCallback = false);
    /// Back to no choice and the first label.
    void reset();
    void setOnChangeCallback(Callback<void()> onChange) { _options.onChange = std::move(onChange); }

    virtual void setLabelText(const QString& text);
    Ref<ZdInputField> txtLabel() const { return _label; }
    /// Until the next choice.
    void showError(bool state);

    void open();
    void close() { slide(false); }
    bool isOpen() const { return _isOpen; }
    /// Whether opening raises the box above its siblings.
    void setForceOnTop(bool on) { _forceOnTop = on; }

    double height() const override { return _options.maxHeight; }
    void activateListeners(bool state) override;
    void destroy() override;

protected:
    virtual void selectItem(const Ref<IZdComboBoxItem>& item, bool triggerCallback);
    void deselect();
    void toggle() { _isOpen ? close() : open(); }
    void reportChange() const { _options.onChange(); }

private:
    void drawBack();
    double listPosition() const;
    void slide(bool open);
    void slid();
    /// Where the list may lie, on the stage.
    QRectF roomOnStage() const;
    Direction sideWithRoom(const QRectF& room) const;
    /// How far the list must move off its edge of the box to lie in the room, in the box's coordinates.
    QPointF shiftIntoRoom(const QRectF& room) const;
    void watchStage(Event& event);
    void releasedOnStage(MouseEvent& event);
    void releasedInList(MouseEvent& event);

    Options _options;
    /// The side the list slides out of, chosen as it opens.
    Direction _side;
    /// How far the list lies off that edge of the box, so that it stays in view.
    QPointF _shift;
    Ref<ZdInputField> _label;
    Ref<ZdButton> _arrow;
    /// Clips the list, which slides inside it.
    Ref<Sprite> _window = make<Sprite>();
    Ref<Sprite> _list = _window->addChild(make<Sprite>());
    double _listHeight = 0;
    std::vector<Ref<IZdComboBoxItem>> _items;
    Ref<IZdComboBoxItem> _selected;
    Ref<DisplayObject> _selectedContainer;
    bool _isOpen = false;
    bool _forceOnTop = false;
    bool _armed = false;
};

} // namespace vistrel
