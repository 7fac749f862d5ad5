#pragma once

#include "board/draw/models/DrawingModel.h"
#include "board/mediaObjects/ZdDrawPathObject.h"
#include "board/view/taviro/sendScreen/SendScreenResultsInbox.h"
#include "board/view/taviro/sendScreen/ZdDraggableScreenShot.h"
#include "board/view/taviro/sendScreen/dropKit/ZdDropContainer.h"
#include "boardSupport/BoardTest.h"
#include "platform/display/Stage.h"
#include "toolFramework/taviro/TaviroUserModel.h"

#include <QBuffer>

namespace vistrel::test {

/// A pupil's screen as the pupils' app sends it: Base64 of XML whose elements are objects, here one line.
inline QString pupilScreen(QPointF from = {100, 100}, QPointF to = {700, 400}, int objectID = 7)
{
    const auto holder = make<Sprite>();
    const auto line = make<DrawingModel>();
    line->moveTo(from);
    line->lineTo(to);
    line->brushProperties = {.brushSize = 12, .lineColor = 0xCC0000};
    const auto path = make<ZdDrawPathObject>(holder);
    path->loadDrawingModel(line);
    QString element = path->saveXML(0);
    element.replace("objectID=\"0\"", QString("objectID=\"%1\"").arg(objectID));
    return QString::fromLatin1(("<screen>" + element + "</screen>").toUtf8().toBase64());
}

/// A JPEG of one colour, in Base64, as the teacher's page is sent.
inline QString pagePicture(QColor colour, QSize size = {1024, 576})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 80);
    return QString::fromLatin1(bytes.toBase64());
}

/// The inbox as the results window shows it: drawing bar, enlarge button and trash, at the top left of the stage.
class InboxTest : public BoardTest {
protected:
    Ref<SendScreenResultsInbox> makeInbox(const QString& mode = "169", bool drawing = true)
    {
        auto made = make<SendScreenResultsInbox>(SendScreenResultsInboxModel{
            .stage = stage,
            .icons = Ref<IIconsIntFace>(app),
            .iconsClass = Ref<IIconClassIntFace>(app),
            .onItemRemoved = {unowned, [this](const Ref<ITaviroScreenShot>& card) { removed.push_back(card); }},
            .showDrawButtons = drawing,
            .showEnlargeButton = true,
            // As the results window answers: the whole stage without the row, or back beside the classroom bar.
            .onEnlarge = {unowned,
                          [this] {
                              enlargements.push_back(true);
                              inbox->setSize(1300, 700, false, true, true);
                          }},
            .onEnlargeClosed = {unowned,
                                [this] {
                                    enlargements.push_back(false);
                                    inbox->setSize(749, 499, true, true, false);
                                }},
            .onGetFullScreenSize = {unowned, [] { return QRectF(0, 0, 1300, 700); }}});
        made->setup();
        made->activateButtons(true);
        made->setMode(mode);
        show(Ref<DisplayObject>(made), {20, 40});
        return made;
    }

    Ref<ZdDraggableScreenShot> arrive(const QString& name, const QString& screen = pupilScreen())
    {
        const auto pupil = make<TaviroUserModel>("s-" + name, name);
        auto card = inbox->addInboxItem(pupil, screen).as<ZdDraggableScreenShot>();
        advance(1s);
        return card;
    }

    std::vector<QString> namesIn(const Ref<ZdDropContainer>& container) const
    {
        std::vector<QString> names;
        for (const auto& item : container->items())
            names.push_back(item.as<ZdDraggableScreenShot>()->text());
        return names;
    }

    /// The page picture arrives decoded on a later turn.
    void giveBackground(const Ref<SendScreenResultsInbox>& panel, QColor colour)
    {
        panel->setBackground(pagePicture(colour));
        ASSERT_TRUE(waitFor([&] { return bool(panel->backgroundPixels()); }));
    }

    QPointF centreOf(const Ref<DisplayObject>& object) const { return object->getBounds(stage).center(); }

    void SetUp() override
    {
        BoardTest::SetUp();
        inbox = makeInbox();
    }

    void TearDown() override
    {
        inbox->destroy();
        inbox = {};
        BoardTest::TearDown();
    }

    Ref<SendScreenResultsInbox> inbox;
    std::vector<Ref<ITaviroScreenShot>> removed;
    /// True for each call to enlarge the panel, false for each to make it normal again.
    std::vector<bool> enlargements;
};

} // namespace vistrel::test
