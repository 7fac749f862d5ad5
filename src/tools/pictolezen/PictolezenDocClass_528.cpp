/*
 * Runs a reading tool in which the words of a typed text get pictures. The text lives in one input
 * field and the pictures in PictoImagesModel, and changeMode() decides how the two are shown:
 * typing, choosing pictures, separate words, or words replaced by their pictures. The two reading
 * modes hide the field behind a view with one field per word, which removeWordView() takes away
 * again. Pictures may arrive late, so _wordViewCount marks the view they were asked for. appInit()
 * has to run before anything else here, as it builds the parts the other methods use.
 */
#include "tools/pictolezen/PictolezenDocClass_528.h"

#include "core/interfaces/media/IMediaController.h"
#include "core/models/TextEditorOptions.h"
#include "core/util/display/DestroyUtil.h"
#include "core/util/text/WordSplitter.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "toolFramework/ui/enlarge/ZdEnlargeItemImageVideo.h"
#include "tools/pictolezen/PictoImagesModel.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/enlarge/ZdEnlargeContent.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/lists/ZdHorizontalSlide.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

using pictolezen::PictoImage;

namespace {

constexpr QPointF TEXT_BOX_AT{5, 10};
constexpr double TEXT_BOX_WIDTH = 840;
constexpr double BOX_BORDER = 3;
constexpr double BOX_CORNER = 14;
constexpr double BOX_HEIGHT_WITH_SETTINGS = 350;
constexpr double BOX_HEIGHT_ALONE = 485;
constexpr double SCROLL_INSET = 15;
// With the inset of 15 above and below, 320 fills the box of 350 exactly. The two pairs of heights
// belong together and are switched by drawTextBox().
constexpr double SCROLL_HEIGHT_WITH_SETTINGS = 320;
constexpr double SCROLL_HEIGHT_ALONE = 430;
constexpr double TEXT_WIDTH = 790;
// Lower than both scroll heights, so the empty page alone gives nothing to scroll.
constexpr double TEXT_MIN_HEIGHT = 295;
constexpr double LEADING = 20;
constexpr Rgb PICTURE_WORD_COLOR = 0xFEB626;
constexpr double MENU_BUTTON_HEIGHT = 27;
// The total taken off the word's width and height, so 5 on each side of a centred picture.
constexpr double PICTURE_MARGIN = 10;
constexpr double PICTURE_DROP = 3;

/// A plain white box with the house border.
void drawBox(Sprite& box, double width, double height)
{
    // Clearing first lets the same sprite be drawn again at another height.
    box.graphics().clear();
    box.graphics().lineStyle(BOX_BORDER, BaseStyles::colorBlue);
    box.graphics().beginFill(BaseStyles::colorWhite);
    box.graphics().drawRoundRect(0, 0, width, height, BOX_CORNER, BOX_CORNER);
    box.graphics().endFill();
}

Ref<ZdButton> menuButton(const QString& label, double width, Callback<void()> onClick, const char* name)
{
    auto button = make<ZdButton>(
        ZdButton::Options{.label = label, .width = width, .height = MENU_BUTTON_HEIGHT, .onClick = std::move(onClick)});
    button->setName(name);
    return button;
}

} // namespace

void registerPictolezen()
{
    TabletToolLoader::add<PictolezenDocClass_528>(528);
}

PictolezenDocClass_528::PictolezenDocClass_528()
{
    _languageType = QStringLiteral("xml");
    _checkForInfo = true;
}

// Words are stored in the form of wordKey(), so text from the screen goes through here before it
// is looked up.
QString PictolezenDocClass_528::formatString(const QString& text)
{
    return pictolezen::wordKey(text);
}

// Without a bridge the tool behaves as on the desktop.
bool PictolezenDocClass_528::tablet() const
{
    return toolBridge && toolBridge->tabletBuild();
}

