// The settings panel of picture reading: the word's picture search, the preview with its choose button, and the text
// size.

#include "core/interfaces/media/IMediaController.h"
#include "core/loaders/LoaderPool.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "tools/pictolezen/PictoImagesModel.h"
#include "tools/pictolezen/PictolezenDocClass_528.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioButtonBlock.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/lists/PictureListItems.h"
#include "widgets/ui/lists/ZdHorizontalSlide.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"
#include "widgets/ui/windows/ZdWindowPanel.h"

namespace vistrel {

namespace {

// The position within _app. The preview is placed from its y too, so moving the panel moves the
// preview along.
constexpr QPointF PANEL_AT{5, 370};
constexpr QSizeF PANEL_SIZE{840, 120};
constexpr double DIVIDER_X = 600;
constexpr QPointF STRIP_AT{51, 10};
constexpr QSizeF TILE{160, 100};
constexpr double STRIP_WIDTH = 480;
constexpr QPointF FONT_BUTTON_AT{615, 38};
constexpr QPointF SEARCH_AT{670, 24};
constexpr double SEARCH_WIDTH = 140;
constexpr double PRESETS_Y = 56;
constexpr double PRESET_SIDE = 29;
// The 29 of a button and a gap of 6.
constexpr double PRESET_STEP = 35;
constexpr double FONT_BLOCK = 55;
constexpr double FONT_GAP = 5;
constexpr double PREVIEW_SIDE = 300;
constexpr double CHOOSE_GAP = 3;
constexpr double CHOOSE_HEIGHT = 27;
constexpr double PREVIEW_RISE = 35;
constexpr Rgb LOADING_BLUE = 0x0F75BD;
constexpr double LOADING_HEIGHT = 35;

// The prefix is joined straight onto the selected word, so it has to bring its own trailing space.
// The kind becomes _imageType and goes along with each search.
struct Preset {
    const char* icon;
    const char* prefix;
    const char* kind;
};
constexpr std::array<Preset, 3> PRESETS{{{"pictolezen_lineDrawing", "pictogram ", "clipart"},
                                         {"pictolezen_pictolezen_presetIllustration", "", "clipart"},
                                         {"pictolezen_pictolezen_presetImage", "", "photo"}}};
// In the order of FONT_SIZES and of the same length: the index of a picture is the index of its
// size.
constexpr std::array FONT_PICTURES{"fontSizeOne", "fontSizeTwo", "fontSizeThree", "fontSizeFour"};

} // namespace

void PictolezenDocClass_528::buildSettings()
{
    _settings = _app->addChild(make<Sprite>());
    _settings->setName("settingsPanel");
    _settings->setPosition(PANEL_AT);
    auto& graphics = _settings->graphics();
    graphics.lineStyle(3, BaseStyles::colorBlue);
    graphics.beginFill(BaseStyles::colorWhite);
    graphics.drawRoundRect(0, 0, PANEL_SIZE.width(), PANEL_SIZE.height(), 14, 14);
    graphics.endFill();
    // Starts half its width to the left, so that the line of 3 is centred on DIVIDER_X.
    graphics.fillRect({DIVIDER_X - 1.5, 20, 3, 80}, BaseStyles::colorBlue);

    _strip = _settings->addChild(
        make<ZdWebImageList>(ZdHorizontalSlide::Options{.list = {.itemClass = listItemClass<ZdListImage>,
                                                                 .onSelect = {this, &PictolezenDocClass_528::onSelect},
                                                                 .itemWidth = int(TILE.width()),
                                                                 .itemHeight = int(TILE.height())},
                                                        .contentHeight = 200,
                                                        // Swiped sideways: a bar would not fit below the tiles.
                                                        .scrollActive = false,
                                                        .iPadFlick = true,
                                                        .maxWidth = STRIP_WIDTH}));
    _strip->setName("pictureStrip");
    _strip->setPosition(STRIP_AT);

    _fontButton = _settings->addChild(make<ZdButton>(ZdButton::Options{
        .width = 40, .height = 40, .icon = toolBridge->getIcon("mcIconFontSize"), .onClick = {this, [this] {
                                                                                                  showFontMenu();
                                                                                              }}}));
    _fontButton->setName("fontSize");
    _fontButton->setPosition(FONT_BUTTON_AT);

    _searchBox = _settings->addChild(make<ZdInputField>(QString(), QString(), SEARCH_WIDTH));
    _searchBox->setName("searchBox");
    _searchBox->setInputHeight(25);
    _searchBox->setPosition(SEARCH_AT);
    _searchBox->setOnChange({this, &PictolezenDocClass_528::inputChanged});
    if (tablet())
        _searchBox->setTabletFullScreenInput(true, Ref<IToolsIntface>(toolBridge));

    for (int index = 0; index < int(PRESETS.size()); ++index) {
        auto button = make<ZdButton>(ZdButton::Options{.width = PRESET_SIDE,
                                                       .height = PRESET_SIDE,
                                                       .icon = assetLibrary->instanceClip(PRESETS[index].icon),
                                                       .onClick = {this, [this, index] { textPreset(index + 1); }}});
        button->setName(QString("preset%1").arg(index + 1));
        button->setPosition(SEARCH_AT.x() + index * PRESET_STEP, PRESETS_Y);
        _presets[index] = _settings->addChild(button);
    }
    // The second preset has no prefix and the kind "clipart", which is also what _imageType starts
    // with, so the checked button agrees with the first search.
    _presets[1]->setChecked(true);
    // Needs _fontButton, from which the flyout takes its place, and adds the flyout as the last
    // child of the panel, above the controls.
    buildFontMenu();
}

void PictolezenDocClass_528::buildFontMenu()
{
    _fontMenu = make<Sprite>();
    std::vector<Ref<IRadioItem>> blocks;
    for (int index = 0; index < int(FONT_PICTURES.size()); ++index) {
        auto block = make<ZdRadioButtonBlock>(ZdRadioButtonBlock::Options{
            .width = FONT_BLOCK, .height = FONT_BLOCK, .picture = assetLibrary->instanceClip(FONT_PICTURES[index])});
        block->setName(FONT_PICTURES[index]);
        // Two blocks to a row: index 3 gives row 1 and column 1, so it stands at 60, 60.
        const auto [row, column] = std::div(index, 2);
        block->setPosition(column * (FONT_BLOCK + FONT_GAP), row * (FONT_BLOCK + FONT_GAP));
        blocks.push_back(_fontMenu->addChild(block));
    }
    _fontGroup = make<ZdRadioGroup>(Callback<void()>{this, &PictolezenDocClass_528::changedFontSize});
    _fontGroup->registerList(blocks);
    _fontGroup->activateListeners(true);
    _fontGroup->selectItem(0);
    _fontFlyout = _settings->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = _fontMenu,
                                                                               .direction = ZdFlyoutArea::Direction::Up,
                                                                               .titleBar = true,
                                                                               .title = lang->get("font"),
                                                                               .closeButton = true,
                                                                               .divider = true,
                                                                               .closeOnClickOutside = true}));
    _fontFlyout->setName("fontFlyout");
    _fontFlyout->getRectangleFrom(_fontButton, false);
}

