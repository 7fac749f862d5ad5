/*
 * Gives selection tests a started board whose zoom is reset, and helpers that put known objects on
 * the current page and then find them again on the stage. Everything goes through the app that
 * SetUp starts, so a derived fixture with its own SetUp has to run this one before it uses a
 * helper.
 */
#pragma once

#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/drawing/StrokePlacement.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/media/MediaController.h"
#include "board/selection/SelectAndTransform.h"
#include "board/stageObjects/StageObjectBitmap.h"
#include "board/transformTool/CustomControls.h"
#include "boardSupport/BoardTest.h"

namespace vistrel {

/// The page lies on the stage at its own size, so both have the same coordinates.
class SelectionTest : public BoardTest {
protected:
    void SetUp() override
    {
        startBoard();
        advance(2s);
        app->myZoomPan->zoomAndPan(1, {}, 0s);
    }

    Ref<StageObject> addBox(QRectF box)
    {
        const auto model = make<DrawingModel>();
        model->toolMode = DrawPathSubTypes::SHAPE;
        // With a brush size of zero only the fill shows. The path names the four corners and no
        // line back: a box at 10,20 of 30 by 40 goes from 10,20 to 40,20, 40,60 and 10,60.
        model->brushProperties = {.brushSize = 0, .fillColor = 0x35DB00, .fillOn = true};
        model->moveTo(box.topLeft());
        for (const QPointF corner : {box.topRight(), box.bottomRight(), box.bottomLeft()})
            model->lineTo(corner);
        return StrokePlacement::addToPage(*app, model);
    }

    Ref<StageObjectBitmap> addPicture()
    {
        // The element finds its image by this key, so the medium is added first. 100 pixels at a
        // scale of 2 make a picture 200 wide and high.
        const QString key =
            app->myMediaController->addMedia({}, {}, {.image = make<BitmapData>(100, 100, false, 0xFFCC3300)});
        const auto picture = make<StageObjectBitmap>(*app, app->currentPage()->smartObjectsLayer());
        picture->loadXML(Xml::parse(R"(<object x="300" y="200" scaleX="2" scaleY="2" predefinedStyle="noBorder"/>)")
                             .setAttribute("key", key));
        // The bitmap may come later than loadXML returns. A timeout marks the test as failed, but
        // the picture is still returned, then without a bitmap.
        EXPECT_TRUE(waitFor([&] { return bool(picture->bitmap()); }));
        return picture;
    }

    std::vector<Ref<StageObject>> objects() const { return app->currentPage()->smartObjectsLayer()->listObjects(); }
    Ref<StageObject> selected() const { return app->mySat->getCurrentTarget(); }
    /// The frame's own button with that icon; the menu bar has buttons of the same names.
    Ref<DisplayObject> frameButton(const QString& icon) const
    {
        for (const auto& shown : shownObjects()) {
            // The name alone would also match the menu bar's button, so the type decides. The
            // result is null while the frame shows no such button.
            if (shown->name() == icon && shown.as<CustomControl>())
                return shown;
        }
        return nullptr;
    }
    void control(int keyCode) { key(keyCode, Qt::ControlModifier); }
    // Rounding to whole coordinates keeps small fractions from a transform out of comparisons.
    QRect boxOf(const Ref<DisplayObject>& object) const { return object->getBounds(stage).toRect(); }
};

} // namespace vistrel
