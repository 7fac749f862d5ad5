#include "core/style/BaseStyles.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/clock/ClockVariants.h"

namespace vistrel {

namespace {

/// Every clock tool: the lesson of its variant, and that lesson's state.
class ClockTool final : public ToolAppBase {
public:
    explicit ClockTool(const ClockVariant& variant) : _variant(variant)
    {
        _languageType = "xml";
        useMenuBar = !variant.bounds;
    }

    QRectF getFixedBounds() const override { return _variant.bounds.value_or(ToolAppBase::getFixedBounds()); }

    QString saveState() override
    {
        _lesson->save(_state);
        return jsonObjectToXMLstring(_state);
    }

private:
    void appInit() override
    {
        drawCard();
        _lesson = _app->addChild(_variant.createLesson({lang, config, toolBridge->getIconInterface(), _menu}));
    }

    void setLoadedData(const Xml& state) override
    {
        _state = XMLtoJsonObject(state);
        _lesson->load(_state);
    }

    /// Keeps the words legible on any page background, and gives the teacher something to drag the tool by.
    void drawCard()
    {
        const QRectF bounds = getFixedBounds();
        Graphics& card = _app->graphics();
        card.lineStyle(1, BaseStyles::colorBlue_50);
        card.beginFill(BaseStyles::colorBlue_7);
        card.drawRoundRect(bounds.x(), bounds.y(), bounds.width(), bounds.height(), useMenuBar ? 4 : 24);
        card.endFill();
    }

    ClockVariant _variant;
    Ref<ClockLesson> _lesson;
    /// As it was read, so that keys of which the lesson knows nothing are written back.
    QJsonObject _state;
};

} // namespace

void registerClock()
{
    for (const ClockVariant& variant : clockVariants())
        TabletToolLoader::add<ClockTool>(variant.id, variant);
}

} // namespace vistrel
