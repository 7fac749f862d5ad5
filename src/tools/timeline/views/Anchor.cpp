/*
 * Draws one dated event as a dot, a stem and a label, and keeps the events in date order. A
 * changed record goes through draw(), which lays out the text, fits the picture to the text's
 * height and calls paint() for colours and stem, which ends in align() for the places. A new row
 * enters at paint() and a new offset at align(), so less is redone. The controller numbers the
 * anchors, inserts them by date and deals out the sides. Both register on the records with
 * themselves as owner and take those listeners off before a record is destroyed.
 */
#include "tools/timeline/views/Anchor.h"

#include "core/style/BaseStyles.h"
#include "platform/display/Bitmap.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/timeline/utils/FewestCuts.h"
#include "tools/timeline/utils/TimelineLayout.h"

#include <algorithm>
#include <array>

namespace vistrel::timeline {

namespace {

constexpr double PAD = 5;
// ThumbHolder takes 6 off this height, which leaves 50 pixels for the picture itself.
constexpr double IMAGE_HEIGHT = 56;

// The 10 by 10 size is only a start: with AutoSize::Left the field grows with its text, and
// TextBar reads the resulting width for its layout. Mouse input is off so that the texts never
// become the target of a press meant for the anchor.
Ref<TextField> whiteText(double size, bool bold, bool italic)
{
    return make<TextField>({.format = {.font = italic ? BaseStyles::defaultFontItalic : BaseStyles::defaultFont,
                                       .size = size,
                                       .color = 0xFFFFFF,
                                       .bold = bold,
                                       .italic = italic},
                            .width = 10,
                            .height = 10,
                            .autoSize = AutoSize::Left,
                            .selectable = false,
                            .mouseEnabled = false});
}

/// The text cut with "..." until it fits, keeping at least its first character.
void fitText(TextField& field, const QString& text, double width)
{
    // Blanks left at the cut are trimmed, so the dots follow a letter: "Fall of Rome" with 5 cuts
    // keeps "Fall of" and shows "Fall of...".
    const auto shown = [&](qsizetype cuts) {
        return cuts == 0 ? text : text.left(text.size() - cuts).trimmed() + QStringLiteral("...");
    };
    // Each trial writes into the field itself, because the width can only be measured on text that
    // is set.
    const auto fits = [&](qsizetype cuts) {
        field.setText(shown(cuts));
        return field.textWidth() <= width;
    };
    // The upper limit of size - 1 cuts is what keeps the first character, and it needs a text that
    // isn't empty. The last trial need not be the chosen one, so the result is set once more.
    field.setText(shown(fewestCuts(text.size() - 1, fits)));
}

} // namespace

// Scales the three channels separately and drops the fraction. A channel of 200 gives 200 in row
// 0, 160 in row 1 and 120 in row 2. Rows 0 to 5 keep the factor between 1 and 0, row 5 being
// black.
Rgb rowColor(Rgb color, int row)
{
    const double factor = 1 - 0.2 * row;
    const auto channel = [&](int shift) { return Rgb(int(double((color >> shift) & 0xFF) * factor)) << shift; };
    return channel(16) | channel(8) | channel(0);
}

void drawLabelShadow(Graphics& graphics, const QRectF& box)
{
    // A black shadow at half strength, blurred over a few pixels: its edge fades out in three steps.
    constexpr double OFFSET = 0.7;
    constexpr std::array<std::pair<double, double>, 3> steps{{{3, 0.04}, {2, 0.07}, {1, 0.09}}};
    const QRectF shadow = box.translated(OFFSET, OFFSET);
    // The rectangles overlap, so their strengths add up towards the middle: about 0.04 in the
    // outermost ring, 0.11 in the next, 0.19 in the third and 0.35 under the box once the last
    // fill is drawn.
    for (const auto& [grow, alpha] : steps) {
        graphics.fillRect(shadow.adjusted(-grow, -grow, grow, grow), 0x000000, alpha);
    }
    graphics.fillRect(shadow, 0x000000, 0.2);
}

// Thickness is the outer radius. Drawing around (0, 0) puts the disc on the anchor's origin
// without any positioning, unlike ClusterDot, which draws from its top left corner.
void AnchorDot::update(Rgb outline, Rgb fill, double thickness)
{
    graphics().clear();
    graphics().beginFill(outline);
    graphics().drawCircle(0, 0, thickness);
    graphics().endFill();
    graphics().beginFill(fill);
    graphics().drawCircle(0, 0, thickness * 0.5);
    graphics().endFill();
}

TextBar::TextBar(const Ref<DisplayObject>& linkIcon)
{
    _title = addChild(whiteText(12, true, false));
    _date = addChild(whiteText(11, false, true));
    _link->addChild(linkIcon);
    _link->setButtonMode(true);
    // The link sprite, not the icon inside it, becomes the target of mouse events; Anchor listens
    // on that sprite.
    _link->setMouseChildren(false);
}

void TextBar::update(const QString& title, const QString& date, bool hasLink, const QString& endDate, bool imageMode)
{
    // A blank title becomes a single space, which gives fitText the one character it needs.
    fitText(*_title, title.trimmed().isEmpty() ? QStringLiteral(" ") : title, MAX_TITLE);
    _date->setText(endDate.isEmpty() ? date : date + QStringLiteral("  -  ") + endDate);
    _link->setVisible(hasLink);
    // The link takes room in the date's row only, with a gap of 4 pixels before it.
    const double linkWidth = hasLink ? _link->width() + 4 : 0;
    // Must follow the setText calls, since both fields size themselves to their text. With a title
    // of 120, a date of 80 and a link of 16 the rows need 120 and 100, so the bar is 130 wide and
    // the link starts at 130 - 5 - 16 = 109.
    _width = std::max(_title->width(), _date->width() + linkWidth) + 2 * PAD;
    _height = imageMode ? IMAGE_HEIGHT : 38;
    _title->setPosition(PAD, imageMode ? 8 : 2);
    _date->setPosition(PAD, _title->y() + 17);
    _link->setPosition(_width - PAD - _link->width(), _date->y() + 1);
}

void TextBar::destroy()
{
    removeChildren();
    Sprite::destroy();
}

// Scales the picture to the label's height less 3 pixels above and below, and crops what is wider
// than twice that. At height 56 the inner height is 50: a 400 × 100 picture is scaled by 0.5 to
// 200 × 50, of which the left 100 pixels stay visible, and the holder reports 103.
void ThumbHolder::update(const Ref<BitmapData>& image, double height)
{
    // A height of 0 would make the scale below a division by zero. Without a picture the width
    // drops to 0, so the text bar moves to the label's left edge and Anchor shows no play overlay.
    if (!image || image->height() <= 0) {
        if (_bitmap)
            _bitmap->removeFromParent();
        _bitmap.reset();
        _width = 0;
        return;
    }
    if (!_bitmap)
        _bitmap = addChild(make<Bitmap>());
    _bitmap->setBitmapData(image);
    const double inner = height - 6;
    const double scale = inner / image->height();
    _bitmap->setScale(scale);
    _width = std::min(double(image->width()) * scale, inner * 2);
    // The crop is given in the picture's own pixels, before scaling, hence the division by the
    // scale.
    _bitmap->setScrollRect(QRectF(0, 0, _width / scale, inner / scale));
    _bitmap->setPosition(3, 3);
    // Adds the left margin, and only now: the crop above needs the bare picture width.
    _width += 3;
}

void ThumbHolder::destroy()
{
    removeChildren();
    _bitmap.reset();
    Sprite::destroy();
}

Anchor::Anchor(Ref<MovieClip> loadingClip, Ref<DisplayObject> playIcon, const Ref<DisplayObject>& linkIcon,
               Ref<AnchorModel> model)
    : _model(std::move(model)), _loading(std::move(loadingClip)), _playIcon(std::move(playIcon))
{
    // The members that add themselves in the header are already children by now, in order of
    // declaration. The text bar therefore lies above the label box and the play overlay, and the
    // loading clip, added next, above them.
    _textBar = addChild(make<TextBar>(linkIcon));
    _stem->setMouseEnabled(false);
    _shadow->setMouseEnabled(false);
    // The dot takes presses for the anchor: a finger finds an event by its dot as readily as by its label.
    _thumb->setButtonMode(true);
    _playOverlay->setMouseEnabled(false);
    _playOverlay->addChild(_playIcon);
    if (_loading) {
        addChild(_loading);
        _loading->setMouseEnabled(false);
        _loading->setMouseChildren(false);
        // Brings the clip to 30 pixels in width; a clip without any width keeps its scale.
        if (_loading->width() > 0)
            _loading->setScale(30 / _loading->width());
        _loading->gotoAndStop(1);
    }
    setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_UP, {this, [this](MouseEvent&) { _handlers.onClicked(*this); }});
    _textBar->linkMark()->addEventListener(MouseEvent::MOUSE_UP, {this, [this](MouseEvent& event) {
                                                                      // Otherwise the release would bubble up to the
                                                                      // anchor's own listener and count as a click on the
                                                                      // event too.
                                                                      event.stopPropagation();
                                                                      _handlers.onLinkClicked(*this);
                                                                  }});
    _model->addEventListener(AnchorModel::DATE_CHANGED, {this, [this](Event&) { _handlers.onDateChanged(*this); }});
    _model->addEventListener(Event::CHANGE, {this, [this](Event&) {
                                                 // Drawing comes first, so that the handler already
                                                 // finds the new labelSize().
                                                 draw();
                                                 _handlers.onChanged(*this);
                                             }});
    draw();
}

