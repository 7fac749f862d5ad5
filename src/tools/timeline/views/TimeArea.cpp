/*
 * Draws one period as a coloured block with a fitted caption and an edit button, and keeps the
 * list of such blocks sorted by start date. A block takes its width from its model, so whoever
 * lays it out sets that width and the block's position before calling draw. Drawing fixes the
 * button's corner first, then the button's visibility, then the caption, since each step reads the
 * one before. Presses and model changes leave through the handlers, while the controller announces
 * adds and deletes with an event.
 */
#include "tools/timeline/views/TimeArea.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "tools/timeline/utils/FewestCuts.h"

#include <algorithm>

namespace vistrel::timeline {

TimeArea::TimeArea(const Ref<DisplayObject>& editIcon, Ref<TimeAreaModel> model) : _model(std::move(model))
{
    // Index 1 puts the caption between the background and the edit button, both already added by
    // their member initialisers.
    _title = addChildAt(make<TextField>({.format = {.font = BaseStyles::defaultFontRegular,
                                                    .size = 15,
                                                    .color = 0xFFFFFF,
                                                    .bold = false,
                                                    .align = TextAlign::Center},
                                         .height = 22,
                                         .selectable = false,
                                         .mouseEnabled = false}),
                        1);
    _title->setAlpha(0.8);
    _title->setY(CAPTION_TOP);
    _background->setButtonMode(true);
    _background->addEventListener(MouseEvent::MOUSE_UP, {this, &TimeArea::pressed});
    _btnEdit->addChild(editIcon);
    _btnEdit->setButtonMode(true);
    _btnEdit->setMouseChildren(false);
    _btnEdit->addEventListener(MouseEvent::MOUSE_UP, {this, [this](MouseEvent& event) {
                                                          // Keeps the press from also reaching listeners on
                                                          // the sprites that hold the button.
                                                          event.stopPropagation();
                                                          _handlers.onEditClicked(*this);
                                                      }});
    _model->addEventListener(Event::CHANGE, {this, [this](Event&) {
                                                 // The block redraws at its present width first; a
                                                 // handler that then changes the width has to draw
                                                 // again.
                                                 draw();
                                                 _handlers.onChanged(*this);
                                             }});
}

void TimeArea::pressed(MouseEvent& event)
{
    // The caption line runs from 37 to 57 pixels down, both ends included; a press on its edge stays on it when
    // turning stage into block coordinates rounds it a hair off.
    constexpr double EDGE = 1e-6;
    const double y = _background->globalToLocal(event.stagePoint()).y();
    if (y >= CAPTION_TOP - EDGE && y <= CAPTION_TOP + 20 + EDGE)
        _handlers.onEditClicked(*this);
    else
        _handlers.onClicked(*this, event);
}

// Paints the block in up to two parts. With a width of 200, an overlap of 50 gives 0 to 50 half
// opaque and 50 to 200 solid; an overlap of 200 or more leaves no solid part, and 0 or less no
// half opaque one.
void TimeArea::paint(double overlap)
{
    const double width = std::max(0.0, _model->width());
    const Rgb color = _model->record().color;
    Graphics& g = _background->graphics();
    g.clear();
    if (overlap > 0)
        g.fillRect({0, 0, std::min(overlap, width), HEIGHT}, color, 0.5);
    if (overlap < width)
        g.fillRect({std::max(0.0, overlap), 0, width - std::max(0.0, overlap), HEIGHT}, color);
}

void TimeArea::draw()
{
    paint(0);
    const double width = std::max(0.0, _model->width());
    // The bottom right corner, in the block's own coordinates. Both placeButton and placeCaption
    // read it.
    _buttonAt = {width - _btnEdit->width(), HEIGHT - _btnEdit->height()};
    placeButton();
    setMode(_mode);
}

void TimeArea::liftButtonInto(const Ref<Sprite>& layer)
{
    layer->addChild(_btnEdit);
    placeButton();
}

void TimeArea::takeButtonBack()
{
    addChild(_btnEdit);
    placeButton();
}

void TimeArea::placeButton()
{
    // In the lifted layer the block's position is added: a block at 120 with its button at 80 puts
    // it at 200. The block therefore has to be in place before its button is lifted.
    _btnEdit->setPosition(_btnEdit->parent().get() == this ? _buttonAt : position() + _buttonAt);
}

void TimeArea::placeCaption()
{
    const double width = std::max(0.0, _model->width());
    _title->setWidth(width);
    fitCaption(width);
    // The edit icon's corner reaches up into the caption line: where a caption centred on the whole block would run
    // into it, the caption centres in the room left of the icon instead.
    const double iconLeft = _buttonAt.x();
    const bool iconInLine = _btnEdit->visible() && _buttonAt.y() < _title->y() + _title->height();
    // A centred text ends at half of width plus text width. With a width of 100 and the icon at
    // 80, a text of 50 ends at 75 and stays, while one of 70 would end at 85 and is fitted again
    // into 80.
    if (!iconInLine || (width + _title->textWidth()) / 2 <= iconLeft)
        return;
    _title->setWidth(std::max(0.0, iconLeft));
    fitCaption(iconLeft);
}

void TimeArea::fitCaption(double width)
{
    // Smaller, then cut, so that the caption never runs into the next period.
    const QString& text = _model->record().text;
    const double room = width - 6;
    // Tries the sizes 15 down to 11 and stops at the first that fits. When none does, the field
    // stays at 11 for the cutting below.
    for (double size = 15; size >= 11; --size) {
        _title->applyFormat({.size = size});
        _title->setText(text);
        if (_title->textWidth() <= room)
            return;
    }
    const auto shown = [&](qsizetype cuts) {
        if (cuts == 0)
            return text;
        // Four cuts turn "Renaissance" into "Renaiss...". Cutting every letter gives an empty text
        // rather than bare dots.
        return cuts >= text.size() ? QString() : text.left(text.size() - cuts).trimmed() + QStringLiteral("...");
    };
    const auto fits = [&](qsizetype cuts) {
        _title->setText(shown(cuts));
        return _title->textWidth() <= room;
    };
    // The trials write into the field itself, so the chosen text has to be set once more.
    _title->setText(shown(fewestCuts(text.size(), fits)));
}

void TimeArea::drawOverlap(double w)
{
    paint(std::min(w, _model->width()));
}

void TimeArea::setMode(int mode)
{
    _mode = mode;
    // A block narrower than the button hides it. The caption is placed afterwards because a hidden
    // button leaves it the whole width.
    _btnEdit->setVisible(mode == 1 && _model->width() >= _btnEdit->width());
    placeCaption();
}

void TimeArea::destroy()
{
    if (_model)
        _model->removeEventListeners(this);
    _handlers = {};
    // The button may stand in another layer, where removing the block's own children would not
    // reach it.
    _btnEdit->removeFromParent();
    removeChildren();
    Sprite::destroy();
}

Ref<TimeArea> TimeAreaController::addNewTimeArea(const Ref<TimeAreaModel>& model)
{
    auto area = make<TimeArea>(_assets->instanceClip("timeline_mcIconTimeLineEdit"), model);
    _timeAreas.push_back(area);
    // Sorting comes before the event, so listeners already find the new block in its place.
    sort();
    dispatchEvent(Event(CHANGED));
    return area;
}

void TimeAreaController::deleteTimeArea(const Ref<TimeAreaModel>& model)
{
    const auto found = std::find_if(_timeAreas.begin(), _timeAreas.end(),
                                    [&](const Ref<TimeArea>& area) { return area->model() == model; });
    if (found == _timeAreas.end())
        return;
    // Holds the block beyond its removal from the list. Listeners then see the list without it,
    // yet can still let go of the intact block, as Timeline does when it clears its layout; only
    // after that is it destroyed.
    const Ref<TimeArea> area = std::move(*found);
    _timeAreas.erase(found);
    area->removeFromParent();
    dispatchEvent(Event(CHANGED));
    area->destroy();
}

void TimeAreaController::sort()
{
    // Periods with the same start keep the order in which they were added.
    std::stable_sort(_timeAreas.begin(), _timeAreas.end(), [](const Ref<TimeArea>& a, const Ref<TimeArea>& b) {
        return isFirstDateEarlier(a->model()->record().first, b->model()->record().first);
    });
}

void TimeAreaController::clear()
{
    for (const Ref<TimeArea>& area : std::exchange(_timeAreas, {})) {
        area->removeFromParent();
        area->destroy();
    }
}

void TimeAreaController::destroy()
{
    clear();
    EventDispatcher::destroy();
}

} // namespace vistrel::timeline
