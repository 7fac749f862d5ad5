/*
 * Shows a multiline input with a ready button below it and passes the written text on when the
 * button is pressed. With a target set, confirming writes the merged state into that block;
 * without one, or when the weak target has expired, it calls the ready callback, whose owner can
 * read saveState(). The state last given to setSaveState() is kept beside the field, so entries
 * other than the text survive an edit.
 */
#include "tools/interactiveI/TextEditFlyOut.h"

#include "core/util/text/LanguageObject.h"
#include "platform/data/Values.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/ZdAssetPack.h"
#include "tools/interactiveI/AddFlyOut.h"
#include "tools/interactiveI/EditFlyout.h"
#include "tools/interactiveI/editableContentBlock/EditableContentBlock.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"

namespace vistrel {

namespace {

constexpr double FIELD_WIDTH = 300;
constexpr double FIELD_HEIGHT = 150;
constexpr double GAP = 5;
constexpr double TEXT_SIZE = 14;

QString langText(const Ref<ZdAssetPack>& assets, const char* key)
{
    const auto lang = assets->lang();
    return lang ? lang->get(key) : QString();
}

} // namespace

TextEditFlyOut::TextEditFlyOut(const Weak<AddFlyOut>& addFlyOut, const Ref<ZdAssetPack>& assets)
    : ZdFlyoutArea(Options{.direction = Direction::Bottom,
                           .titleBar = true,
                           .title = langText(assets, "textEditTitle"),
                           .closeButton = true}),
      _addFlyOut(addFlyOut)
{
    setName("interactiveTextEditor");
    _field = _body->addChild(make<ZdInputField>(QString(), langText(assets, "textPlaceholder"), FIELD_WIDTH));
    _field->setMultiline(true, true, FIELD_HEIGHT);
    _field->setInputTextStyle(BaseStyles::uiTextFormatRegular().with({.size = TEXT_SIZE, .color = 0x000000}));
    _field->setName("blockTextInput");
    if (const Ref<IToolsIntface> bridge = assets->toolBridge(); bridge && bridge->tabletBuild()) {
        const Ref<AddFlyOut> add = addFlyOut;
        const Ref<EditFlyout> edit = add ? add->editFlyout() : Weak<EditFlyout>();
        // The edit flyout's own tablet input comes first; the bridge's interface serves when the
        // add flyout, the edit flyout or that input is missing.
        _field->setTabletFullScreenInput(true, edit && edit->tabletInput() ? edit->tabletInput()
                                                                           : bridge->getTabletFullscreenInterface());
    }
    _ready = _body->addChild(make<ZdButton>(ZdButton::Options{
        .label = langText(assets, "ready"), .width = FIELD_WIDTH, .onClick = {this, &TextEditFlyOut::confirmed}}));
    _ready->setY(_field->height() + GAP);
    _ready->setName("textReadyButton");
    replaceContentArea(_body);
}

QJsonObject TextEditFlyOut::saveState() const
{
    // The field's text replaces the stored one and the rest is passed through: {text: "a", x: 1}
    // with "b" typed gives {text: "b", x: 1}.
    QJsonObject state = _state;
    state["text"] = _field->text();
    return state;
}

void TextEditFlyOut::setSaveState(const QJsonObject& state)
{
    _state = state;
    _state.remove("type");
    _field->setText(toText(state["text"]));
}

void TextEditFlyOut::confirmed()
{
    if (const auto block = _target) {
        block->setSaveState(saveState());
        // Cleared so that the next confirm counts as a new text unless a target is set again.
        _target.reset();
    } else {
        _onReady();
    }
    close();
}

void TextEditFlyOut::destroy()
{
    _onReady = {};
    _target.reset();
    destroyAndReset(_field, _ready);
    ZdFlyoutArea::destroy();
}

} // namespace vistrel
