#pragma once

#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/view/menus/MainMenuBar.h"
#include "boardSupport/BoardTest.h"

namespace vistrel {

/// A board in a Dutch classroom with the video window open, for the content tabs that the services fill.
class VideoWindowTest : public BoardTest {
protected:
    /// Opens the video window and, when given, the tab of that name.
    void openVideoWindow(const QString& tab = {})
    {
        startBoard({.locale = "nl_NL"});
        awaitReplies();
        app->menubar->openVideoFlyOut();
        settle();
        if (!tab.isEmpty()) {
            click(findByText(tab));
            settle();
        }
    }
    /// Lets the services answer and the tab's slides and fades run out.
    void settle()
    {
        for (int round = 0; round < 3; ++round) {
            awaitReplies();
            advance(1s);
        }
    }
    std::size_t placed() const { return app->currentPage()->smartObjectsLayer()->listObjects().size(); }
};

} // namespace vistrel
