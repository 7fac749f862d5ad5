/*
 * Puts a centred title in the top band and the view controller below it, and passes state and
 * listener changes on to that controller. Saving wraps the controller's state together with a
 * version number, and loading checks that number before the controller gets to see anything. The
 * controller exists from appInit until destroy; saving and loading use it without a check, so they
 * have to come in between.
 */
#include "tools/mab/MABDocClass_427.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/mab/views/MABViewController.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

namespace {

constexpr double WIDTH = 850, HEIGHT = 450, TITLE_BAND = 40, TITLE_WIDTH = 300, VIEW_TOP = 41;

} // namespace

void registerMab()
{
    TabletToolLoader::add<MABDocClass_427>(427);
}

MABDocClass_427::MABDocClass_427() = default;

QString MABDocClass_427::text(const char* key) const
{
    return lang->get(key);
}

void MABDocClass_427::appInit()
{
    _title = _app->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = text("toolName"),
                                                                             .size = BaseStyles::fontSize25,
                                                                             .color = BaseStyles::defaultColorBlue,
                                                                             .width = TITLE_WIDTH,
                                                                             .bold = true}));
    _title->setName("title");
    // Rounded to whole pixels: a title 201 wide would otherwise start at 324.5 and now starts at
    // 325.
    _title->setPosition(std::round((WIDTH - _title->width()) / 2), std::round((TITLE_BAND - _title->height()) / 2));
    _controller = _app->addChild(make<MABViewController>(*this, WIDTH, HEIGHT));
    _controller->setY(VIEW_TOP);
}

void MABDocClass_427::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    // A state from a later version, or one without its version, is left alone: the tool stays as it started.
    if (!data["version"].isDouble() || data["version"].toDouble() > VERSION)
        return;
    _controller->loadState(data["view"].toObject());
}

QString MABDocClass_427::saveState()
{
    return jsonObjectToXMLstring(QJsonObject{{"version", VERSION}, {"view", _controller->saveState()}});
}

void MABDocClass_427::activateListeners(bool state)
{
    if (_controller)
        _controller->activateListeners(state);
}

void MABDocClass_427::destroy()
{
    // The member is emptied before the controller is destroyed, so an activateListeners call that
    // comes during or after the teardown finds nothing to forward to.
    if (_controller)
        std::exchange(_controller, {})->destroy();
    if (_title)
        std::exchange(_title, {})->destroy();
    ToolAppBase::destroy();
}

} // namespace vistrel