// The answer can be empty: the button for choosing pictures is made on a tablet only, and an
// unknown mode has none.
Ref<ZdButton> PictolezenDocClass_528::modeButton(int mode) const
{
    switch (mode) {
    case PICTOTYPEMODE:
        return _typeButton;
    case PICTOTEXTMODE:
        return _textButton;
    case PICTOIMAGEMODE:
        return _imageButton;
    case PICTOCHOOSEIMAGEMODE:
        return _chooseButton;
    default:
        return {};
    }
}

// The text field serves as the sign that everything is built, so a second call does nothing. The
// menu comes first because buildView() ends in changeMode(), which checks a button; the listeners
// come last because they need the finished parts.
void PictolezenDocClass_528::appInit()
{
    if (_textField)
        return;
    buildMenuBar();
    buildView();
    activateListeners(true);
}

void PictolezenDocClass_528::buildMenuBar()
{
    _row = _menu->addChild(make<XRow>(0, 2));
    const auto mode = [this](int mode) { return Callback<void()>{this, [this, mode] { changeMode(mode); }}; };
    _typeButton = _row->addMC(menuButton(lang->get("settings"), 110, mode(PICTOTYPEMODE), "settings"));
    // Elsewhere _chooseButton stays empty, and code that goes through the mode buttons has to
    // allow for that.
    if (tablet())
        _chooseButton = _row->addMC(menuButton(lang->get("editImages"), 150, mode(PICTOCHOOSEIMAGEMODE), "editImages"));
    _imageButton = _row->addMC(menuButton(lang->get("withImages"), 150, mode(PICTOIMAGEMODE), "withImages"));
    _textButton = _row->addMC(menuButton(lang->get("justText"), 120, mode(PICTOTEXTMODE), "justText"));
    _againButton =
        _row->addMC(menuButton(lang->get("opnieuw"), 100, {this, &PictolezenDocClass_528::startAgain}, "opnieuw"),
                    {.extraOffset = 10});
    _row->positionObjects();
    _typeButton->setChecked(true);
}

void PictolezenDocClass_528::buildView()
{
    // The store comes before the size chooser, whose first choice colours the text.
    _images = make<PictoImagesModel>(toolBridge ? toolBridge->mediaController() : Ref<IMediaController>());
    buildSettings();
    buildTextBox();
    buildPreview();
    _enlarge = make<ZdEnlargeItemImageVideo>(ZdEnlargeItemImageVideo::Options{
        .document = document(), .images = Ref<IToolsIntface>(toolBridge), .videos = Ref<IToolsIntface>(toolBridge)});
    // The text is set before the format, since setTextFormat() works on characters that are
    // already there.
    _textField->setText(lang->get("defaultText"));
    applyTextFormat();
    if (!tablet())
        _textField->setSelection(_textField->length(), _textField->length());
    _scroll->update();
    // Comes last, because switching the mode touches the field, the scroll, the picture layer and
    // the store.
    changeMode(PICTOTYPEMODE);
}

void PictolezenDocClass_528::buildTextBox()
{
    // At index 0 the box lies behind whatever _app already holds.
    _textBox = _app->addChildAt(make<Sprite>(), 0);
    _textBox->setName("textBox");
    _textBox->setPosition(TEXT_BOX_AT);
    drawBox(*_textBox, TEXT_BOX_WIDTH, BOX_HEIGHT_WITH_SETTINGS);

    _content = make<Sprite>();
    // The whole first page of the box takes the pointer, also below a short text.
    _content->graphics().fillRect({0, 0, TEXT_WIDTH, TEXT_MIN_HEIGHT}, BaseStyles::colorWhite, 0);
    _textField = _content->addChild(make<TextField>(TextField::Options{.width = TEXT_WIDTH,
                                                                       .height = TEXT_MIN_HEIGHT,
                                                                       .autoSize = AutoSize::Left,
                                                                       .multiline = true,
                                                                       .wordWrap = true,
                                                                       .type = TextFieldType::Input}));
    _textField->setName("pictoText");
    _textField->setUseRichTextClipboard(true);
    _textField->setTabEnabled(false);
    // Added after the text field, so pictures lie on top. splitWords() uses its place to slip the
    // words in beneath it.
    _pictureLayer = _content->addChild(make<Sprite>());
    _pictureLayer->setName("pictureLayer");
    _scroll = _textBox->addChild(make<ZdThrowScroll>(ZdThrowScroll::Options{
        .content = _content, .bounds = {0, 0, TEXT_WIDTH + 10, SCROLL_HEIGHT_WITH_SETTINGS}, .useScrollBar = true}));
    _scroll->setPosition(SCROLL_INSET, SCROLL_INSET);
}

