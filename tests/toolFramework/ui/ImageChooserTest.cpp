/*
 * Takes the image chooser through picking, removing and replacing a picture, with one fake object
 * as bridge, document and media store. The fake keeps the latest browser request and the latest
 * load request, and the test answers them by calling their callbacks. Each bitmap fetched counts
 * as a use and each disposal takes one off, so the count must be back at zero whenever the chooser
 * holds no picture.
 */
#include "core/input/MouseInputControler.h"
#include "core/interfaces/document/IDocument.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/models/SelectMediaModel.h"
#include "platform/graphics/BitmapData.h"
#include "support/StageTest.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "toolFramework/ui/IImageBridge.h"
#include "toolFramework/ui/ZdImageChooser.h"
#include "widgets/assets/Assets.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"

namespace vistrel {
namespace {

/// The bridge, the document and a media store that holds one red picture.
struct Program final : IImageBridge, IDocument, IMediaController {
    // Keeps only the newest request. The test fills in its imageKey before calling onSelected, as
    // a user's choice would.
    void showMediaBrowser(const Ref<SelectMediaModel>& request) override { choice = request; }
    void loadImage(const Ref<GetImageModel>& request) override { load = request; }

    QString title() const override { return {}; }
    void setTitle(const QString&) override {}
    double sectorWidth() const override { return 0; }
    double sectorHeight() const override { return 0; }
    bool active() const override { return true; }
    Ref<IMediaController> mediaController() const override { return const_cast<Program*>(this); }

    QString addMedia(const QString&, const QString&, const MediaContent&) override { return {}; }
    // Only "red" is in the store; other keys come back empty, which sends the chooser to
    // loadImage.
    QString hasMedia(const QString& key, const QString&) const override { return key == "red" ? key : ""; }
    Ref<BitmapData> getBitmapData(const QString&, bool) override
    {
        ++uses;
        return make<BitmapData>(400, 200, false, 0xFFFF0000);
    }
    QByteArray getByteData(const QString&) const override { return {}; }
    QString getSoundKey(const QString& key) const override { return key; }
    // Differs from the key that was picked, so the test can tell that the chooser reports the
    // converted key.
    QString getKey(const QString&) const override { return "uploaded"; }
    void disposeMedia(const QString&) override { --uses; }

    Ref<SelectMediaModel> choice;
    Ref<GetImageModel> load;
    int uses = 0;
};

using ImageChooserTest = StageTest;

TEST_F(ImageChooserTest, ItShowsOnlyTheLatestAnswerAndGivesEveryUseBack)
{
    MouseInputControler::getInstance(stage);
    const auto program = make<Program>();
    const auto icons = make<Assets>();
    const auto chooser = show(make<ZdImageChooser>({.toolsBridge = program,
                                                    .document = program,
                                                    .icons = icons,
                                                    .loaderAnimation = make<ZdLoadingIcon>(icons, 60)}));
    saveScreenshot("imageChooser");

    click(findByName("mcIconIllustrations"));
    EXPECT_EQ(program->choice->mediaType, "illustration");
    // The buttons are gone while the media browser is open, and a failed selection brings them
    // back.
    EXPECT_FALSE(findByName("mcIconImages"));
    program->choice->onSelectError();
    click(findByName("mcIconImages"));
    program->choice->imageKey = "red";
    program->choice->onSelected();
    // The left edge is red at half height while a point near the top is white: the picture, twice
    // as wide as high, is fitted whole and leaves a band free.
    EXPECT_EQ(pixel({3, 50}), 0xFF0000u);
    EXPECT_EQ(pixel({50, 10}), 0xFFFFFFu);
    EXPECT_EQ(chooser->imageKey(), "uploaded");
    // With a picture in place the same button removes it and gives its use back.
    click(findByName("mcIconImages"));
    EXPECT_FALSE(chooser->hasImage());
    EXPECT_EQ(program->uses, 0);

    // Not in the store, so this starts a load, which the next line makes outdated by taking "red"
    // from the store.
    chooser->setImageWithKey("elsewhere");
    chooser->setImageWithKey("red");
    // Both answers belong to the outdated load; neither may clear or replace the red picture.
    program->load->onLoadedError();
    program->load->onLoaded();
    EXPECT_TRUE(chooser->hasImage());
    chooser->destroy();
    // A second call must not release the picture again, or the count would end at -1.
    chooser->destroy();
    EXPECT_EQ(program->uses, 0);
}

} // namespace
} // namespace vistrel
