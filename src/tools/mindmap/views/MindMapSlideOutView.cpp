/*
 * Stacks three button rows, a count label, a dividing line and a scrolling list of cards, and
 * passes the user's choices on to the manager and its menu. The manager is held weakly and looked
 * up again on each use after construction, because it may be gone before this view. Heights depend
 * on the menu: onSlideOutResize() fits the scroll area to the room below the line and then lets
 * the manager lay itself out. On destruction the manager is told last, once the controls have been
 * given up.
 */
#include "tools/mindmap/views/MindMapSlideOutView.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "toolFramework/ToolAppBase.h"
#include "toolFramework/taviro/ITaviroMenu.h"
#include "tools/mindmap/MindMapToolDocClass_483.h"
#include "tools/mindmap/managers/MindMapTaviroManager.h"
#include "tools/mindmap/views/MindMapCardsHolder.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel::mindmap {

MindMapSlideOutView::MindMapSlideOutView(MindMapTaviroManager& manager) : _manager(&manager)
{
    // A missing menu is allowed and gives a width of 205; the manager's document and its language
    // are read unchecked and must exist by now.
    const auto menu = manager.taviroMenu();
    _width = menu ? menu->maxContentWidth() : 205;
    const LanguageObject& language = *manager.doc()->language();
    IToolsIntface& icons = *ToolAppBase::toolBridge;
    // Rows are 27 high and placed 32 apart, which leaves a gap of 5.
    const auto row = [&](const QString& text, const char* icon, double y, Callback<void()> onClick) {
        auto button = addChild(make<ZdButton>(
            {.label = text, .width = _width, .height = 27, .align = TextAlign::Left, .onClick = std::move(onClick)}));
        button->addIcon(icons.getIcon(icon), {.autoPositioning = false, .minIconWidth = 30});
        button->setY(y);
        return button;
    };
    _received =
        row(language.get("recieved"), "mcIconDownloadToScreen", 0, {this, &MindMapSlideOutView::toggleExpanded});
    _received->setRightImage(icons.getIcon("mcIconDoubleArrowDown"));
    _pause = row(language.get("pauzeReceiving"), "mcIconPause", 32, {this, &MindMapSlideOutView::togglePause});
    // The cards are made further down; the lambda reads the member at the click, so the order does
    // no harm.
    _again = row(language.get("reset"), "mcIconAgain", 64, {this, [this] { _cards->clearAllCards(); }});
    _labelText = language.get("receivedWords");
    _label = addChild(
        make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.size = 12, .color = BaseStyles::colorBlue, .width = _width}));
    _label->setY(101);
    // The label needs its text first, as its height then places the line and the scroll area.
    updateLabelReceivedWords(0);
    const double lineY = _label->y() + _label->height() + 5;
    graphics().lineStyle(1, BaseStyles::colorBlue_50);
    graphics().moveTo(0, lineY);
    graphics().lineTo(_width, lineY);
    // 6 narrower than the scroll area, which itself leaves 27 at the right: a width of 205 gives
    // 178 for the area and 172 for the cards.
    _cards = make<MindMapCardsHolder>(*this, _width - 27 - 6);
    _scroll = addChild(make<ZdThrowScroll>({.content = _cards,
                                            .bounds = {0, 0, _width - 27, 100},
                                            .drawBackground = false,
                                            .useScrollBar = true,
                                            .useThrow = false}));
    _scroll->setY(lineY + 5);
    _scroll->activateListeners(true);
    // Replaces the provisional height of 100. It uses both the scroll and the cards, so it has to
    // come after them.
    onSlideOutResize();
}

void MindMapSlideOutView::updateLabelReceivedWords(int count)
{
    _label->setText(_labelText + QStringLiteral(" (%1)").arg(count));
}

void MindMapSlideOutView::toggleExpanded()
{
    const Ref<MindMapTaviroManager> manager = _manager;
    const auto menu = manager ? manager->taviroMenu() : nullptr;
    if (!menu)
        return;
    IToolsIntface& icons = *ToolAppBase::toolBridge;
    // The menu's own state decides, not a flag kept here. The arrow shows what the next press will
    // do: up while open, down while closed.
    if (menu->expanded()) {
        _received->setRightImage(icons.getIcon("mcIconDoubleArrowDown"));
        menu->collapse(true);
    } else {
        _received->setRightImage(icons.getIcon("mcIconDoubleArrowUp"));
        menu->expand(0, true);
    }
}

void MindMapSlideOutView::togglePause()
{
    // Flips even when the manager is gone; the message and the new caption then stay out.
    _paused = !_paused;
    const Ref<MindMapTaviroManager> manager = _manager;
    if (!manager)
        return;
    manager->sendWaitScreen(_paused);
    const LanguageObject& language = *manager->doc()->language();
    _pause->setLabelText(language.get(_paused ? "resumeReceiving" : "pauzeReceiving"));
    _pause->addIcon(ToolAppBase::toolBridge->getIcon(_paused ? "mcIconPlay" : "mcIconPause"),
                    {.autoPositioning = false, .minIconWidth = 30});
}

void MindMapSlideOutView::onSlideOutResize()
{
    const Ref<MindMapTaviroManager> manager = _manager;
    const auto menu = manager ? manager->taviroMenu() : nullptr;
    // With a content height of 400 and the scroll at 130, 260 remain. A menu too low for the rows
    // would give a negative height, which is raised to 0.
    const double height = menu ? menu->maxContentHeight() - _scroll->y() - 10 : 100;
    _scroll->updateDimensions({0, 0, _width - 27, std::max(0.0, height)});
    _scroll->setContentY(_cards->y());
    if (manager)
        manager->resize();
}

void MindMapSlideOutView::activateListeners(bool on)
{
    // Reaches the cards alone; the scroll was switched on in the constructor and is not touched.
    _cards->activateListeners(on);
}

void MindMapSlideOutView::destroy()
{
    destroyAndReset(_cards, _received, _pause, _again, _label, _scroll);
    removeChildren();
    // The controls are already released here, so the manager must not reach for the cards or the
    // scroll through this view.
    if (const Ref<MindMapTaviroManager> manager = _manager)
        manager->onSlideContentDestroyed();
    Sprite::destroy();
}

} // namespace vistrel::mindmap