// The frame and the scrolling window change together; with only one of them changed, text would
// run past the border or stop short of it.
void PictolezenDocClass_528::drawTextBox(bool withSettings)
{
    drawBox(*_textBox, TEXT_BOX_WIDTH, withSettings ? BOX_HEIGHT_WITH_SETTINGS : BOX_HEIGHT_ALONE);
    const double visible = withSettings ? SCROLL_HEIGHT_WITH_SETTINGS : SCROLL_HEIGHT_ALONE;
    _scroll->updateDimensions({0, 0, TEXT_WIDTH + 10, visible});
}

void PictolezenDocClass_528::applyTextFormat()
{
    const TextFormat format{.font = BaseStyles::defaultFont,
                            .size = _fontSizeCurrent,
                            .bold = true,
                            .align = TextAlign::Left,
                            .leading = LEADING};
    // The default format, for text still to come, includes black. The format for the existing text
    // below names no colour, so the colours that showTypeMode() has just given stay.
    _textField->setDefaultTextFormat(format.with({.color = BaseStyles::colorBlack}));
    _textField->setTextFormat(format);
}

// Colours in layers, each over the one before: all text black, then the words with a picture, then
// the selected word in yellow. In "The cat" with an entry "cat", characters 4 up to 7 get the
// picture colour. Every entry searches the whole text, so the work grows with both.
void PictolezenDocClass_528::showTypeMode()
{
    if (!_textField)
        return;
    const QString text = _textField->text();
    _textField->setTextFormat({.color = BaseStyles::colorBlack});
    for (const auto& entry : _images->entries()) {
        for (const auto& [begin, end] : pictolezen::occurrences(text, entry.word))
            _textField->setTextFormat({.color = PICTURE_WORD_COLOR}, begin, end);
    }
    // A begin of -1 means no selection. The end is checked too, because the text may have become
    // shorter since the word was selected.
    if (_selectedBegin >= 0 && _selectedEnd <= text.size())
        _textField->setTextFormat({.color = BaseStyles::colorYellow}, _selectedBegin, _selectedEnd);
    applyTextFormat();
}

void PictolezenDocClass_528::textEdited(Event&)
{
    // The selected word's place belongs to the text before the edit.
    _selectedBegin = _selectedEnd = -1;
    _scroll->update();
    showTypeMode();
    // With a window of 320 this holds once the field is higher than 290. The view then follows
    // only a caret at the end or one place before it, so an edit in the middle does not make the
    // text jump.
    const bool tall = _textField->height() > _scroll->bounds().height() - 30;
    if (tall && _textField->caretIndex() + 1 >= _textField->length())
        _scroll->scrollToYValue(1);
}

void PictolezenDocClass_528::textFocused()
{
    // changeMode() checks the button before it sets _activeMode, so a focus that arrives during
    // the switch to typing already counts.
    if (!tablet() || (_activeMode != PICTOTYPEMODE && !_typeButton->checked()))
        return;
    toolBridge->showTextEditorTablet({.textField = _textField, .callback = {this, [this] {
                                                                                _scroll->update();
                                                                                showTypeMode();
                                                                            }}});
}

void PictolezenDocClass_528::textBoxPressed(MouseEvent& event)
{
    // A press on the rim, or below the text, puts the caret at the end.
    if (_activeMode != PICTOTYPEMODE || event.target == _textField.object())
        return;
    // Any other target inside the box keeps its press, and the caret and focus stay as they are.
    const bool beside = event.target == _textBox.object() || event.target == _content.object() ||
                        event.target == _scroll->back().object();
    if (!beside)
        return;
    if (const auto stage = _textField->stage()) {
        stage->setFocus(_textField.get());
        _textField->setSelection(_textField->length(), _textField->length());
    }
}