// Builds the preview once and empty. onThumbImageLoad fills the same bitmap and fits button and
// flyout to it for each tile that is picked.
void PictolezenDocClass_528::buildPreview()
{
    _preview = make<Sprite>();
    _previewPicture = _preview->addChild(make<Bitmap>());
    _chooseImage =
        _preview->addChild(make<ZdButton>(ZdButton::Options{.label = lang->get("kiezen"),
                                                            .height = CHOOSE_HEIGHT,
                                                            .onClick = {this, &PictolezenDocClass_528::replaceWord}}));
    _chooseImage->setName("kiezen");
    _previewFlyout = _app->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{
        .content = _preview, .titleBar = true, .title = lang->get("image"), .closeButton = true}));
    _previewFlyout->setName("previewFlyout");
    _previewFlyout->setArrowVisible(false);
}

// Turns a press on the text into a character index for selectWordAround. In text mode and image
// mode the press leaves the selection alone. The event gives a stage point, while the text field
// wants its own coordinates.
void PictolezenDocClass_528::checkCharacterOnMousePos(MouseEvent& event)
{
    if (_activeMode != PICTOTYPEMODE && _activeMode != PICTOCHOOSEIMAGEMODE)
        return;
    const QPointF at = _textField->globalToLocal(event.stagePoint());
    selectWordAround(_textField->getCharIndexAtPoint(at.x(), at.y()));
}

