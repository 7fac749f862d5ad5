#include "tools/taviroRace/views/RaceWinnerView.h"

#include "core/style/BaseStyles.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace vistrel {

RaceWinnerView::RaceWinnerView(Options options) : _options(std::move(options))
{
    render();
}

void RaceWinnerView::render()
{
    if (_options.stageStand) {
        addChild(_options.stageStand);
        _options.stageStand->setName("podium");
        _options.stageStand->setPosition(_options.standAt);
    }
    for (std::size_t index = 0; index < _winners.size(); ++index) {
        const Place& place = _options.places.at(index);
        auto field = addChild(make<TextField>(TextField::Options{.format = {.font = BaseStyles::defaultFont,
                                                                            .size = NAME_SIZE,
                                                                            .color = _options.color,
                                                                            .bold = true,
                                                                            .align = place.align},
                                                                 .width = NAME_WIDTH,
                                                                 .height = 30,
                                                                 .selectable = false,
                                                                 .mouseEnabled = false}));
        field->setName("winner" + QString::number(index + 1));
        field->setPosition(place.at);
        _winners.at(index) = field;
    }
}

Ref<TextField> RaceWinnerView::getWinnerTextField(int place) const
{
    if (place < 1 || place > int(_winners.size()))
        return {};
    return _winners.at(std::size_t(place) - 1);
}

void RaceWinnerView::fitName(std::size_t place)
{
    const Ref<TextField>& field = _winners.at(place);
    // The race writes the whole name; a page shown again still holds what was shown of it.
    if (field->text() != _shown.at(place))
        _names.at(place) = field->text();
    constexpr double SMALLEST = 12;
    const double room = _options.places.at(place).room;
    field->applyFormat({.size = NAME_SIZE});
    field->setText(_names.at(place));
    if (field->textWidth() > room) {
        field->applyFormat({.size = std::max(SMALLEST, NAME_SIZE * room / field->textWidth())});
        QString shown = _names.at(place);
        while (field->textWidth() > room && shown.size() > 1) {
            shown.chop(shown.size() > 1 && shown.back().isLowSurrogate() ? 2 : 1);
            field->setText(shown.trimmed() + QStringLiteral("…"));
        }
    }
    _shown.at(place) = field->text();
}

void RaceWinnerView::setVisible(bool visible)
{
    if (visible) {
        for (std::size_t place = 0; place < _winners.size(); ++place) {
            if (_winners.at(place))
                fitName(place);
        }
        _options.onShow();
    }
    IRaceFinishView::setVisible(visible);
}

void RaceWinnerView::destroy()
{
    removeChildren();
    _options.stageStand.reset();
    _options.onShow = {};
    for (auto& field : _winners)
        field.reset();
}

} // namespace vistrel
