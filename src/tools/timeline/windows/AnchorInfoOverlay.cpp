/*
 * Builds the parts of an anchor's detail box once and refills them for each anchor that is opened.
 * Opening sets the texts first, because the title's height decides where the date, picture and
 * description go, then chooses between a layout with a picture and one of text alone. While the
 * box is shown it listens on the stage for presses, and one beside the box closes it. Closing only
 * hides it and stops the listening, so the parts and the last anchor are kept for the next
 * opening.
 */
#include "tools/timeline/windows/AnchorInfoOverlay.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "tools/timeline/utils/FewestCuts.h"
#include "tools/timeline/views/Anchor.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel::timeline {

AnchorInfoOverlay::AnchorInfoOverlay(double width, double height, IIconsIntFace& icons, Handlers handlers)
    : _size(width, height), _handlers(std::move(handlers))
{
    _back->graphics().fillRect({0, 0, width, height}, 0xFFFFFF, 0.5);
    _box->setPosition(std::floor((width - BOX.width()) / 2), std::floor((height - BOX.height()) / 2));
    _title = _box->addChild(
        make<TextField>({.format = {.font = BaseStyles::defaultFont, .size = 20, .color = 0x000000, .bold = true},
                         .width = width - 200,
                         .height = 30,
                         .autoSize = AutoSize::Left,
                         .multiline = true,
                         .wordWrap = true,
                         .selectable = false}));
    _title->setPosition(10, 10);
    _date = _box->addChild(
        make<TextField>({.format = {.font = BaseStyles::defaultFont, .size = 14, .color = 0x000000, .bold = true},
                         .autoSize = AutoSize::Left,
                         .selectable = false}));
    _description = _descriptionHolder->addChild(make<TextField>(
        {.format = {.font = BaseStyles::defaultFontRegular, .size = 12, .color = 0x000000, .bold = false},
         .width = 680,
         .autoSize = AutoSize::Left,
         .multiline = true,
         .wordWrap = true,
         .selectable = false}));
    _scroll = _box->addChild(make<ZdThrowScroll>(
        {.content = _descriptionHolder, .bounds = {0, 0, 695, 200}, .drawBackground = false, .useScrollBar = true}));
    _close = _box->addChild(make<ZdButton>({.width = 27,
                                            .height = 27,
                                            .icon = icons.getIcon("mcIconClose"),
                                            .onClick = {this, &AnchorInfoOverlay::close}}));
    _close->setPosition(BOX.width() - 7 - 27, 5);
    _link = _box->addChild(make<ZdButton>(
        {.width = 27, .height = 27, .icon = icons.getIcon("mcIconLink"), .onClick = {this, [this] {
                                                                                         if (_anchor)
                                                                                             _handlers.onLinkClicked(
                                                                                                 *_anchor);
                                                                                     }}}));
    _link->setVisible(false);
    _thumb = _box->addChild(make<Bitmap>());
    // Children added later lie in front: the clickable cover over the picture, and the play icon
    // over the cover. The icon takes no mouse input, so that a press on it reaches the cover.
    _hit = _box->addChild(make<Sprite>());
    _hit->setButtonMode(true);
    _hit->addEventListener(MouseEvent::MOUSE_UP, {this, [this](MouseEvent&) {
                                                      if (_anchor)
                                                          _handlers.onImageClicked(*_anchor, _hit);
                                                  }});
    _play = _box->addChild(icons.getIcon("mcIconPlay"));
    if (const auto playable = as<InteractiveObject>(_play.object()))
        playable->setMouseEnabled(false);
    setVisible(false);
}