// Checks the button of the new mode and builds its view, unless that mode is already active. The
// enlarged picture is closed and the text style reset on every call, even when the mode stays the
// same.
void PictolezenDocClass_528::changeMode(int mode, bool opnieuwClicked)
{
    for (const auto& button : {_typeButton, _textButton, _imageButton, _chooseButton}) {
        if (button)
            button->setChecked(false);
    }
    // There is no button for choosing pictures here, and the case below would use it without a
    // check.
    if (!tablet() && mode == PICTOCHOOSEIMAGEMODE)
        mode = PICTOTYPEMODE;
    ZdEnlargeContent::close();
    resetTextStyle();
    switch (mode) {
    case PICTOTYPEMODE:
        _typeButton->setChecked(true);
        // After starting again the tool may already be in typing mode, yet the view has to be
        // rebuilt for the emptied text and store; the flag skips this shortcut.
        if (_activeMode == PICTOTYPEMODE && !opnieuwClicked)
            break;
        _textField->setType(TextFieldType::Input);
        _textField->setSelectable(true);
        removeWordView();
        showTypeMode();
        // On a tablet the settings belong to the mode for choosing pictures, so typing gets the
        // full height; elsewhere typing and choosing share one mode.
        tablet() ? hideSettings() : showSettings();
        _activeMode = PICTOTYPEMODE;
        break;
    case PICTOTEXTMODE:
        _textButton->setChecked(true);
        if (_activeMode == PICTOTEXTMODE)
            break;
        hideSettings();
        showTextMode();
        // Must follow showTextMode(), which returns at once when this mode is already the active
        // one; set earlier, the words would never be split.
        _activeMode = PICTOTEXTMODE;
        break;
    case PICTOIMAGEMODE:
        _imageButton->setChecked(true);
        if (_activeMode == PICTOIMAGEMODE)
            break;
        hideSettings();
        showImageMode();
        _activeMode = PICTOIMAGEMODE;
        break;
    case PICTOCHOOSEIMAGEMODE:
        // The text can still be selected, which is how a word is pointed out, but no longer typed
        // in.
        _textField->setType(TextFieldType::Dynamic);
        _textField->setSelectable(true);
        _chooseButton->setChecked(true);
        if (_activeMode == PICTOCHOOSEIMAGEMODE)
            break;
        _activeMode = PICTOCHOOSEIMAGEMODE;
        removeWordView();
        showSettings();
        break;
    default:
        break;
    }
}

// Starts by removing any earlier view, so going straight from one reading mode to the other leaves
// no old words or pictures behind.
void PictolezenDocClass_528::splitWords()
{
    removeWordView();
    // The field is about to be hidden; with the focus still on it, keys would go on changing a
    // text nobody sees.
    if (const auto stage = _textField->stage(); stage && _textField->hasFocus())
        stage->setFocus(nullptr);
    _scroll->setContentY(0);
    // Punctuation stands apart: a picture takes the place of its word alone, and the sentence keeps its full stop.
    _wordView = _content->addChildAt(make<WordSplitter>(*_textField, pictolezen::SEPARATORS),
                                     _content->getChildIndex(_pictureLayer));
    _wordView->setName("words");
    _wordView->setPosition(_textField->position());
    _textField->setVisible(false);
    // removeWordView() has counted once already, so a split adds two: from 4 to 6. Only equality
    // matters, and a picture asked for under 4 no longer finds its number.
    ++_wordViewCount;
}

// Can be called without a word view. It counts up even then, which makes every picture still under
// way too late for whatever is shown next.
void PictolezenDocClass_528::removeWordView()
{
    _pictureLayer->removeChildren();
    if (_wordView)
        destroyAndReset(_wordView);
    _textField->setVisible(true);
    ++_wordViewCount;
}

