/*
 * Joins a heading, which is a select field, a button or a search field, to a flyout that holds a
 * scrolling list. A choice in the list closes the flyout, updates the heading and then reaches the
 * caller. Typing in a search field either filters the list on the spot or fetches suggestions, and
 * both ways end in showMatches(). Whenever the list's content changes, fitFlyout() has to run so
 * that the flyout matches it. The flyout's open and close callbacks arm and disarm the list.
 */
#include "widgets/ui/lists/ZdDropDown.h"

#include "core/loaders/LoaderPool.h"
#include "platform/data/Values.h"
#include "platform/display/Shape.h"
#include "platform/events/InputEvents.h"
#include "widgets/draw/DrawLine.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/inputs/ZdInputFieldSelect.h"

#include <QJsonArray>

namespace vistrel {

namespace {

// Added to the item width: items 200 wide give a window of 231 beside a bar and 202 without one.
constexpr double WIDTH_BESIDE_BAR = 31;
constexpr double WIDTH_WITHOUT_BAR = 2;

Ref<ZdButton> makeClearButton()
{
    const auto cross = make<Shape>();
    cross->graphics().lineStyle(4, BaseStyles::colorWhite);
    DrawLine::doDraw(cross->graphics(), {2, 2}, {13, 13});
    DrawLine::doDraw(cross->graphics(), {2, 13}, {13, 2});
    auto button = make<ZdButton>({.width = 22, .height = 22, .icon = cross});
    button->setY(2);
    return button;
}

} // namespace

ZdDropDown::ZdDropDown(const Options& options) : _options(options)
{
    ZdList::Options list = options.list;
    // The list reports to choose(), while _options keeps the caller's own onSelect for choose() to
    // pass on.
    list.onSelect = {this, &ZdDropDown::choose};
    // The copy above already carries the records to the list, so a second set need not be held.
    _options.list.data.clear();
    _listScroll = make<ZdListScroll>({.list = std::move(list),
                                      .contentHeight = options.listHeight,
                                      .scrollActive = options.scrollBarActive,
                                      .iPadFlick = options.ipadFlickActive,
                                      .scrollOffset = 0,
                                      .ipadFlickScrollWrap = options.maxBeforeIpadScrollWrap});
    _listScroll->setX(1);

    // The heading is made before the flyout, which takes its rectangle from the heading's view
    // below.
    _heading = makeHeading();
    addChild(_heading->view());
    _flyout = addChild(make<ZdFlyoutArea>({.content = _listScroll,
                                           .direction = options.preferredDirection,
                                           .titleBar = options.titleBarActive,
                                           .title = options.titleText,
                                           .closeButton = options.closeButtonActive,
                                           // Hints under a search field go as soon as the user is elsewhere.
                                           .closeOnClickOutside = options.comboType == Type::InputField}));
    _flyout->onOpenCallFunction({this, &ZdDropDown::flyoutOpened});
    _flyout->onCloseCallFunction({this, &ZdDropDown::flyoutClosed});
    // A list left open would come back with its heading, over whatever is shown by then.
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &ZdDropDown::closeList});
    _flyout->getRectangleFrom(_heading->view());
    fitFlyout();
}

// Each heading is made without active listeners; activateListeners() switches them on later. Only
// the select field is given toggle() as its own click handler. A button's handler is the caller's,
// and its toggling comes from the listener that activateListeners() adds.
Ref<IZdDropDown> ZdDropDown::makeHeading()
{
    if (_options.comboType == Type::DropDown) {
        return make<ZdInputFieldSelect>({.text = _options.comboText,
                                         .width = _options.comboWidth,
                                         .height = ZdButton::DEFAULT_HEIGHT,
                                         .rightImage = _options.comboImage,
                                         .onClick = {this, &ZdDropDown::toggle},
                                         .addListeners = false,
                                         .drawIconBackground = _options.drawInputIconBackground});
    }
    if (_options.comboType == Type::Button) {
        return make<ZdButton>({.label = _options.comboText,
                               .width = _options.comboWidth,
                               .leftImage = _options.comboImage,
                               .onClick = _options.onButtonClick,
                               .addListeners = false});
    }
    const auto field = make<ZdInputField>(QString(), _options.comboText, _options.comboWidth);
    field->setOnChange({this, &ZdDropDown::inputFieldOnChange});
    // Escape closes the list but leaves the typed text as it is.
    field->textField()->addEventListener(KeyboardEvent::KEY_DOWN, {this, [this](KeyboardEvent& event) {
                                                                       if (event.keyCode == Keyboard::ESCAPE)
                                                                           closeList();
                                                                   }});
    field->setIcon(makeClearButton(), ZdInputField::Side::Right, _options.deleteTextActive);
    field->setIcon(_options.comboImage, ZdInputField::Side::Left);
    field->activateListeners(false);
    return field;
}

// Null when the heading is of another kind. The code below uses these three getters to tell which
// kind it has.
Ref<ZdInputFieldSelect> ZdDropDown::inputFieldSelect() const
{
    return _heading.as<ZdInputFieldSelect>();
}

Ref<ZdInputField> ZdDropDown::inputField() const
{
    return _heading.as<ZdInputField>();
}

