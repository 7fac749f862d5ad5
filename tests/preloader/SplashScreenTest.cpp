/*
 * Shows the start screen without a connection and checks the fonts at both ends of its notice.
 */
#include "preloader/view/SplashScreen.h"
#include "platform/text/TextField.h"
#include "preloader/PreloaderSharedConfig.h"
#include "support/StageTest.h"

using namespace vistrel;
using preloader::SplashScreen;

namespace {

TEST_F(StageTest, TheEmphasisOfTheNoConnectionNoticeIsInTheBoldFace)
{
    const auto screen = show(make<SplashScreen>(make<preloader::PreloaderSharedConfig>()));
    screen->setMode(SplashScreen::Mode::NoConnection);
    Ref<TextField> notice;
    // The notice is recognised by a word in its text; should several fields contain it, the last
    // one counts.
    for (const auto& field : findAll<TextField>()) {
        if (field->text().contains("internet"))
            notice = field;
    }
    ASSERT_TRUE(notice);
    saveScreenshot("start-no-connection");
    // The first line is plain, the second the emphasis.
    const int end = int(notice->text().size());
    // Ten characters at each end stand for the two lines: in a text of 60 these are 0 to 10 and 50
    // to 60.
    EXPECT_EQ(notice->getTextFormat(0, 10).font, "Ubuntu");
    EXPECT_EQ(notice->getTextFormat(end - 10, end).font, "Ubuntu_Bold");
}

} // namespace