void PictolezenDocClass_528::showTextMode()
{
    if (_activeMode == PICTOTEXTMODE)
        return;
    splitWords();
    // Underlining marks the words that contentClicked() can enlarge. Punctuation has an empty key
    // and is never marked.
    for (const auto& word : _wordView->words()) {
        if (_images->hasWord(formatString(word.field->text())))
            word.field->setTextFormat({.color = BaseStyles::colorBlack, .underline = true});
    }
    _scroll->positionContent();
}

void PictolezenDocClass_528::showImageMode()
{
    splitWords();
    // Read after splitWords(), which changes the number. Taken earlier, it would match no view and
    // every picture would be turned away.
    const int view = _wordViewCount;
    const auto media = toolBridge ? toolBridge->mediaController() : Ref<IMediaController>();
    for (const auto& word : _wordView->words()) {
        const PictoImage* entry = _images->find(formatString(word.field->text()));
        if (!entry)
            continue;
        // The callback below holds its own reference, so the field still exists when the answer
        // comes, even if the view has gone by then.
        const Ref<TextField> field = word.field;
        // A word that keeps its place, because its picture is missing, reads as the others.
        field->setTextFormat({.color = BaseStyles::colorBlack});
        if (entry->type == PictoImage::BITMAPDATA) {
            // A picture of an older lesson that could not be read leaves its word in place.
            if (entry->bitmap)
                placePicture(field, entry->bitmap, view);
            continue;
        }
        // A media controller can only have come from a bridge, so past this check toolBridge can
        // be used freely.
        if (!media)
            continue;
        // Each word sends its own request, also when the same word stands in the text several
        // times.
        const auto request = make<GetImageModel>(document());
        request->imageKey = entry->imageKey;
        request->width = request->height = 0;
        request->onComplete = {this, [this, field, view](const Ref<GetImageModel>& answer) {
                                   const auto media = toolBridge->mediaController();
                                   if (const auto pixels = media->getBitmapData(answer->imageKey, false))
                                       placePicture(field, pixels, view);
                               }};
        // Until the picture is there, and for good if it cannot be had, the word itself shows.
        request->onError = {this, [](const Ref<GetImageModel>&) {}};
        toolBridge->loadImage(request);
    }
    _scroll->positionContent();
}

// Fits the picture inside the word's box and then hides the word. A picture for an earlier view,
// or one without size, changes nothing.
void PictolezenDocClass_528::placePicture(const Ref<TextField>& word, const Ref<BitmapData>& picture, int view)
{
    if (view != _wordViewCount || !_wordView || picture->width() <= 0 || picture->height() <= 0)
        return;
    // Measured in the coordinates of the picture layer, where the bitmap is placed, so scrolling
    // needs no correction.
    const QRectF box = word->getBounds(_pictureLayer);
    // The width is tried first, and the height takes over if the result is too tall. A picture of
    // 400 by 300 in a box of 120 by 60 gets 110 / 400 = 0.275, which makes it 82.5 high where 50
    // is allowed; the scale becomes 50 / 300, and the picture about 67 by 50.
    double scale = (box.width() - PICTURE_MARGIN) / picture->width();
    if (picture->height() * scale > box.height() - PICTURE_MARGIN)
        scale = (box.height() - PICTURE_MARGIN) / picture->height();
    // A box of 10 or less in width or height leaves no room after the margin, and the word stays
    // as text.
    if (scale <= 0)
        return;
    const auto bitmap = _pictureLayer->addChild(make<Bitmap>(picture));
    bitmap->setScale(scale);
    bitmap->setPosition(box.center().x() - picture->width() * scale / 2,
                        box.center().y() + PICTURE_DROP - picture->height() * scale / 2);
    // Only now that the picture stands is the word hidden, so each early return above leaves it
    // readable.
    word->setVisible(false);
}