void Anchor::setPos(int row)
{
    // Only the colours and the stem change with the row; the texts keep their layout.
    if (std::exchange(_pos, row) != row)
        paint();
}

// An offset moves the label but changes neither its size nor its colour, so placing the parts is
// enough.
void Anchor::setXOffset(double offset)
{
    if (std::exchange(_xOffset, offset) != offset)
        align();
}

// Adds up what the last draw() measured. The height is the text bar's alone, since the picture is
// fitted to it.
QSizeF Anchor::labelSize() const
{
    return {_thumb->holderWidth() + _textBar->barWidth(), _textBar->barHeight()};
}

void Anchor::redraw()
{
    draw();
}

void Anchor::draw()
{
    const AnchorRecord& record = _model->record();
    const QString endDate = _model->endDateText();
    const bool image = bool(_model->bitmap());
    // Has to run before the thumb's update, which takes the height worked out here.
    _textBar->update(record.text, _model->dateString(), _model->hasLink(), endDate, image);
    _thumb->update(_model->bitmap(), _textBar->barHeight());
    paint();
}

void Anchor::paint()
{
    const AnchorRecord& record = _model->record();
    const Rgb color = rowColor(_model->outlineColor(), _pos);
    // Only the outline darkens with the row; the fill keeps the record's colour.
    _dot->update(color, record.color, record.dotRadius());
    if (_loading) {
        _loading->setVisible(_model->loading());
        // A clip that is already running is left alone, or each repaint would throw it back to its
        // start. The min keeps a clip of a single frame within its range.
        if (_model->loading() && !_loading->isPlaying())
            _loading->gotoAndPlay(std::min(2, _loading->totalFrames()));
        else if (!_model->loading())
            _loading->gotoAndStop(1);
    }
    _thumb->setAlpha(_model->loading() ? 0.5 : 1);
    const double stem = TimelineLayout::stemHeight(_pos);
    _stem->graphics().clear();
    _stem->graphics().fillRect({0, 0, TimelineLayout::STEM_WIDTH, stem}, color);
    const QSizeF label = labelSize();
    _playOverlay->graphics().clear();
    // The darkening needs a picture to lie on, so a video without a still shows no overlay.
    const bool video = _model->hasVideo() && _thumb->holderWidth() > 0;
    _playOverlay->setVisible(video);
    if (video) {
        _playOverlay->graphics().fillRect({3, 3, _thumb->holderWidth() - 3, label.height() - 6}, 0x000000, 0.35);
        // Back to natural size before measuring. An icon 40 wide is scaled by 0.5 to 20; measured
        // like that at the next paint, it would get 20 / 20 = 1 and show at 40 again.
        _playIcon->setScale(1);
        if (_playIcon->width() > 0)
            _playIcon->setScale(20 / _playIcon->width());
        // Centres the icon on the picture, not on the holder, which has a margin on its left only:
        // with a holder of 103 and an icon of 20, x is 1.5 + 41.5 = 43, and the picture's middle
        // is 53.
        _playIcon->setPosition(1.5 + (_thumb->holderWidth() - _playIcon->width()) / 2,
                               (label.height() - _playIcon->height()) / 2);
    }
    _labelBox->graphics().clear();
    _labelBox->graphics().fillRect({0, 0, label.width(), label.height()}, color);
    _shadow->graphics().clear();
    drawLabelShadow(_shadow->graphics(), {0, 0, label.width(), label.height()});
    align();
}