void PictolezenDocClass_528::selectWordAround(int charIndex)
{
    // Comes before the checks, so a press beside a word still takes the colour off the word
    // selected before. _selectedWord keeps its value in that case.
    resetTextStyle();
    const QString text = _textField->text();
    if (charIndex < 0 || charIndex >= text.size() || pictolezen::isSeparator(text[charIndex]))
        return;
    // Walks out from the pressed character to the nearest separators; end is one past the last
    // letter. If a space is a separator, index 4 in "de kat zit" gives begin 3 and end 6, which is
    // "kat".
    int begin = charIndex;
    while (begin > 0 && !pictolezen::isSeparator(text[begin - 1]))
        --begin;
    int end = charIndex;
    while (end < text.size() && !pictolezen::isSeparator(text[end]))
        ++end;
    _selectedBegin = begin;
    _selectedEnd = end;
    _textField->setTextFormat({.color = BaseStyles::colorYellow}, begin, end);
    // The word is kept as its key in the picture store, the form under which replaceWord files the
    // picture. The search below gets the word as it stands in the text.
    _selectedWord = formatString(text.mid(begin, end - begin));
    _searchBox->setText(_selectedWord);
    _strip->getImages(text.mid(begin, end - begin), 0, _imageType);
    hideFlyouts();
}

// Forgets only the range, not _selectedWord: replaceWord calls this first and needs the word
// afterwards.
void PictolezenDocClass_528::resetTextStyle()
{
    // The text may have become shorter since the selection; a range that runs past its end is not
    // recoloured. After the reset both ends are -1, so a second call does nothing.
    if (_selectedBegin >= 0 && _selectedEnd <= _textField->length())
        _textField->setTextFormat({.color = BaseStyles::colorBlack}, _selectedBegin, _selectedEnd);
    _selectedBegin = _selectedEnd = -1;
}

// Changes what is searched, not which word gets the picture. With "kat" selected and "poes" typed,
// the chosen picture is stored for "kat". An empty box leaves the pictures of the last search in
// place.
void PictolezenDocClass_528::inputChanged()
{
    const QString searched = formatString(_searchBox->text());
    if (searched.isEmpty())
        return;
    _strip->getImages(searched, 0, _imageType);
    hideFlyouts();
}

void PictolezenDocClass_528::textPreset(int preset)
{
    // Brings the number into 1 to 3 before making it an index: 0 gives the first preset, 7 the
    // third.
    const int index = std::clamp(preset, 1, int(PRESETS.size())) - 1;
    for (int other = 0; other < int(_presets.size()); ++other)
        _presets[other]->setChecked(other == index);
    // Kept even when no word is selected, so later searches use this kind. The prefix counts only
    // for the search started here; selectWordAround and inputChanged search without it.
    _imageType = PRESETS[index].kind;
    // Searches for the selected word, not for what was typed in the search box.
    if (!_selectedWord.isEmpty())
        _strip->getImages(PRESETS[index].prefix + _selectedWord, 0, _imageType);
}

// Closes the preview of the earlier tile first, also when the index fits no tile, then loads the
// small picture. The preview opens in onThumbImageLoad once that has arrived.
void PictolezenDocClass_528::onSelect(int index, const QString&)
{
    _previewFlyout->close();
    if (index < 0 || index >= int(_strip->data().size()))
        return;
    const auto& tile = _strip->data()[index];
    // Read now, because the pointer may have moved by the time the thumbnail is there.
    const double pointerX = mouseX();
    // Two quick picks can load in any order; only the answer that carries the latest number is
    // shown.
    const int request = ++_latestPick;
    // A copy, since the callback runs later and the strip may hold other tiles by then.
    const QString url = tile.url;
    LoaderPool::getInstance()->loadBitmap(tile.tbUrl, {this, [this, pointerX, url, request](const Ref<Bitmap>& image) {
                                                           onThumbImageLoad(image, pointerX, url, request);
                                                       }});
    _imageUrl = url;
}

