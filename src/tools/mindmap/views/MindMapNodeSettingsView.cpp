/*
 * Builds the settings of the active node and carries each choice over to the tree. Two pages share
 * the same area: the main one with looks and media, and one that asks which looks the cards below
 * should take. Control callbacks ask the core for the active node at the moment they run, write to
 * its tree or call its media methods, and have the changed cards drawn again. In the other
 * direction, setValuesToActiveNode() copies the node's values into the controls. It has to run
 * before the controls speak for a newly active node, since apply() takes its values from the
 * controls and not from the node, save for an unlisted size.
 */
#include "tools/mindmap/views/MindMapNodeSettingsView.h"

#include "core/style/BaseStyles.h"
#include "core/style/Fonts.h"
#include "core/util/text/LanguageObject.h"
#include "core/util/text/LocaleNumbers.h"
#include "platform/text/TextField.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/mindmap/views/MindMapCore.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/combos/ZdComboBoxItems.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/pickers/ZdColorChooser.h"

namespace vistrel::mindmap {

namespace {

// Height of a row and the space between two rows; the constructor adds them up to place the
// controls from top to bottom.
constexpr double ROW = 27, GAP = 6;
// The values are positions in _media, so their order must match that of mediaIcons in the
// constructor. The enum is unscoped so that they compare directly with the int index of a pressed
// button.
enum MediaButton : std::uint8_t { IMAGE, ILLUSTRATION, VIDEO, LINK, SOUND };

// Centres the label in the height of a row that starts at y: a label 17 high in a row at 70 stands
// at 70 + (27 - 17) / 2 = 75.
Ref<ZdLabelSizeColor> addLabel(Sprite& into, const QString& text, double x, double y)
{
    auto label = into.addChild(make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.text = text, .size = 12, .color = BaseStyles::colorBlue, .width = 130}));
    label->setPosition(x, y + (ROW - label->height()) / 2);
    return label;
}

// Draws into the container's own graphics, so the line is no child that would have to be kept or
// destroyed.
void divider(Sprite& into, double y)
{
    into.graphics().lineStyle(1, BaseStyles::colorBlue_50);
    into.graphics().moveTo(0, y);
    into.graphics().lineTo(MindMapNodeSettingsView::WIDTH, y);
}

} // namespace

