/*
 * Declares the clock tools as a table that pairs each tool id with a way to create its lesson and,
 * for some, a fixed area. The lesson() helpers wrap a lesson class and its settings in a function
 * that builds the lesson only when a tool asks for it with its context. ClockTool takes its id,
 * card size and menu bar setting from these entries, so a new clock tool starts with a new row
 * here.
 */
#include "tools/clock/ClockVariants.h"

#include "tools/clock/lessons/ClockSums.h"
#include "tools/clock/lessons/RunningClock.h"
#include "tools/clock/lessons/SingleClock.h"
#include "tools/clock/lessons/TwoClockLesson.h"

namespace vistrel {

namespace {

// The settings are captured by value, since the braces at the call make a temporary that is gone
// long before a lesson is created. Each call of the returned function makes a new lesson from the
// same settings.
template <class Lesson>
auto lesson(const typename Lesson::Variant& variant)
{
    return [variant](const ClockContext& context) { return make<Lesson>(context, variant); };
}

// For lessons that take nothing but the context; the number of arguments selects between the two
// helpers.
template <class Lesson>
auto lesson()
{
    return [](const ClockContext& context) { return make<Lesson>(context); };
}

std::vector<ClockVariant> declareVariants()
{
    using Face = ExplanationWindow::Face;
    const QRectF plain(0, 0, 700, 400);
    // The numbering button stands in a corner of the dial, and the switch between 12 and 24 hours under the display,
    // since both can read "24".
    const auto withSky = lesson<SingleClock>({.layout = {.dial = {{12, 20}},
                                                         .digital = {{384.45, 157.75}},
                                                         .toggle = {{617.45, 246.75}},
                                                         .sky = {{384.45, 20}},
                                                         .partOfDay = {{384.45, 249}},
                                                         .draggable = true},
                                              .numberingButton = {{335, 343}}});
    // An entry with an area gets a card of that size and no menu bar; one without, such as 301,
    // gets the menu bar and the default bounds. The area need not start at zero: for 368 it begins
    // at x 150, which leaves 20 between the card's edge and the dial at 170. Ids must be unique,
    // as the tools are registered under them.
    return {
        {289, withSky, plain},
        {364, withSky, plain},
        {367,
         lesson<SingleClock>(
             {.layout = {.dial = {{20, 20}}, .digital = {{404, 158}}, .toggle = {{637, 247}}, .draggable = true},
              .numberingButton = {{343, 343}}}),
         plain},
        {368,
         lesson<SingleClock>(
             {.layout = {.dial = {{170, 16}}, .draggable = true}, .numberingButton = {{491.45, 343.75}}}),
         QRectF(150, 0, 400, 400)},
        {369,
         lesson<SingleClock>(
             {.layout = {.digital = {{107, 124.4, 1.8}}, .toggle = {{526.4, 284.6, 1.8}}, .spinners = true}}),
         plain},
        {307,
         lesson<SingleClock>({.layout = {.dial = {{100, 12}}, .words = {{130.5, 382, 1.3}}},
                              .jumpButtons = {{548, 43}},
                              .startTime = ClockTime(18, 0),
                              .stateKey = "clockApp"}),
         QRectF(0, 0, 700, 450)},
        {308,
         lesson<SingleClock>({.layout = {.digital = {{68, 66, 1.6}}, .toggle = {{463, 206}}},
                              .jumpButtons = {{548.05, 43.6}},
                              .stateKey = "clockApp"}),
         QRectF(0, 0, 700, 280)},
        {301, lesson<RunningClock>()},
        {302, lesson<ClockSums>({.layout = {.digital = {{26.7, 62, 0.852}}, .words = {{26.7, 142}}},
                                 .stepControl = ClockSums::StepControl::DropDown})},
        {303, lesson<ClockSums>({.layout = {.dial = {{48.1, 8, 0.52}}, .words = {{26.7, 200}}}})},
        {304, lesson<TimeDifference>(
                  {.layout = {.dial = {{32.5, 30}}, .draggable = true}, .explanationFace = Face::Analog})},
        {305, lesson<TimeDifference>(
                  {.layout = {.digital = {{37, 155.4, 1.3}}, .toggle = {{339.9, 271.1, 1.3}}, .spinners = true},
                   .explanationFace = Face::Digital})},
        {306, lesson<TrainDeparture>()},
    };
}

} // namespace

const std::vector<ClockVariant>& clockVariants()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing.
    static const std::vector<ClockVariant> variants = declareVariants();
    return variants;
}

} // namespace vistrel
