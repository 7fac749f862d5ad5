/*
 * Draws a picture of the button variants, one captioned row for each, for comparison by eye or
 * against a stored image. Every variant is described by a function that builds one button, and a
 * shared helper turns it into a row of four states. The rows gather in the fixture and are written
 * out by the closing save, so a new variant has to be added before it.
 */
#include "Gallery.h"
#include "widgets/ui/buttons/ZdAreaRender.h"
#include "widgets/ui/buttons/ZdButtonLinks.h"
#include "widgets/ui/buttons/ZdButtonRightText.h"
#include "widgets/ui/buttons/ZdButtonToggle.h"

namespace vistrel {

namespace {

TEST_F(Gallery, Buttons)
{
    const auto addStates = [&](const QString& caption, const std::function<Ref<ZdButton>()>& create) {
        // The function runs four times because each state needs a button of its own. From left to
        // right they are at rest, under the pointer, checked and disabled; the hover look is set
        // by calling doOver directly, without moving a pointer.
        const std::vector buttons{create(), create(), create(), create()};
        buttons[1]->doOver();
        buttons[2]->setChecked(true);
        buttons[3]->setButtonEnabled(false);
        addRow(caption, {buttons.begin(), buttons.end()});
    };
    addStates("Text", [] { return make<ZdButton>({.label = "Start again"}); });
    addStates("One line", [] { return make<ZdButton>({.label = "Save", .multiLine = false}); });
    // Long enough to show how a label that does not fit is drawn at the default width.
    addStates("Too long", [] { return make<ZdButton>({.label = "Præsentationen gemmes på skolen"}); });
    addStates("Narrow", [] { return make<ZdButton>({.label = "100", .width = 27}); });
    addStates("Two lines", [] { return make<ZdButton>({.label = "Show all of the answers", .height = 42}); });
    addStates("Icon", [&] { return make<ZdButton>({.width = 27, .icon = icons->getIcon(Icons::ICONCLOSE)}); });
    addStates("Round, border", [&] {
        auto button = make<ZdButton>({.width = 27, .icon = icons->getIcon(Icons::ICONPLAY)});
        button->setRadius(27);
        button->setBorderVisible(true);
        return button;
    });
    addStates("Menu entry", [&] {
        auto button = make<ZdButton>({.label = "Print", .width = 150, .align = TextAlign::Left});
        button->addIcon(icons->getIcon(Icons::ICONPRINT), {.autoPositioning = false, .minIconWidth = 30});
        return button;
    });
    addStates("Auto size", [&] {
        auto button = make<ZdButton>({.label = "Share", .autoSize = true, .autoSizePadding = 10, .multiLine = false});
        button->addIcon(icons->getIcon(Icons::ICONSHARE), {.autoPositioning = false});
        return button;
    });
    addStates("Link", [] { return make<ZdButtonLink>({.label = "Page 12", .align = TextAlign::Left}); });
    addStates("Text link",
              [] { return make<ZdTextLink>({.label = "My lessons", .autoSizePadding = 5, .multiLine = false}); });
    addStates("Right text", [] {
        auto button = make<ZdButtonRightText>({.label = "Received screens", .width = 150});
        button->setRightTextFieldText("(0/4)");
        return button;
    });
    addStates("Toggle", [] { return make<ZdButtonToggle>({.label = "Show border", .width = 150}); });
    // These are bare backgrounds and not buttons, so they bypass the helper and have no states.
    addRow("Areas", {ZdAreaRender::renderEmbossed({27, 27}), ZdAreaRender::renderBorderAndOuterLight({27, 27})});
    save("buttons");
}

} // namespace

} // namespace vistrel