// Only a weak reference to the core is kept, so every later use has to check that it is still
// there. The language object is read here alone and is not stored. Both pages exist already, made
// by their member initialisers.
MindMapNodeSettingsView::MindMapNodeSettingsView(MindMapCore& core, const LanguageObject& language,
                                                 Callback<void()> onMainSettings)
    : _core(&core), _onMainSettings(std::move(onMainSettings))
{
    // The bridge is dereferenced at once, so it must be set before this view is made.
    IToolsIntface& icons = *ToolAppBase::toolBridge;
    // Looked up at each call rather than once, because the selection changes while the view lives
    // on. An empty result stands both for a core that is gone and for no active node, so callbacks
    // that got an id may use _core straight away.
    const auto node = [this]() -> std::optional<int> {
        const Ref<MindMapCore> core = _core;
        return core ? core->activeNode() : std::nullopt;
    };
    _textColor = _main->addChild(make<ZdColorChooser>(
        {.color = 0, .label = language.get("textColor"), .onChange = {this, [this, node] {
                                                                          // The comma joins setting and drawing into one
                                                                          // statement, so both depend on the if. A semicolon
                                                                          // in its place would draw without a node and leave
                                                                          // id out of scope.
                                                                          if (const auto id = node())
                                                                              _core->tree().setTextColor(
                                                                                  *id, _textColor->color()),
                                                                                  _core->renderNode(*id);
                                                                      }}}));
    _cardColor =
        _main->addChild(make<ZdColorChooser>({.color = BaseStyles::colorBlue,
                                              .label = language.get("cardColor"),
                                              .onChange = {this, [this, node] {
                                                               if (const auto id = node())
                                                                   _core->tree().setColor(*id, _cardColor->color()),
                                                                       _core->renderNode(*id);
                                                           }}}));
    _cardColor->setX(136);
    // An open palette or list lies over the controls below it.
    _textColor->setForceOnTop(true);
    _cardColor->setForceOnTop(true);

    // Running top of the next row. The rows start at 37, 70 and 103, the first divider lies at
    // 136, the media buttons at 142, the second divider at 175 and the last button at 181. That
    // one ends at 208, within HEIGHT; a further row of 33 would not fit.
    double y = ROW + GAP + 4;
    addLabel(*_main, language.get("letterType") + ":", 0, y);
    _fonts = _main->addChild(make<ZdComboBox>({.arrowIcon = icons.getIcon("mcIconArrowDown"),
                                               .width = 178,
                                               .onChange = {this, [this, node] {
                                                                const auto chosen = _fonts->selectedItem();
                                                                const auto id = node();
                                                                // Without a selected item there is no value to give,
                                                                // and without a node none to take it.
                                                                if (!chosen || !id)
                                                                    return;
                                                                // The list carries the fonts' shown names while the
                                                                // node stores the internal name, so the choice is
                                                                // translated before it is written.
                                                                const auto& font = Fonts::getFontModel(chosen->text());
                                                                showFontInLabel();
                                                                _core->tree().setFontName(*id, font.internalName);
                                                                _core->renderNode(*id);
                                                            }}}));
    std::vector<Ref<IZdComboBoxItem>> fonts;
    fonts.reserve(Fonts::AVAILABLEFONTS.size());
    for (const FontModel& font : Fonts::AVAILABLEFONTS) {
        auto item = make<ZdComboBoxTextItem>(font.name, 156, ROW);
        // Each entry is set in the font that it names, so the list doubles as a preview.
        item->txtLabel()->setTextFormat({.font = font.internalName});
        fonts.push_back(item);
    }
    _fonts->addItems(fonts);
    _fonts->setPosition(WIDTH - 178, y);
    _fonts->setForceOnTop(true);
    y += ROW + GAP;
    addLabel(*_main, language.get("letterSize") + ":", 0, y);
    _sizes =
        _main->addChild(make<ZdComboBox>({.arrowIcon = icons.getIcon("mcIconArrowDown"),
                                          .width = 115,
                                          .onChange = {this, [this, node] {
                                                           const auto chosen = _sizes->selectedItem();
                                                           const auto id = node();
                                                           if (!chosen || !id)
                                                               return;
                                                           // Reads back the text that QString::number() wrote
                                                           // below. Both use a point as decimal sign whatever
                                                           // the locale, so the entries must not be given
                                                           // localised numbers.
                                                           _core->tree().setFontSize(*id, chosen->text().toDouble());
                                                           _core->renderNode(*id);
                                                       }}}));
    std::vector<Ref<IZdComboBoxItem>> sizes;
    sizes.reserve(FONT_SIZES.size());
    // Entries follow the order of FONT_SIZES; setValuesToActiveNode() relies on this to turn a
    // position in the one into a position in the other.
    for (const double size : FONT_SIZES)
        sizes.push_back(make<ZdComboBoxTextItem>(QString::number(size), 113, ROW));
    _sizes->addItems(sizes);
    _sizes->setPosition(WIDTH - 178, y);
    _sizes->setForceOnTop(true);
    y += ROW + GAP;
    _applyOnChilds = _main->addChild(make<ZdButton>(
        {.label = language.get("applyOnChilds"), .width = WIDTH, .height = ROW, .onClick = {this, [this] {
                                                                                                showApplyView(true);
                                                                                            }}}));
    _applyOnChilds->setY(y);
    y += ROW + GAP;
    divider(*_main, y);
    y += GAP;
    addLabel(*_main, language.get("add"), 0, y);
    double x = 136;
    const char* mediaIcons[] = {"mcIconImages", "mcIconIllustrations", "mcIconVideos", "mcIconLink", "mcIconAudio"};
    for (int index = 0; index < 5; ++index) {
        auto button = _main->addChild(make<ZdButton>(
            {.width = ROW, .height = ROW, .icon = icons.getIcon(mediaIcons[index]), .onClick = {this, [this, index] {
                                                                                                    mediaPressed(index);
                                                                                                }}}));
        button->setPosition(x, y);
        // The wider step after the video button sets link and sound apart from the three kinds of
        // picture. The buttons stand at 136, 169, 202, 255 and 288, and the last ends at 315, just
        // inside WIDTH.
        x += ROW + (index == VIDEO ? 26 : 6);
        _media.push_back(button);
    }
    y += ROW + GAP;
    divider(*_main, y);
    y += GAP;
    auto mainSettings = _main->addChild(make<ZdButton>(
        {.label = language.get("mainSettings"), .width = WIDTH, .height = ROW, .onClick = {this, [this] {
                                                                                               _onMainSettings();
                                                                                           }}}));
    mainSettings->setY(y);

    auto title =
        _applyView->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = language.get("applyTitle"),
                                                                              .size = 12,
                                                                              .color = BaseStyles::colorBlue,
                                                                              .width = WIDTH,
                                                                              .multiline = true}));
    // Kept in the order in which the looks are given; shown in the order of the main view's rows.
    const std::pair<const char*, int> boxes[] = {
        {"letterSize", 3}, {"letterType", 2}, {"cardColor", 1}, {"textColor", 0}};
    for (const auto& [key, row] : boxes) {
        auto box = _applyView->addChild(make<ZdCheckbox>(language.get(key)));
        // The boxes start below the title, however many lines its translation takes. With a title
        // 30 high, row 3 stands at 30 + 6 + 81 = 117.
        box->setY(title->height() + GAP + ROW * row);
        _boxes.push_back(box);
    }
    // Two halves with a space of 5 between them: 158 - 2.5 = 155.5 for each, the second starting
    // at 160.5 and ending at 316.
    const double half = double(int(WIDTH) >> 1) - 2.5;
    auto applyButton = _applyView->addChild(make<ZdButton>({.label = language.get("apply"),
                                                            .width = half,
                                                            .height = ROW,
                                                            .onClick = {this, &MindMapNodeSettingsView::apply}}));
    auto cancel = _applyView->addChild(make<ZdButton>(
        {.label = language.get("cancel"), .width = half, .height = ROW, .onClick = {this, [this] {
                                                                                        showApplyView(false);
                                                                                    }}}));
    // y still holds the top of the main settings button, so these two stand at the same height on
    // their page as that one does on the other.
    applyButton->setY(y);
    cancel->setPosition(half + 5, y);
    showApplyView(false);
}