void Anchor::align()
{
    const QSizeF label = labelSize();
    const double stem = TimelineLayout::stemHeight(_pos);
    const bool up = _model->up();
    TimelineLayout::AnchorSlot slot{.label = label, .up = up, .row = _pos, .xOffset = _xOffset};
    const QRectF box = TimelineLayout::labelRect(slot);
    // Below the bar its height comes off, so that the place counts from the dot at the anchor's
    // own origin.
    const double top = up ? box.top() : box.top() - TimelineLayout::BAR_HEIGHT;
    _labelBox->setPosition(box.left(), top);
    _shadow->setPosition(box.left(), top);
    // The stem is drawn downwards from its own top, so above the bar it starts at -stem and ends
    // at the dot.
    _stem->setPosition(-TimelineLayout::STEM_WIDTH / 2, up ? -stem : 0);
    _thumb->setPosition(box.left(), top);
    _playOverlay->setPosition(box.left(), top);
    _textBar->setPosition(box.left() + _thumb->holderWidth(), top);
    if (_loading)
        _loading->setPosition(-_loading->width() / 2, up ? top - 30 : top + label.height() + 30 - _loading->height());
}

// Destroys the record along with the anchor. The listeners go first, so nothing the record raises
// while closing down reaches this object, and emptying the handlers lets go of whatever they
// captured.
void Anchor::destroy()
{
    if (_model) {
        _model->removeEventListeners(this);
        _model->destroy();
    }
    if (_loading)
        _loading->stop();
    _handlers = {};
    destroyAndReset(_textBar, _thumb);
    removeChildren();
    Sprite::destroy();
}

