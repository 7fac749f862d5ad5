/*
 * Shows one large clock, with a tick box for the real time and a flyout with a picture of each
 * numbering. The tick box and the clock act on each other: a click sets the clock's real-time
 * mode, and a TIMEMODECHANGED event from the clock clears the tick. A choice in the flyout goes
 * straight to the clock, so the numbering isn't kept here.
 */
#include "tools/clock/lessons/RunningClock.h"

#include "toolFramework/objectTypes/buttons/ButtonGroup.h"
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
    // The tick box is made below, but the callback only reads _realTime when the event comes.
    _clock->addEventListener(ClockComponent::TIMEMODECHANGED, {this, [this] { _realTime->setSelected(false); }});

    const auto row = context.menu->addChild(make<XRow>());
    _realTime = make<ZdCheckbox>({.label = context.text("echtetijd"),
                                  .onClick = {this, [this] { _clock->setRealTime(_realTime->selected()); }}});
    _realTime->setSelected(true);
    _realTime->setTextWidth(120);
    row->addMC(_realTime)->setY(4);
    // The choices are built before _numberings is set; their callback needs it only at a press.
    _numberings = context.menu->addChild(make<ZdFlyoutArea>({.content = createNumberingChoices()}));
    row->addMC(ClockControls::menuButton(context.text("indeling"), {this, [this] { _numberings->toggleVisibility(); }}),
               {.extraOffset = 10, .attached = _numberings});
}

Ref<Sprite> RunningClock::createNumberingChoices()
{
    GridPreset grid = BaseStyles::getGridTypeImage50();
    grid.itemColumnCount = 2;
    grid.itemWidth = grid.itemHeight = 125;
    std::vector<ButtonGroup::Item> items;
    for (int numbering = 1; numbering <= ClockDial::NUMBERINGS; ++numbering) {
        const auto dial = make<ClockDial>();
        dial->setNumbering(numbering);
        // Hands at ten past ten: 10 * 30 + 10 / 2 = 305 degrees for the hours and 10 * 6 = 60 for
        // the minutes.
        dial->showHands(305, 60);
        dial->showSeconds({});
        dial->setScale(grid.itemWidth / ClockDial::SIZE);
        items.push_back({.picture = dial});
    }
    _numberingChoices =
        make<ButtonGroup>(grid, items, ButtonGroup::Report{}, ButtonGroup::Report{this, [this](int index, const auto&) {
                                                                                      _numberings->close();
                                                                                      // Buttons count from 0 and numberings from 1, so the
                                                                                      // first button gives numbering 1.
                                                                                      _clock->changeCijfers(index + 1);
                                                                                  }});
    for (const auto& button : _numberingChoices->buttonGroupItems())
        button->setName(QString("numbering%1").arg(button->itemIndex + 1));
    return _numberingChoices->buttonGroupMC;
}

void RunningClock::save(QJsonObject& state) const
{
    state = {{"version", VERSION}, {"clockData", _clock->save()}, {"realTime", _realTime->selected()}};
}

void RunningClock::load(const QJsonObject& state)
{
    // Beyond the version no key is required: a part that is lacking stays as it was.
    if (!hasKnownVersion(state))
        return;
    if (state.contains("clockData"))
        _clock->load(state["clockData"].toObject());
    // After the clock, so that a TIMEMODECHANGED during its loading can't clear the tick that was
    // saved.
    if (state.contains("realTime"))
        _realTime->setSelected(toBool(state["realTime"]));
}

} // namespace vistrel