// The only place that switches pages, which keeps exactly one of them visible.
void MindMapNodeSettingsView::showApplyView(bool on)
{
    _main->setVisible(!on);
    _applyView->setVisible(on);
}

// Returns to the main page even when no node is active; the controls then keep the values they
// had.
void MindMapNodeSettingsView::setValuesToActiveNode()
{
    showApplyView(false);
    const Ref<MindMapCore> core = _core;
    const std::optional<int> active = core ? core->activeNode() : std::nullopt;
    if (!active)
        return;
    const Node& node = core->tree().at(*active);
    renewButtons();
    // The choosers now hold the node's own colours, which are what apply() hands down if the user
    // changes nothing.
    _cardColor->setColor(node.looks.color);
    _textColor->setColor(node.looks.textColor);
    // Only the lists' looks follow the node: selecting without the callback leaves the node as it is. A size that
    // the list does not offer selects nothing, and shows all the same.
    const auto size = std::ranges::find(FONT_SIZES, node.looks.fontSize);
    if (size != FONT_SIZES.end()) {
        // The offset in FONT_SIZES is also the entry's position: the third size has offset 2 and
        // selects items().at(2). The size was found by exact comparison, so a value between two
        // listed ones takes the other branch.
        _sizes->selectByID(_sizes->items().at(std::size_t(size - FONT_SIZES.begin()))->id());
    } else {
        // With the selection cleared, apply() finds no selected item and falls back to the size
        // stored in the node.
        _sizes->reset();
        _sizes->setLabelText(LocaleNumbers::format(node.looks.fontSize));
    }
    if (node.looks.fontName != QLatin1String("RidaveRA_New")) {
        // The node holds the internal name and the entries the shown one, so the name is
        // translated before the search.
        const QString shown = Fonts::getFontModel(node.looks.fontName).name;
        for (const auto& item : _fonts->items())
            if (item->text() == shown) {
                _fonts->selectByID(item->id());
                break;
            }
        showFontInLabel();
    }
    // A card without children has nothing to hand its looks down to.
    _applyOnChilds->setButtonEnabled(!node.children.empty());
}

void MindMapNodeSettingsView::showFontInLabel()
{
    if (const auto chosen = _fonts->selectedItem())
        _fonts->txtLabel()->textField()->applyFormat({.font = Fonts::getFontModel(chosen->text()).internalName});
}

