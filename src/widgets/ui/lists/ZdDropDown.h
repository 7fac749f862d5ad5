#pragma once

#include "core/interfaces/controls/IZdDropDown.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/lists/ZdListScroll.h"

#include <QJsonValue>

namespace vistrel {

class ZdButton;
class ZdInputField;
class ZdInputFieldSelect;

/// A select field, a text input or a button that heads a scrolling list in a flyout. Typing filters the list, or fills
/// it with a server's suggestions. It starts disarmed.
///
///     make<ZdDropDown>({.list = {.data = ZdList::dataList(sizes), .onSelect = {this, &Editor::setSize}}});
class ZdDropDown final : public Sprite, public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    enum class Type { DropDown, InputField, Button };

    struct Options {
        /// Its `onSelect` hears of a choice once the flyout has closed and the heading is filled.
        ZdList::Options list;
        Type comboType = Type::DropDown;
        /// At the right of a select field, at the left of the others.
        Ref<DisplayObject> comboImage;
        double comboWidth = 150;
        /// For a text input, its placeholder.
        QString comboText = "select";
        /// The most that shows of the list.
        double listHeight = 300;
        ZdFlyoutArea::Direction preferredDirection = ZdFlyoutArea::Direction::Up;
        bool scrollBarActive = true;
        bool ipadFlickActive = false;
        /// After typing has filtered or refilled the list.
        Callback<void(const QString& typed)> onInputFieldChanged;
        Callback<void()> onButtonClick;
        /// Whether a choice puts its text into the heading.
        bool acceptsText = true;
        /// Whether the cross of a text input empties it.
        bool deleteTextActive = true;
        bool titleBarActive = false;
        QString titleText;
        bool closeButtonActive = false;
        bool hideOtherFlyouts = false;
        double maxBeforeIpadScrollWrap = 200;
        /// Puts the picture of a select field on a coloured tab.
        bool drawInputIconBackground = false;
    };

    explicit ZdDropDown(const Options& options);

    int selectedItem() const { return _listScroll->list()->selectedItem(); }
    /// Both choose as the user would, so they report.
    void setSelectedItem(int index) { _listScroll->list()->setSelectedItem(index); }
    void setSelectedItemByText(const QString& text) { _listScroll->list()->setSelectedItemByText(text); }
    void setData(std::vector<ListItemData> data);

    /// Typed text is appended to this address, and the "Keywords" of the latest reply are listed.
    void setDynamicDataUrl(const QString& address) { _suggestionAddress = address; }
    /// What a pause in the typing does.
    void inputFieldOnChange();
    void setOnOpenCallFunction(Callback<void(ZdDropDown&)> callback) { _onOpen = std::move(callback); }
    void setOnCloseCallFunction(Callback<void(ZdDropDown&)> callback) { _onClose = std::move(callback); }

    /// An owner may move flyout and heading into containers of its own; they are still destroyed with the drop-down.
    const Ref<ZdFlyoutArea>& flyoutArea() const { return _flyout; }
    const Ref<ZdListScroll>& listScroll() const { return _listScroll; }
    const Ref<IZdDropDown>& mainElement() const { return _heading; }
    /// The heading as its type; the other two are empty.
    Ref<ZdInputFieldSelect> inputFieldSelect() const;
    Ref<ZdInputField> inputField() const;
    Ref<ZdButton> button() const;

    void activateListeners(bool state) override;
    void destroy() override;

private:
    Ref<IZdDropDown> makeHeading();
    void toggle() { _flyout->toggleVisibility(false); }
    void toggleByPointer(MouseEvent& event);
    void closeList();
    void flyoutOpened();
    void flyoutClosed();
    void fitFlyout();
    void choose(int index, const QString& text);
    void showSuggestions(const QJsonValue& reply);
    void showMatches();

    Options _options;
    Ref<ZdListScroll> _listScroll;
    Ref<ZdFlyoutArea> _flyout;
    Ref<IZdDropDown> _heading;
    Callback<void(ZdDropDown&)> _onOpen;
    Callback<void(ZdDropDown&)> _onClose;
    QString _suggestionAddress;
    int _latestRequest = 0;
};

} // namespace vistrel