void PictolezenDocClass_528::onThumbImageLoad(const Ref<Bitmap>& image, double pointerX, const QString& url,
                                              int request)
{
    const auto pixels = image->bitmapData();
    // Besides late answers this stops pictures without a size, which would make the division for
    // the scale impossible.
    if (request != _latestPick || !pixels || pixels->width() <= 0 || pixels->height() <= 0 || !_previewFlyout)
        return;
    _imageUrl = url;
    // The longest side becomes 300, for small pictures as well. One of 150 by 100 gets scale 2 and
    // shows as 300 by 200; the button then stands at y 203 and the content is 230 high.
    const double scale = PREVIEW_SIDE / std::max(pixels->width(), pixels->height());
    _previewPicture->setBitmapData(pixels);
    _previewPicture->setScale(scale);
    const double width = pixels->width() * scale, height = pixels->height() * scale;
    _chooseImage->setButtonWidth(width);
    _chooseImage->setPosition(0, height + CHOOSE_GAP);
    _previewFlyout->replaceContentArea(_preview, false, false);
    _previewFlyout->setWindowWidth(width);
    _previewFlyout->setWindowHeight(height + CHOOSE_GAP + CHOOSE_HEIGHT);
    // When previewLeft gives no value, the preview stays at the x it had last.
    if (const auto left = pictolezen::previewLeft(pointerX, width))
        _previewX = *left;
    // The height is taken off, so the lower edge of the content stays at 335 however high the
    // picture is. For a content height of 230 the flyout stands at y 105.
    _previewFlyout->setPosition(_previewX, PANEL_AT.y() - (height + CHOOSE_GAP + CHOOSE_HEIGHT) - PREVIEW_RISE);
    _previewFlyout->updateDisplayState();
    // Centred over the first tile a wide picture reaches a little past the tool's left edge; with the tool against the
    // page's edge it would be cut off there, so it moves onto the page.
    if (const auto page = ZdFlyoutArea::pageOnStage(); page && stage()) {
        // Measured only now, because the box depends on the size and position set above.
        const QRectF box = _previewFlyout->back()->getBounds(stage());
        // Positive moves right, negative moves left. A box that starts 12 before the page's left
        // edge gives 12; one that runs 8 past the right edge gives -8.
        const double over = std::max(0.0, page->left() - box.left()) - std::max(0.0, box.right() - page->right());
        if (over != 0)
            _previewFlyout->setPosition(
                _app->globalToLocal(_app->localToGlobal(_previewFlyout->position()) + QPointF(over, 0)));
    }
    _previewFlyout->setArrowVisible(false);
    ZdFlyoutArea::hideAll(_previewFlyout);
    // Last among the children of _app, so that it is drawn over the panel and the text.
    _app->setChildIndex(_previewFlyout, _app->numChildren() - 1);
    _previewFlyout->open();
}

// Puts the chosen picture on the selected word. The window that opens here is closed again by
// whichever callback of loadFullImage answers.
void PictolezenDocClass_528::replaceWord()
{
    setupModalWindow(lang->get("imageLoading") + " ");
    hideFlyouts();
    resetTextStyle();
    if (_selectedWord.isEmpty()) {
        // No request follows in this case, so no callback would take the window away.
        closeModalWindow();
        return;
    }
    loadFullImage(_imageUrl, _selectedWord);
}

void PictolezenDocClass_528::loadFullImage(const QString& url, const QString& selectedWord)
{
    const auto request = make<GetImageModel>(document());
    request->imageUrl = url;
    request->width = request->height = 100;
    // The word travels with the request. If another word is selected while the picture loads, the
    // picture still goes to the word it was chosen for.
    request->onComplete = {
        this, [this, selectedWord](const Ref<GetImageModel>& data) { onFullImageLoad(data, selectedWord); }};
    request->onError = {this, &PictolezenDocClass_528::onFullImageLoadError};
    toolBridge->loadImage(request);
}

void PictolezenDocClass_528::onFullImageLoad(const Ref<GetImageModel>& data, const QString& word)
{
    // Done before the key is looked at, so the window goes away whether or not the picture can be
    // used.
    closeModalWindow();
    // Without a key the picture could not be found again when the lesson is opened.
    if (data->imageKey.isEmpty()) {
        ZdAlert::show(
            {.stage = Weak<DisplayObjectContainer>(this), .title = lang->get("imageFailed"), .timeVisible = 4s});
        return;
    }
    _images->setImage(word, data->imageKey);
    // Shows the text again, now with this word among the coloured ones.
    showTypeMode();
}

void PictolezenDocClass_528::onFullImageLoadError(const Ref<GetImageModel>&)
{
    // The bridge has told of the failure itself.
    closeModalWindow();
}

