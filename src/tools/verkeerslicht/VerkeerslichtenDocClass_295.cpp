/*
 * Shows one or two lights by moving a single content clip to the frame whose number equals the
 * light count. Each change of frame is followed by bindLights, which matches the Stoplicht objects
 * to the lamp clips found on that frame. The buttons, the start and loaded data all go through
 * showLights, so count, frame and bindings change together.
 */
#include "tools/verkeerslicht/VerkeerslichtenDocClass_295.h"

#include "core/util/display/DestroyUtil.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/verkeerslicht/Stoplicht.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

constexpr double BUTTON_WIDTH = 34;
constexpr double BUTTON_HEIGHT = 27;
constexpr const char* LIGHT_NAMES[] = {"lamp1", "lamp2"};

} // namespace

void registerVerkeerslicht()
{
    TabletToolLoader::add<VerkeerslichtenDocClass_295>(295);
}

VerkeerslichtenDocClass_295::VerkeerslichtenDocClass_295()
{
    id = 295;
    _loadLanguage = false;
}

void VerkeerslichtenDocClass_295::appInit()
{
    _content = _app->addChild(assetLibrary->instanceClip("verkeersLichtenVistrel_content"));
    _content->setName("content");
    _row = _menu->addChild(make<XRow>(0, 5));
    const auto button = [this](const char* icon, int count) {
        return _row->addMC(make<ZdButton>(ZdButton::Options{.width = BUTTON_WIDTH,
                                                            .height = BUTTON_HEIGHT,
                                                            .icon = assetLibrary->instanceSprite(icon),
                                                            .onClick = {this, [this, count] { showLights(count); }},
                                                            .multiLine = false}));
    };
    _oneButton = button("verkeersLichtenVistrel_icon_1_stoplicht", 1);
    _twoButton = button("verkeersLichtenVistrel_icon_2_stoplichten", 2);
    _row->positionObjects();
    // The content has to exist by now, or showLights would store the count and bind nothing.
    showLights(_lightCount);
}

void VerkeerslichtenDocClass_295::showLights(int count)
{
    // A missing or unreadable saved number becomes 0 in toInt, and so gives two lights.
    _lightCount = count == 1 ? 1 : 2;
    if (!_content)
        return;
    _content->gotoAndStop(_lightCount);
    // Binding follows the jump because the lookup by name has to see the children of the new
    // frame.
    bindLights();
}

void VerkeerslichtenDocClass_295::bindLights()
{
    // A light that stays on the new frame keeps its colour; one that the content makes anew starts green.
    for (std::size_t index = 0; index < _lights.size(); ++index) {
        const auto clip = _content->getChildByName(LIGHT_NAMES[index]).as<MovieClip>();
        auto& light = _lights.at(index);
        if (light && light->clip() == clip)
            continue;
        // The old light still refers to its former clip, so its listeners can be taken off even
        // when the frame no longer has that clip.
        if (light)
            light->destroy();
        light = clip ? make<Stoplicht>(clip) : Ref<Stoplicht>();
    }
}

Ref<Stoplicht> VerkeerslichtenDocClass_295::light(int index) const
{
    return index >= 0 && index < _lightCount ? _lights.at(std::size_t(index)) : Ref<Stoplicht>();
}

void VerkeerslichtenDocClass_295::setLoadedData(const Xml& state)
{
    // The count comes first: it binds the lights that the loop then colours. A light without a
    // saved element keeps its colour.
    showLights(state.child("nrOfLightsVisible").text().trimmed().toInt());
    for (int index = 0; index < _lightCount; ++index) {
        const Xml lamp = state.child(LIGHT_NAMES[index]);
        if (lamp && light(index))
            light(index)->setLightsTo(lamp.text());
    }
}

QString VerkeerslichtenDocClass_295::saveState()
{
    QString text = QString("<xml><nrOfLightsVisible>%1</nrOfLightsVisible>").arg(_lightCount);
    for (int index = 0; index < _lightCount; ++index) {
        const QString name = LIGHT_NAMES[index];
        // A light that is not bound is written as an empty element, so the saved text keeps one
        // element for each counted light.
        const QString state = light(index) ? light(index)->state() : QString();
        text += "<" + name + ">" + Xml::escaped(state) + "</" + name + ">";
    }
    return text + "</xml>";
}

void VerkeerslichtenDocClass_295::destroy()
{
    // The lights let go of their lamps before the content that holds those lamps is destroyed.
    for (auto& light : _lights) {
        if (light)
            light->destroy();
        light = {};
    }
    if (_row) {
        _row->destroy();
        _row->removeFromParent();
    }
    for (const auto& button : {_oneButton, _twoButton}) {
        if (button)
            button->destroy();
    }
    if (_content) {
        DestroyUtil::deepDestroyContainer(_content);
        _content->removeFromParent();
    }
    _row = {};
    _oneButton = _twoButton = {};
    _content = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
