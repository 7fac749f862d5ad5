#include "tools/clock/lessons/RunningClock.h"

#include "tools/clock/view/ClockControls.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

RunningClock::RunningClock(const ClockContext& context) : ClockLesson(context)
{
    _clock = addClock({.dial = {{0, 10}},
                       .digital = {{400, 198}},
                       .toggle = {{633, 287}},
                       .words = {{400, 334, 1.174}},
                       .sky = {{400, -8}},
                       .partOfDay = {{400, 123}},
                       .draggable = true,
                       .spinners = true},
                      {19, 23});
    _clock->setScale(1.2);
    _clock->addEventListener(ClockComponent::TIMEMODECHANGED, {this, [this] { _realTime->setSelected(false); }});

    const auto row = context.menu->addChild(make<XRow>());
    _realTime = make<ZdCheckbox>({.label = context.text("echtetijd"),
                                  .onClick = {this, [this] { _clock->setRealTime(_realTime->selected()); }}});
    _realTime->setSelected(true);
    _realTime->setTextWidth(120);
    row->addMC(_realTime)->setY(4);
    _numberings = context.menu->addChild(make<ZdFlyoutArea>({.content = createNumberingChoices()}));
    row->addMC(ClockControls::menuButton(context.text("indeling"), {this, [this] { _numberings->toggleVisibility(); }}),
               {.extraOffset = 10, .attached = _numberings});
}

Ref<Sprite> RunningClock::createNumberingChoices()
{
    constexpr double TILE = 125, GAP = 4, PICTURE = 113;
    constexpr ButtonStyle tileStyle{BaseStyles::colorBlue_7, {}, BaseStyles::colorBlue_25};
    const auto grid = make<Sprite>();
    for (int index = 0; index < ClockDial::NUMBERINGS; ++index) {
        const auto choose = [this, index] {
            _numberings->close();
            _clock->changeCijfers(index + 1);
        };
        const auto tile = grid->addChild(make<ZdButton>({.width = TILE,
                                                         .height = TILE,
                                                         .onClick = {this, choose},
                                                         .style = tileStyle,
                                                         .callbackOnMouseUp = false}));
        tile->setName(QString("numbering%1").arg(index + 1));
        // NOLINTNEXTLINE(bugprone-integer-division): the row
        tile->setPosition(index % 2 * (TILE + GAP), index / 2 * (TILE + GAP));

        const auto dial = tile->addChild(make<ClockDial>());
        dial->setNumbering(index + 1);
        dial->showHands(305, 60);
        dial->showSeconds({});
        dial->setScale(PICTURE / ClockDial::SIZE);
        dial->setPosition(QPointF(1, 1) * (TILE - PICTURE) / 2);
        dial->setMouseChildren(false);
        dial->setMouseEnabled(false);
    }
    return grid;
}

void RunningClock::save(QJsonObject& state) const
{
    state = {{"version", VERSION}, {"clockData", _clock->save()}, {"realTime", _realTime->selected()}};
}

void RunningClock::load(const QJsonObject& state)
{
    if (!hasKnownVersion(state))
        return;
    if (state.contains("clockData"))
        _clock->load(state["clockData"].toObject());
    if (state.contains("realTime"))
        _realTime->setSelected(toBool(state["realTime"]));
}

} // namespace vistrel