Ref<ZdButton> ZdDropDown::button() const
{
    return _heading.as<ZdButton>();
}

void ZdDropDown::setData(std::vector<ListItemData> data)
{
    _listScroll->setData(std::move(data));
    fitFlyout();
}

void ZdDropDown::fitFlyout()
{
    // A throw-scroll list gets the wider window even while no bar shows.
    const bool hasBar = _listScroll->scrollBarVisible() || _listScroll->iPadFlick();
    // A short list shrinks the window: with a list height of 150, content of 90 gives 90 and
    // content of 400 gives 150.
    _flyout->setWindowHeight(std::min(_options.listHeight, _listScroll->list()->height()));
    _flyout->setWindowWidth(_options.list.itemWidth + (hasBar ? WIDTH_BESIDE_BAR : WIDTH_WITHOUT_BAR));
    _flyout->updateDisplayState();
}

void ZdDropDown::choose(int index, const QString& text)
{
    _flyout->close();
    // Without acceptsText the heading keeps its caption, though its icon index still follows the
    // choice.
    if (_options.acceptsText)
        _heading->setText(text);
    _heading->setIconIndex(index);
    // The caller comes last, so it finds the flyout told to close and the heading already updated.
    _options.list.onSelect(index, text);
}

void ZdDropDown::inputFieldOnChange()
{
    const QString typed = inputField() ? inputField()->text() : QString();
    // Empty text stops here: the list keeps its content and the caller is not told.
    if (typed.isEmpty())
        return;
    // Without an address the list's own records are filtered, and no request is sent.
    if (_suggestionAddress.isEmpty()) {
        _listScroll->filterTo(typed);
        fitFlyout();
        showMatches();
        return;
    }
    // Replies may arrive out of order, so each remembers its number. If "a" is request 1 and "ab"
    // is request 2, a late reply to 1 no longer equals _latestRequest and is dropped.
    const auto onReply = [this, request = ++_latestRequest](const QJsonValue& reply) {
        if (request == _latestRequest)
            showSuggestions(reply);
    };
    // Encoding keeps characters such as & or a space from breaking up the address.
    LoaderPool::getInstance()->loadData(_suggestionAddress + encodeURIComponent(typed), LoaderPool::JSON,
                                        {this, onReply});
}

void ZdDropDown::showSuggestions(const QJsonValue& reply)
{
    // The service suggests a handful; a reply of thousands lists its first hundred.
    constexpr std::size_t MAX_SUGGESTIONS = 100;
    std::vector<ListItemData> records;
    // A reply without a "Keywords" array yields no records, which empties the list.
    for (const QJsonValue keyword : reply["Keywords"].toArray()) {
        if (records.size() == MAX_SUGGESTIONS)
            break;
        // A keyword may be a plain value or an object that carries it under "text".
        records.push_back({.text = toText(keyword.isObject() ? keyword["text"] : keyword)});
    }
    setData(std::move(records));
    showMatches();
}

void ZdDropDown::showMatches()
{
    // This relies on the heading being a search field, as it is on both paths that lead here. The
    // caller is told before visibility is decided, so records it sets in the callback still count.
    _options.onInputFieldChanged(inputField()->text());
    _flyout->setVisible(_listScroll->list()->optionsVisible());
}

void ZdDropDown::toggleByPointer(MouseEvent& event)
{
    // Keeps the event from listeners further up the display tree.
    event.stopPropagation();
    // A search field without suggestions yet has nothing to unfold.
    if (!inputField() || _flyout->visible() || _listScroll->list()->optionsVisible())
        toggle();
}

void ZdDropDown::closeList()
{
    // A flyout that is already hidden is not closed again.
    if (_flyout && _flyout->visible())
        _flyout->close();
}

void ZdDropDown::flyoutOpened()
{
    // Its own flyout is passed along so that hideAll() can tell it from the others.
    if (_options.hideOtherFlyouts)
        ZdFlyoutArea::hideAll(_flyout);
    _listScroll->activateListeners(true);
    _onOpen(*this);
}

void ZdDropDown::flyoutClosed()
{
    _listScroll->activateListeners(false);
    _onClose(*this);
}

void ZdDropDown::activateListeners(bool state)
{
    _listScroll->activateListeners(state);
    _heading->activateListeners(state);
    // A select field already toggles through its onClick, and a listener here would toggle it a
    // second time. A button answers the full click, a search field the press.
    if (!inputFieldSelect()) {
        _heading->view()->setEventListener(state, button() ? MouseEvent::CLICK : MouseEvent::MOUSE_DOWN,
                                           {this, &ZdDropDown::toggleByPointer});
    }
}

void ZdDropDown::destroy()
{
    // Runs first because it still needs the heading and the list.
    activateListeners(false);
    // Makes any request still under way outdated: with 3 pending the counter becomes 4, and reply
    // 3 is ignored.
    ++_latestRequest;
    _options = {};
    // The callbacks are emptied before the parts are destroyed, so a flyout that closes on the way
    // down no longer reaches the owner.
    _onOpen = _onClose = {};
    _listScroll->destroy();
    _flyout->destroy();
    _heading->destroy();
    removeChildren();
}

} // namespace vistrel