AnchorController::AnchorController(Ref<AssetLibraryLoader> assets, IconMaker icons)
    : _assets(std::move(assets)), _icons(std::move(icons))
{}

// Equal dates stay in the order they were added, by either path: upper_bound inserts behind its
// equals, and the stable sort leaves the newcomer at the end behind them. The ids count additions
// and say nothing about the place in the list.
Ref<Anchor> AnchorController::addNewAnchor(const Ref<AnchorModel>& model, bool announce)
{
    model->setId(_counter++);
    auto anchor =
        make<Anchor>(_assets->instanceClip("timeline_LoadingMC"), _icons("mcIconPlay"), _icons("mcIconLink"), model);
    const auto earlier = [](const Ref<Anchor>& a, const Ref<Anchor>& b) {
        return isFirstDateEarlier(a->model()->record().date, b->model()->record().date);
    };
    // Edited dates leave the list unsorted until the next add. A timeline being read comes in date order, so the
    // new one mostly goes to the end and turns no other over.
    size_t from = 0;
    // The binary search only works on a sorted list. The index is taken before the insert, which
    // invalidates the iterator.
    if (_sorted) {
        const auto at = std::upper_bound(_anchors.begin(), _anchors.end(), anchor, earlier);
        from = size_t(at - _anchors.begin());
        _anchors.insert(at, anchor);
    } else {
        _anchors.push_back(anchor);
        std::stable_sort(_anchors.begin(), _anchors.end(), earlier);
        _sorted = true;
        // Each watcher compares with the date it was given, so after a new sort they are set again
        // with the present dates.
        for (const Ref<Anchor>& other : _anchors)
            watchOrder(other->model());
    }
    watchOrder(model);
    // Alternately above and below; an anchor whose side stays the same is not drawn again.
    for (size_t i = from; i < _anchors.size(); ++i) {
        // Even places go above the bar, odd ones below. Inserting at place 2 of four turns the
        // former 2 and 3 over, now at 3 and 4, while 0 and 1 stay. The new record gets its side
        // set in any case.
        const Ref<AnchorModel>& record = _anchors[i]->model();
        if (record->up() != (i % 2 == 0) || record == model)
            record->setUp(i % 2 == 0);
    }
    if (announce)
        dispatchEvent(Event(CHANGED));
    return anchor;
}

void AnchorController::watchOrder(const Ref<AnchorModel>& model)
{
    // Drops this controller's earlier watcher, so that a record never has two with different
    // dates.
    model->removeEventListeners(this);
    // The date is captured by value as the one to compare with. The record is held weakly, because
    // it owns this listener and a strong reference would keep it alive for good. Any other date
    // clears the flag, even if the order happens to hold.
    model->addEventListener(Event::CHANGE,
                            {this, [this, weak = Weak<AnchorModel>(model), at = model->record().date](Event&) {
                                 if (const Ref<AnchorModel> changed = weak; changed && !(changed->record().date == at))
                                     _sorted = false;
                             }});
}

void AnchorController::deleteAnchor(const Ref<AnchorModel>& model)
{
    const auto found = std::find_if(_anchors.begin(), _anchors.end(),
                                    [&](const Ref<Anchor>& anchor) { return anchor->model() == model; });
    // Keeps the anchor alive past the erase: CHANGED goes out when the list no longer has it but
    // before it is destroyed. CHANGED is raised even if no anchor has this record.
    Ref<Anchor> removed;
    if (found != _anchors.end()) {
        removed = *found;
        _anchors.erase(found);
        model->removeEventListeners(this);
        removed->removeFromParent();
    }
    dispatchEvent(Event(CHANGED));
    if (removed)
        removed->destroy();
}

// The list is ordered by date, not by id, so it is searched from end to end. An unknown id gives
// an empty reference.
Ref<Anchor> AnchorController::getAnchorByID(unsigned id) const
{
    for (const Ref<Anchor>& anchor : _anchors)
        if (anchor->model()->id() == id)
            return anchor;
    return {};
}

void AnchorController::clear()
{
    _sorted = true;
    // The member is emptied before the first anchor is destroyed, so code that runs during the
    // teardown finds no half-destroyed anchors in the list.
    for (const Ref<Anchor>& anchor : std::exchange(_anchors, {})) {
        anchor->model()->removeEventListeners(this);
        anchor->removeFromParent();
        anchor->destroy();
    }
    _counter = 0;
}

void AnchorController::destroy()
{
    clear();
    _icons = {};
    EventDispatcher::destroy();
}

} // namespace vistrel::timeline