// Takes the marks from the node's media and not from the last press, so they also follow changes
// made elsewhere once this runs.
void MindMapNodeSettingsView::renewButtons()
{
    const Ref<MindMapCore> core = _core;
    const std::optional<int> active = core ? core->activeNode() : std::nullopt;
    if (!active)
        return;
    const Media& media = core->tree().at(*active).media;
    _media.at(IMAGE)->setChecked(media.isImage);
    // An icon counts as an illustration here; an iconIndex of -1 means that the node has none.
    _media.at(ILLUSTRATION)->setChecked(media.isIllustration || media.iconIndex != -1);
    _media.at(VIDEO)->setChecked(!media.youtubeId.isEmpty());
    _media.at(LINK)->setChecked(!media.link.isEmpty());
    _media.at(SOUND)->setChecked(!media.soundID.isEmpty());
}

// Each button works as a switch: pressed while marked, it takes its medium off the node, otherwise
// it starts the choice of one. The index is the button's position in _media.
void MindMapNodeSettingsView::mediaPressed(int index)
{
    const Ref<MindMapCore> core = _core;
    const std::optional<int> active = core ? core->activeNode() : std::nullopt;
    if (!active)
        return;
    // Copied before the calls below, so that the whole press concerns one node even if the
    // selection moves meanwhile.
    const int id = *active;
    // The mark stands for what the node held when renewButtons() last ran, so it must be up to
    // date before a press is judged by it.
    const bool held = _media.at(std::size_t(index))->checked();
    switch (index) {
    case IMAGE:
    case ILLUSTRATION:
    case VIDEO:
        // The three kinds share one removal, as an image, an illustration or icon and a video are
        // all taken off by removePicture().
        if (held)
            core->removePicture(id);
        else
            core->choosePicture(id, index == IMAGE          ? ToolsBridgeTypes::IMAGE
                                    : index == ILLUSTRATION ? ToolsBridgeTypes::ILLUSTRATION
                                                            : ToolsBridgeTypes::VIDEO);
        break;
    case LINK:
        // An empty link is how the node stores having none, which is also what renewButtons()
        // tests; the sound below works alike.
        held ? core->setLink(id, {}) : core->chooseLink(id);
        break;
    default:
        held ? core->setSound(id, {}) : core->chooseSound(id);
        break;
    }
    // The marks are read again from the node, so a press that has left its media as they were
    // leaves no false mark.
    renewButtons();
}

// Hands the ticked looks to the whole branch. The page closes first, so it is gone even if no node
// is active any more.
void MindMapNodeSettingsView::apply()
{
    showApplyView(false);
    const Ref<MindMapCore> core = _core;
    const std::optional<int> active = core ? core->activeNode() : std::nullopt;
    if (!active)
        return;
    const int id = *active;
    // The positions in _boxes follow the constructor's list: 0 is the size, 1 the font, 2 the card
    // colour and 3 the text colour. The last argument of each setter extends the change from the
    // node to its branch.
    MindMapTree& tree = core->tree();
    // A size that the list does not offer is shown as the card's own: that is the one the cards below take.
    if (_boxes.at(0)->selected())
        tree.setFontSize(
            id, _sizes->selectedItem() ? _sizes->selectedItem()->text().toDouble() : tree.at(id).looks.fontSize, true);
    if (_boxes.at(1)->selected() && _fonts->selectedItem())
        tree.setFontName(id, Fonts::getFontModel(_fonts->selectedItem()->text()).internalName, true);
    if (_boxes.at(2)->selected())
        tree.setColor(id, _cardColor->color(), true);
    if (_boxes.at(3)->selected())
        tree.setTextColor(id, _textColor->color(), true);
    // The change may have reached many cards, so all are drawn again, where the single choices
    // above draw only their own node.
    core->renderAllNodes();
}

// The view's own references are let go before the base class is destroyed. Afterwards _media and
// _boxes are empty, so mediaButton() throws for every index.
void MindMapNodeSettingsView::destroy()
{
    destroyAndReset(_textColor, _cardColor, _fonts, _sizes, _applyOnChilds);
    for (const auto& button : _media)
        button->destroy();
    _media.clear();
    _boxes.clear();
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::mindmap
