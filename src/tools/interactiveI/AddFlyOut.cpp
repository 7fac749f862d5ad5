/*
 * Offers six kinds of content block as buttons and passes each new block to the entrance callback,
 * by default the edit flyout's addContent. The buttons are built when the flyout first reaches the
 * stage. Text takes a longer way than the other kinds: openTextEditor shows an editor over the
 * edit flyout, and textReady makes the block once there is something in it. The edit flyout, add
 * button and asset pack are held weakly, so each method checks them before use.
 */
#include "tools/interactiveI/AddFlyOut.h"

#include "core/config/Config.h"
#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/ZdAssetPack.h"
#include "tools/interactiveI/EditFlyout.h"
#include "tools/interactiveI/TextEditFlyOut.h"
#include "tools/interactiveI/editableContentBlock/ContentBlockKinds.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"

namespace vistrel {

namespace {

// Serves both as the layout width of the buttons and as the width given to new blocks.
constexpr double ROW_WIDTH = 320;
constexpr double BUTTON_WIDTH = 100;
constexpr double ICON_COLUMN = 30;

// The key does triple duty: it looks up the label, names the button and tells addKind what to
// create.
struct Kind {
    const char* key;
    const char* icon;
};

/// In three rows of two.
constexpr std::array<Kind, 6> KINDS{{{"text", Icons::ICONTOOLTEXT},
                                     {ToolsBridgeTypes::VIDEO, Icons::ICONVIDEOS},
                                     {ToolsBridgeTypes::IMAGE, Icons::ICONIMAGES},
                                     {"link", Icons::ICONLINK},
                                     {ToolsBridgeTypes::ILLUSTRATION, Icons::ICONILLUSTRATIONS},
                                     {"sound", Icons::ICONSOUNDON}}};

} // namespace

AddFlyOut::AddFlyOut(const Weak<EditFlyout>& editFlyout, const Ref<ZdButton>& addButton, const Ref<ZdAssetPack>& assets)
    : ZdFlyoutArea(Options{.direction = Direction::Bottom}),
      _editFlyout(editFlyout),
      _addButton(addButton),
      _assets(assets)
{
    setName("interactiveAddFlyout");
    if (editFlyout)
        _entrance = {&*editFlyout, &EditFlyout::addContent};
    addEventListener(Event::ADDED_TO_STAGE, {this, &AddFlyOut::build});
}

void AddFlyOut::build()
{
    removeEventListener(Event::ADDED_TO_STAGE, {this, &AddFlyOut::build});
    const auto assets = _assets;
    // An existing block of buttons is kept, so a second build cannot double them.
    if (!assets || _buttonBlock)
        return;
    const auto lang = assets->lang();
    const auto icons = assets->icons();
    _buttonBlock = _body->addChild(make<ContentBlock>());
    for (std::size_t index = 0; index < KINDS.size(); ++index) {
        const Kind& kind = KINDS.at(index);
        // A new row starts before indexes 2 and 4, which gives three rows of two.
        if (index > 0 && index % 2 == 0)
            _buttonBlock->addRow();
        const QString name = QString::fromLatin1(kind.key);
        auto button = make<ZdButton>(ZdButton::Options{
            .label = lang ? lang->get(name) : name,
            .width = BUTTON_WIDTH,
            .align = TextAlign::Left,
            .onClick = name == QLatin1String("text") ? Callback<void()>{this, &AddFlyOut::openTextEditor}
                                                     : Callback<void()>{this, [this, name] { addKind(name); }}});
        // Without icons the buttons still work, with their labels alone.
        if (icons)
            button->addIcon(icons->getIcon(kind.icon), {.autoPositioning = false, .minIconWidth = ICON_COLUMN});
        button->setName("add_" + name);
        _buttons.push_back(button);
        _buttonBlock->addItem(button, Callback<void(double)>{
                                          &*button, [button = &*button](double width) { button->resizeWidth(width); }});
    }
    _buttonBlock->setLayoutWidth(ROW_WIDTH);
    replaceContentArea(_body);
}

// Showing moves the flyout onto the main stage as its topmost child, outside the edit flyout's own
// tree; hiding takes it off again. Once destroyed, it ignores both.
void AddFlyOut::setVisible(bool on)
{
    if (_destroyed)
        return;
    if (on) {
        const auto assets = _assets;
        const auto bridge = assets ? assets->toolBridge() : Weak<IToolsIntface>();
        if (const auto onStage = bridge ? bridge->getMainStage() : Ref<Stage>())
            onStage->addChild(Ref<AddFlyOut>(this));
        ZdFlyoutArea::setVisible(true);
        return;
    }
    ZdFlyoutArea::setVisible(false);
    removeFromParent();
}

void AddFlyOut::openTextEditor()
{
    const auto edit = _editFlyout;
    const auto assets = _assets;
    const auto addButton = _addButton;
    if (!edit || !assets || !addButton)
        return;
    // One editor is made at first use and then reused, which is why its target and text are
    // cleared below before it opens.
    if (!_textEditor) {
        _textEditor = make<TextEditFlyOut>(this, assets);
        _textEditor->setOnReady({this, &AddFlyOut::textReady});
    }
    _textEditor->setTarget({});
    _textEditor->setSaveState({{"text", QString()}});
    edit->addChild(_textEditor);
    // The editor is a child of the edit flyout, so the button's bounds are taken in that flyout's
    // coordinates.
    _textEditor->setAttachToRectangle(addButton->getBounds(edit));
    _textEditor->open();
    close();
}

void AddFlyOut::textReady()
{
    const auto assets = _assets;
    // An empty text makes no block.
    if (!assets || !_textEditor || !_entrance || toText(_textEditor->saveState()["text"]).trimmed().isEmpty())
        return;
    auto block = make<TextContentBlock>(this, ROW_WIDTH, assets);
    block->setOnEdit({this, &AddFlyOut::onTextEdit});
    // The state is copied into the block before the entrance gets it, so the list receives a block
    // that already holds its text.
    block->setSaveState(_textEditor->saveState());
    _entrance(block);
}

void AddFlyOut::onTextEdit(const Ref<EditableContentBlock>& block)
{
    // Opening clears the editor's target and text, so the block's own must be set after it. The
    // reverse order would show an empty editor.
    openTextEditor();
    if (!_textEditor)
        return;
    _textEditor->setTarget(block);
    _textEditor->setSaveState(block->saveState());
}

void AddFlyOut::addKind(const QString& kind)
{
    const auto assets = _assets;
    if (assets && _entrance) {
        // A kind for which no block comes back adds nothing, but the flyout still closes.
        if (const auto block = ContentBlockKinds::create(kind, this, ROW_WIDTH, assets))
            _entrance(block);
    }
    close();
}

void AddFlyOut::destroy()
{
    if (_destroyed)
        return;
    // The base class is called directly to hide the flyout, and the flag set next makes later
    // calls of setVisible do nothing.
    ZdFlyoutArea::setVisible(false);
    _destroyed = true;
    destroyAndReset(_buttonBlock, _textEditor);
    // The list is emptied before its buttons are destroyed, so nothing can reach a half-destroyed
    // button through buttons().
    for (const auto& button : std::exchange(_buttons, {}))
        button->destroy();
    _entrance = {};
    removeFromParent();
    ZdFlyoutArea::destroy();
}

} // namespace vistrel
