/*
 * Builds one line of the result list from fixed positions: the word, the wrong answer if there is
 * one, and a mark from the asset library.
 */
#include "tools/ofof/views/ResultRow.h"

#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "toolFramework/AssetLibraryLoader.h"

namespace vistrel {

namespace {

constexpr double BOX_WIDTH = 140;
constexpr double BOX_HEIGHT = 25;
// The word box ends at 140, the answer box runs from 150 to 290 and the mark starts at 300, so the
// columns don't overlap.
constexpr double ANSWER_X = 150;
constexpr double MARK_SIZE = 15;
constexpr QPointF MARK_AT{300, 3};

Ref<TextField> wordBox(const QString& text, Rgb colour)
{
    return make<TextField>(TextField::Options{
        .text = text,
        .format = {.font = "Ubuntu_Bold", .size = 18, .color = colour, .bold = true, .align = TextAlign::Left},
        .width = BOX_WIDTH,
        .height = BOX_HEIGHT,
        .mouseEnabled = false});
}

} // namespace

ResultRow::ResultRow(AssetLibraryLoader& library, const QString& word, const QString& answered, bool right)
{
    addChild(wordBox(word, 0x54AE03))->setName("word");
    // A right answer gets no second box; the mark keeps its place, so the marks line up down the
    // list.
    if (!right) {
        const auto answer = addChild(wordBox(answered, 0xC43828));
        answer->setName("answered");
        answer->setX(ANSWER_X);
    }
    const auto mark = addChild(library.instanceClip(right ? "ofof_checkMark" : "ofof_redCross"));
    mark->setName("mark");
    mark->setWidth(MARK_SIZE);
    mark->setHeight(MARK_SIZE);
    mark->setPosition(MARK_AT);
}

} // namespace vistrel
