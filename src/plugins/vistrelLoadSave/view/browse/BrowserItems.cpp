/*
 * Draws the entries of a folder as tiles or rows, and runs the controls on a file's entry. The
 * base class paints the background and passes clicks on the entry itself to the owner, while
 * clicks on its buttons stay with the buttons. Pictures and texts go into a layer that takes no
 * input, buttons onto the entry. The owner hands in a thumbnail once it has the pixels. A sound is
 * opened at the first press of its button, and the same sound object is then started and stopped
 * until the entry is destroyed.
 */
#include "plugins/vistrelLoadSave/view/browse/BrowserItems.h"

#include "core/util/text/StringUtils.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/BitmapData.h"
#include "plugins/vistrelLoadSave/view/common/RatingControls.h"
#include "plugins/vistrelLoadSave/view/common/ViewKit.h"
#include "toolFramework/plugins/IPluginInterface.h"
#include "widgets/audio/SoundObject.h"

namespace vistrel {

namespace {

// Within a tile of 190 by 140 this leaves 3 at the left, right and bottom, and 34 at the top for
// the title.
constexpr QRectF THUMBNAIL(3, 34, 184, 103);
constexpr double TYPE_COLUMN_WIDTH = 37;
constexpr double TITLE_WIDTH_IN_ROW = 354;
constexpr double TEXT_TOP = 7;

} // namespace

BrowserItemBase::BrowserItemBase(const Ref<IItemModel>& model, const Form& form) : _model(model), _form(form)
{
    // With this layer deaf to the mouse, the target of an event is either the entry or one of its
    // buttons, which the listeners below rely on.
    _decor->setMouseEnabled(false);
    _decor->setMouseChildren(false);
    setButtonMode(true);
    draw(false);
    if (form.isRow)
        _decor->addChild(kit::label(model->date, {DATE_COLUMN, TEXT_TOP}, BaseStyles::uiTextFormatRegular()));
    // A button's yellow icon would vanish on the highlight.
    addEventListener(MouseEvent::MOUSE_OVER, {this, [this](MouseEvent& event) {
                                                  // Must be set before doOver(), which reads it to
                                                  // choose the colour.
                                                  _pointerOnButton = event.target != this;
                                                  doOver();
                                              }});
    // A click on a button also arrives here, with the button as its target, and must not open or
    // select the entry.
    addEventListener(MouseEvent::CLICK, {this, [this](MouseEvent& event) {
                                             if (event.target == this)
                                                 _form.onClicked(this);
                                         }});
}

QSizeF BrowserItemBase::size() const
{
    return !_form.isRow ? TILE : QSizeF(_form.compact ? 580 : 775, ROW_HEIGHT);
}

void BrowserItemBase::setSelected(bool selected)
{
    _selected = selected;
    draw(selected);
}

// Rows with an odd index get the other shade; tiles all share one. An entry that takes no mouse
// input never turns yellow, even when selected.
void BrowserItemBase::draw(bool lit)
{
    const Rgb shade = _form.isRow && _form.index % 2 != 0 ? BaseStyles::colorBlue_7 : BaseStyles::colorBlue_15;
    const Rgb color = lit && mouseEnabled() ? BaseStyles::colorYellow : shade;
    graphics().clear();
    kit::drawBox(*this, {{}, size()}, color, color);
}

// The name is cut to 160 characters before it is fitted to the width. In a row the given width is
// ignored, since the title column has its own.
Ref<TextField> BrowserItemBase::addTitle(double widthOnTile)
{
    constexpr int LONGEST = 160;
    auto title = _decor->addChild(
        kit::label({}, {_form.isRow ? TITLE_COLUMN : 26, TEXT_TOP}, BaseStyles::uiTextFormatRegular()));
    kit::setShortened(*title, _model->name.left(LONGEST), {_form.isRow ? TITLE_WIDTH_IN_ROW : widthOnTile, ROW_HEIGHT});
    return title;
}

BrowserFolderItem::BrowserFolderItem(const Ref<FolderModel>& folder, const Form& form, const OnSettings& onSettings)
    : BrowserItemBase(folder, form)
{
    const auto title = addTitle(160);
    if (!form.isRow)
        title->setX(centredOnPixel(title->width(), TILE.width()));
    const QRectF symbol = form.isRow ? QRectF(6, 5, TYPE_COLUMN_WIDTH - 12, 21) : QRectF(45, 38, 100, 82);
    decor().addChild(kit::fittedIcon(Icons::ICONFOLDERBIG, BaseStyles::colorBlue, symbol));
    // The folder's own icon goes on the body of the big symbol, below its top 30 percent. On a
    // tile the symbol starts at 38 and is 82 high, so the icon starts at 62.6 and is 45.1 high.
    if (folder->useNavBarIcon()) {
        const QRectF body(symbol.x(), symbol.y() + 0.3 * symbol.height(), symbol.width(), 0.55 * symbol.height());
        decor().addChild(kit::fittedIcon(folder->navBarIconID, BaseStyles::colorBlue_15, body));
    }
    if (!form.compact && folder->permissionModel.hasRight(PermissionModel::CANMODIFY)) {
        // Added to the entry and not to the decor, where it would get no clicks.
        _settings = addChild(kit::plainButton(Icons::ICONSETTINGS, {this, [this, onSettings] { onSettings(this); }}));
        _settings->setPosition(size().width() - kit::BUTTON - 2, size().height() - kit::BUTTON - 2);
    }
}

BrowserFileItem::BrowserFileItem(const Ref<FileModel>& file, const Form& form, const Actions& actions)
    : BrowserItemBase(file, form), _file(file), _actions(actions)
{
    // The title starts at 26 on a tile, so with a width of 120 it ends at 146, just before the
    // playing time at 148.
    const bool plays = file->type.id == FileTypes::FILEOPENAUDIO && !form.compact;
    addTitle(plays ? 120 : 156);
    decor().addChild(kit::fittedIcon(file->type.icon, BaseStyles::colorBlue, {form.isRow ? 10.0 : 7.0, 8, 16, 16}));

    // A row builds its thumbnail too but does not add it; onPreview hands it out to be shown
    // elsewhere.
    kit::drawBox(*_thumbnail, {{}, THUMBNAIL.size()}, BaseStyles::colorWhite, BaseStyles::colorBlue_25);
    if (file->thumbURL.isEmpty()) {
        _thumbnail->addChild(kit::fittedIcon(file->type.icon, BaseStyles::colorBlue_50,
                                             {0, THUMBNAIL.height() / 4, THUMBNAIL.width(), THUMBNAIL.height() / 2}));
    }
    if (!form.isRow)
        decor().addChild(_thumbnail)->setPosition(THUMBNAIL.topLeft());
    if (!form.compact)
        addControls();
}

// Not called for a compact entry, whose button and length fields therefore stay empty.
void BrowserFileItem::addControls()
{
    const bool isRow = form().isRow;
    const auto stars = decor().addChild(make<RatingBar>());
    stars->setVisibleBackground(!isRow);
    // A personal rating of 0 counts as none, and the global one shows instead.
    stars->setPercent(_file->personalRating != 0 ? _file->personalRating : _file->globalRating);
    stars->setPosition(isRow ? QPointF(RATING_COLUMN + 25, 8) : QPointF(60, THUMBNAIL.bottom() - 22));

    const auto add = [this](const Ref<ZdButton>& button, bool shown) {
        // A drag that starts on it scrolls the list.
        button->setPrevent(false);
        button->setVisible(shown);
        return addChild(button);
    };
    // Cloud items get neither the info nor the favorite button, and no preview.
    const bool stored = !_file->permissionModel.hasRight(PermissionModel::ISCLOUDITEM);
    const bool isSound = _file->type.id == FileTypes::FILEOPENAUDIO;
    const auto info = add(kit::plainButton(Icons::ICONINFO, {this, [this] { _actions.onInfo(_file); }}), stored);
    _favorite =
        add(kit::plainButton(Icons::ICONFAVORITEOFF, {this, &BrowserFileItem::toggleFavorite}, Icons::ICONFAVORITEON),
            stored);
    _favorite->setChecked(_file->isFavorite);
    _play = add(kit::plainButton(Icons::ICONPLAY, {this, &BrowserFileItem::toggleSound}, Icons::ICONSTOP), isSound);
    _preview = add(kit::plainButton(Icons::ICONEYE, {this, [this] { _actions.onPreview(_thumbnail, _preview); }}),
                   stored && isRow && !isSound);
    // Stays disabled until showThumbnail() has a picture to show.
    _preview->setButtonEnabled(false);
    _preview->setAlpha(0.5);
    _length = decor().addChild(
        kit::label(lengthText(_file->length), {TILE.width() - 42, TEXT_TOP}, BaseStyles::uiTextFormatRegular()));
    _length->setVisible(isSound && !isRow);

    if (isRow)
        return kit::lineUpFromRight({size().width() - 2, 2}, {info, _preview, _play, _favorite});
    const double top = THUMBNAIL.bottom() - kit::BUTTON - 1;
    _favorite->setPosition(THUMBNAIL.left() + 1, top);
    _play->setPosition(_favorite->x() + kit::BUTTON, top);
    info->setPosition(THUMBNAIL.right() - kit::BUTTON - 1, top);
}

void BrowserFileItem::showThumbnail(const Ref<BitmapData>& pixels)
{
    // Leaves the frame of one pixel free, so 182 by 101 remain. A picture of 320 by 180 scales to
    // about 179.6 by 101 and is stretched to the full room; one of 400 by 300 becomes about 134.7
    // by 101 and is centred.
    const QSizeF room = THUMBNAIL.size() - QSizeF(2, 2);
    QSizeF fitted = QSizeF(pixels->rect().size()).scaled(room, Qt::KeepAspectRatio);
    // What nearly fills the box fills it.
    if (fitted.width() > room.width() - 3 && fitted.height() > room.height() - 3)
        fitted = room;
    // Takes away the picture of an earlier call, so that pictures do not pile up.
    _thumbnail->removeChildren();
    const auto picture = _thumbnail->addChild(make<Bitmap>(pixels));
    picture->setWidth(fitted.width());
    picture->setHeight(fitted.height());
    picture->setPosition((THUMBNAIL.width() - fitted.width()) / 2, (THUMBNAIL.height() - fitted.height()) / 2);
    if (_preview) {
        _preview->setButtonEnabled(true);
        _preview->setAlpha(1);
    }
}

void BrowserFileItem::toggleFavorite()
{
    // The record and the button change at once, without waiting for the data controller to answer.
    _file->isFavorite = !_file->isFavorite;
    _favorite->setChecked(_file->isFavorite);
    _actions.data->changeFavorite(_file, _file->isFavorite);
}

QString BrowserFileItem::lengthText(double milliseconds)
{
    // Fractions of a second are dropped, and minutes run on past 59: 61500 gives 1 and 1, 3660000
    // gives 61 and 0, and 0 gives 0 and 1.
    const auto [minutes, seconds] = std::div(std::max(1, int(milliseconds / 1000)), 60);
    return StringUtils::leadingZero(minutes) + ':' + StringUtils::leadingZero(seconds);
}

// Until the reply to the first press is in, further presses do nothing, so the file is not asked
// for twice.
void BrowserFileItem::toggleSound()
{
    if (_sound)
        _sound->playing() ? _sound->stop() : _sound->play();
    else if (!std::exchange(_awaitsSound, true))
        _actions.data->openAudio(_file, {this, &BrowserFileItem::soundOpened});
}

void BrowserFileItem::soundOpened(const FileServiceReply& reply)
{
    const QString key = toText(reply.result["key"]);
    // The flag is cleared first, whatever the reply says, so that a press after a failure asks
    // again. If stopSound() has cleared it meanwhile, the reply is dropped and nothing starts to
    // play.
    if (!std::exchange(_awaitsSound, false) || !reply.success || key.isEmpty())
        return;
    _sound = make<SoundObject>(key, kit::Bridge::host()->soundController(), kit::Bridge::GROUP, 1);
    for (const auto type : {SoundEvent::UPDATE, SoundEvent::CHANGED})
        _sound->addEventListener(type, {this, &BrowserFileItem::showSoundState});
    _sound->play();
}

void BrowserFileItem::showSoundState()
{
    if (_play->checked() != _sound->playing())
        _play->setChecked(_sound->playing());
    // Counts down while playing and shows the full length otherwise: 61500 with 1500 played gives
    // "01:00".
    _length->setText(lengthText(_file->length - (_sound->playing() ? _sound->playTime() : 0)));
}

void BrowserFileItem::stopSound()
{
    _awaitsSound = false;
    if (_sound)
        _sound->stop();
}

void BrowserFileItem::destroy()
{
    // Stops the sound while its listeners are still on, then removes them, so that nothing it
    // sends while being destroyed reaches this entry.
    stopSound();
    if (_sound)
        _sound->removeEventListeners(this);
    destroyAndReset(_sound);
}

} // namespace vistrel