void PictolezenDocClass_528::changedFontSize()
{
    // An id outside the list, such as -1 for no selection, is brought to the nearest valid index
    // before it is looked up.
    const int choice = std::clamp(_fontGroup->selectedId(), 0, int(FONT_SIZES.size()) - 1);
    _fontSizeCurrent = FONT_SIZES.at(choice);
    // The size is already stored at this point, so a choice made before the text field exists is
    // kept.
    if (!_textField)
        return;
    applyTextFormat();
    showTypeMode();
    if (_scroll) {
        // Another size changes the height of the text, so the scroller takes that in before the
        // text goes back to its top.
        _scroll->update();
        scrollToTop();
    }
}

// Goes through the group, so the checked block and the size stay together. An index that is
// already selected is skipped, so a caller that needs the text formatted anyway has to do that
// itself. 9 would select the last size.
void PictolezenDocClass_528::selectFontSize(int index)
{
    if (_fontGroup && index != _fontGroup->selectedId())
        _fontGroup->selectItem(std::clamp(index, 0, int(FONT_SIZES.size()) - 1));
}

void PictolezenDocClass_528::showFontMenu()
{
    // The font flyout is a child of the panel, so it can only come above the other children of
    // _app when the whole panel is brought to the front.
    _app->setChildIndex(_settings, _app->numChildren() - 1);
    _fontFlyout->getRectangleFrom(_fontButton, false);
    _fontFlyout->toggleVisibility();
}

void PictolezenDocClass_528::showSettings()
{
    // Already open means nothing to do; going on would throw the reader back to the top of the
    // text.
    if (_settings->visible())
        return;
    _settings->setVisible(true);
    // The text box is drawn for the space the panel leaves, and only then is the content put in
    // place. hideSettings draws it for the case without the panel and leaves the scroll position
    // alone.
    drawTextBox(true);
    scrollToTop();
    _scroll->positionContent();
    hideFlyouts();
}

void PictolezenDocClass_528::hideSettings()
{
    if (!_settings->visible())
        return;
    _settings->setVisible(false);
    drawTextBox(false);
    hideFlyouts();
}

void PictolezenDocClass_528::hideFlyouts()
{
    // The two flyouts are made in separate build steps, so each is checked by itself.
    if (_fontFlyout)
        _fontFlyout->close();
    if (_previewFlyout)
        _previewFlyout->close();
}

void PictolezenDocClass_528::scrollToTop()
{
    _scroll->setContentY(0);
}

void PictolezenDocClass_528::setupModalWindow(const QString& modalText)
{
    // At most one loading window exists: an earlier one goes before the new one takes its place in
    // _loadingWindow.
    closeModalWindow();
    const auto stage = this->stage();
    // Off the stage no window is made and the loading simply goes on; closeModalWindow accepts
    // that there is none.
    if (!stage)
        return;
    const auto label = make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
        .text = modalText, .size = 15, .color = BaseStyles::colorWhite, .font = BaseStyles::defaultFont});
    // Room of 5 on either side of the label, matching the 5 at which it is placed below.
    const double width = label->width() + 10;
    _loadingWindow = stage->addChild(make<ZdWindowPanel>(
        ZdWindowPanel::Options{.width = width,
                               .height = LOADING_HEIGHT,
                               .hasCloseButton = false,
                               .padding = 0,
                               .actOnResize = false,
                               .backgroundColor = LOADING_BLUE,
                               .modal = ZdWindowPanel::ModalBackground{.color = BaseStyles::colorWhite, .alpha = 0.3},
                               .drawBackgroundBorder = false}));
    _loadingWindow->setName("loadingWindow");
    _loadingWindow->addMC(label, 5, (LOADING_HEIGHT - label->height()) / 2);
    // On the stage, over all else: centred over the tool however the page is zoomed.
    const QPointF top = localToGlobal({getFixedBounds().center().x(), -10});
    _loadingWindow->setPosition(top.x() - width / 2, top.y());
    _loadingWindow->openWindow(ZdWindowPanel::Place::WhereItIs, false);
}

void PictolezenDocClass_528::closeModalWindow()
{
    // Several paths end here, also when no window was opened, so an empty reference is normal.
    if (!_loadingWindow)
        return;
    _loadingWindow->removeFromParent();
    destroyAndReset(_loadingWindow);
}

} // namespace vistrel