void AnchorInfoOverlay::openAnchor(const Ref<Anchor>& anchor)
{
    // Opening the anchor that is already shown does nothing, so changes to its model appear only
    // after a close and a new opening.
    if (_open && _anchor == anchor)
        return;
    _anchor = anchor;
    const Ref<AnchorModel>& model = anchor->model();
    const Ref<BitmapData> bitmap = model->bitmap();
    const bool video = model->hasVideo();

    // At most two lines, cut with "..." at the end.
    const QString& title = model->record().text;
    // Each pass takes five characters off for the dots, so the text is two characters shorter each time.
    const auto shown = [&](qsizetype cuts) {
        // With 20 characters, one cut keeps 15 and adds the dots, 18 in all; two cuts give 16.
        // Zero cuts leave the title whole.
        return cuts == 0 ? title : title.left(title.size() - 3 - 2 * cuts) + QStringLiteral("...");
    };
    const auto fits = [&](qsizetype cuts) {
        _title->setText(shown(cuts));
        return _title->numLines() <= 2;
    };
    // The upper limit leaves at least one character before the dots: 20 characters allow 8 cuts,
    // which keep 1. Titles of five characters or fewer are never cut. Trying a length writes it to
    // the field, so the chosen text is set once more after the search.
    _title->setText(shown(fewestCuts(title.size() > 5 ? (title.size() - 4) / 2 : 0, fits)));
    const QString end = model->endDateText();
    _date->setText(end.isEmpty() ? model->dateString() : model->dateString() + QStringLiteral("  -  ") + end);
    _description->setText(model->record().description);

    const Rgb frame = model->outlineColor();
    Graphics& g = _box->graphics();
    g.clear();
    // The frame is the outer rectangle in the anchor's colour, with a white one laid over it that
    // leaves 2 pixels showing on each side.
    g.beginFill(frame);
    g.drawRoundRect(0, 0, BOX.width(), BOX.height(), 4, 4);
    g.endFill();
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(2, 2, BOX.width() - 4, BOX.height() - 4, 4, 4);
    g.endFill();

    const double titleBottom = _title->y() + _title->height();
    _link->setVisible(model->hasLink());
    // Placed even when hidden, since the date and the picture below take their height from the
    // link button.
    _link->setPosition(10, titleBottom + 5);
    _date->setPosition(model->hasLink() ? _link->x() + 27 + 5 : 10, _link->y() + 4);
    _thumb->setBitmapData(bitmap);
    _thumb->setVisible(bool(bitmap));
    _hit->setVisible(bool(bitmap));
    _play->setVisible(bitmap && video);
    if (bitmap) {
        _description->setWidth(370);
        const double top = _link->y() + 27 + 10;
        _scroll->setPosition(320, top);
        // The column starts 42 below the title and its height is the box's less titleBottom + 50,
        // so it ends 8 above the box's lower edge whatever the title's height.
        _scroll->updateDimensions({0, 0, 386, BOX.height() - (titleBottom + 50)});
        const double scale = 298.0 / std::max(1, bitmap->width());
        double height = bitmap->height() * scale;
        const double room = BOX.height() - (titleBottom + 52);
        // The picture is fitted to a width of 298 unless that makes it too tall. A 600 by 900
        // bitmap would be 447 high; with titleBottom at 40 the room is 278, so the height decides
        // and the picture is about 185 wide.
        _thumb->setScale(height > room ? room / std::max(1, bitmap->height()) : scale);
        height = _thumb->height();
        _thumb->setPosition(10, top);
        _hit->graphics().clear();
        // The cover has the picture's scaled size. Over a still it is drawn with alpha 0, over a
        // video it darkens the picture behind the play icon.
        _hit->graphics().fillRect({0, 0, _thumb->width(), height}, 0x000000, video ? 0.35 : 0);
        _hit->setPosition(_thumb->x(), _thumb->y());
        // The scale from an earlier opening must be undone first, because width() includes it. The
        // icon then becomes half as wide as the picture's shorter side: for 298 by 200, a 50 wide
        // icon is scaled by 2. An icon without width is left alone to avoid a division by zero.
        _play->setScale(1);
        if (_play->width() > 0)
            _play->setScale(std::min(_thumb->width(), height) / 2 / _play->width());
        _play->setPosition(_thumb->x() + (_thumb->width() - _play->width()) / 2,
                           _thumb->y() + (height - _play->height()) / 2);
    } else {
        _description->setWidth(680);
        _scroll->setPosition(10, _date->y() + _date->height() + 10);
        _scroll->updateDimensions({0, 0, 695, BOX.height() - (_date->y() + _date->height() + 20)});
    }
    _scroll->setContentY(0);
    _scroll->update();
    setAlpha(1);
    setVisible(true);
    // Changing to another anchor while the box is open keeps the listeners that are already there.
    if (!_open)
        listenToStage(true);
    _open = true;
}

void AnchorInfoOverlay::listenToStage(bool on)
{
    if (const auto stage = Stage::main()) {
        // Both the capture phase and the ordinary one are heard. A press that arrives by both has
        // no further effect, since close() run twice leaves the same state.
        stage->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &AnchorInfoOverlay::stagePressed},
                                {.capture = true});
        stage->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &AnchorInfoOverlay::stagePressed});
    }
}

void AnchorInfoOverlay::stagePressed(MouseEvent& event)
{
    const QPointF own = globalToLocal(event.stagePoint());
    const QPointF inBox = _box->globalToLocal(event.stagePoint());
    const bool inside = QRectF(QPointF(), BOX).contains(inBox);
    // Only presses within the 850 by 535 area around the box close it; those beyond that area
    // leave it open.
    if (own.x() > 0 && own.x() < 850 && own.y() > 0 && own.y() < 535 && !inside)
        close();
}

void AnchorInfoOverlay::close()
{
    listenToStage(false);
    _open = false;
    setVisible(false);
}

void AnchorInfoOverlay::destroy()
{
    // The stage outlives this object, so its listeners go first, before the parts that they use.
    listenToStage(false);
    destroyAndReset(_scroll, _close, _link);
    _anchor.reset();
    _handlers = {};
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::timeline
