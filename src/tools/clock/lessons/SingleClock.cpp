#include "tools/clock/lessons/SingleClock.h"

#include "tools/clock/view/ClockControls.h"

namespace vistrel {

namespace {

/// The button names the numbering that its next press gives.
constexpr std::array NEXT_NUMBERING{"24", "60", "-", "12"};

} // namespace

SingleClock::SingleClock(const ClockContext& context, const Variant& variant)
    : ClockLesson(context), _clock(addClock(variant.layout)), _stateKey(variant.stateKey)
{
    _clock->set12hourClock(variant.layout.digital && context.startsWith12Hours());
    if (variant.startTime)
        _clock->setTime(*variant.startTime);
    if (variant.numberingButton) {
        const auto next = [this] { showNumbering(_numbering % ClockDial::NUMBERINGS + 1); };
        _numberingButton = addChild(ClockControls::squareButton(NEXT_NUMBERING.front(), {this, next}));
        _numberingButton->setName("numbering");
        _numberingButton->setPosition(*variant.numberingButton);
    }
    if (variant.jumpButtons)
        addChild(ClockControls::jumpButtons(context, {_clock, &ClockComponent::addToTime}, false, 7))
            ->setPosition(*variant.jumpButtons);
}

void SingleClock::showNumbering(int numbering)
{
    _numbering = std::clamp(numbering, 1, ClockDial::NUMBERINGS);
    _numberingButton->setText(NEXT_NUMBERING.at(_numbering - 1));
    _clock->changeCijfers(_numbering);
}

void SingleClock::save(QJsonObject& state) const
{
    state[_stateKey] = _clock->save();
    if (_numberingButton)
        state["verdeling"] = _numbering;
}

void SingleClock::load(const QJsonObject& state)
{
    // The clock and its numbering come back each without the other, which then stays as it starts, where a lost one
    // dropped the other and the next save wrote the start over it.
    if (state.contains(_stateKey))
        _clock->load(state[_stateKey].toObject());
    if (_numberingButton && state.contains("verdeling"))
        showNumbering(toInt(state["verdeling"]));
}

} // namespace vistrel