void PictolezenDocClass_528::contentClicked(MouseEvent& event)
{
    // While words are chosen, a click beside the text selects none.
    const bool choosing = _activeMode == PICTOTYPEMODE || _activeMode == PICTOCHOOSEIMAGEMODE;
    if (choosing && event.target != _textField.object())
        selectWordAround(-1);
    // A picture takes no pointer of its own: the press lands on its layer.
    if (event.target == _pictureLayer.object() || event.targetAs<Bitmap>()) {
        // Goes from the topmost child down, so where pictures overlap, the one in front is
        // enlarged.
        for (int index = _pictureLayer->numChildren() - 1; index >= 0; --index) {
            const auto picture = _pictureLayer->getChildAt(index).as<Bitmap>();
            if (picture && picture->hitTestPoint(event.stagePoint())) {
                showEnlarged(picture, picture->bitmapData(), {});
                return;
            }
        }
    }
    const auto field = event.targetAs<TextField>();
    if (!field)
        return;
    const PictoImage* entry = _images->find(formatString(field->text()));
    if (!entry)
        return;
    // A bitmap entry without pixels matches neither branch, and the click does nothing.
    if (entry->type == PictoImage::BITMAPDATA && entry->bitmap)
        showEnlarged(field, entry->bitmap, {});
    else if (entry->type == PictoImage::IMAGEKEY)
        showEnlarged(field, {}, entry->imageKey);
}

// Callers give either the pixels or a media key. With a key the enlarged view is asked to load the
// high resolution picture; with pixels alone there is nothing further to load.
void PictolezenDocClass_528::showEnlarged(const Ref<DisplayObject>& from, const Ref<BitmapData>& picture,
                                          const QString& key)
{
    if (!_enlarge)
        return;
    _enlarge->setEnlargeItemBitmap(
        {.fromTarget = from, .thumb = picture, .url = key, .loadHighResBitmap = !key.isEmpty()});
    _enlarge->setStage(Ref<DisplayObjectContainer>(stage()));
    ZdEnlargeContent::show(_enlarge);
}

void PictolezenDocClass_528::startAgain()
{
    _textField->setText({});
    _searchBox->setText({});
    _strip->setData({});
    _strip->updateScrollBar();
    ZdEnlargeContent::close();
    // Also disposes the pictures in the media store. It has to come before changeMode(), which
    // colours the text by the entries that are left.
    _images->clear(true);
    ++_stateLoad;
    // The true forces the rebuild when typing is already the active mode.
    changeMode(PICTOTYPEMODE, true);
}

// Switches all input on or off in one place. Without a text field nothing has been built and there
// is nothing to switch; with one, the scroll, strip, search box and font group must exist as well.
void PictolezenDocClass_528::activateListeners(bool on)
{
    if (!_textField)
        return;
    _textField->setEventListener(on, MouseEvent::CLICK, {this, &PictolezenDocClass_528::checkCharacterOnMousePos});
    _textField->setEventListener(on, Event::CHANGE, {this, &PictolezenDocClass_528::textEdited});
    _textField->setEventListener(on, FocusEvent::FOCUS_IN, {this, [this](FocusEvent&) { textFocused(); }});
    _textBox->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &PictolezenDocClass_528::textBoxPressed});
    _content->setEventListener(on, MouseEvent::CLICK, {this, &PictolezenDocClass_528::contentClicked});
    _scroll->activateListeners(on);
    _strip->activateListeners(on);
    _searchBox->activateListeners(on);
    _fontGroup->activateListeners(on);
}

// The listeners go first, because switching them off still reaches through the field, the box and
// the scroll that are let go below. Calls pending for this object are cancelled before its parts
// disappear, and the base class closes the row.
void PictolezenDocClass_528::destroy()
{
    activateListeners(false);
    EventLoop::cancelAll(this);
    closeModalWindow();
    destroyAndReset(_row, _searchBox, _fontFlyout, _fontGroup, _previewFlyout, _enlarge, _loadingWindow, _scroll,
                    _images, _strip, _wordView);
    _previewPicture = {};
    _textField = {};
    _pictureLayer = {};
    _content = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
