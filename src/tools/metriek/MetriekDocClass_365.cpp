/*
 * Shows a staircase of metric units and switches it between the pages of MetricPages. appInit
 * builds the display objects once, with empty labels, and setPageTo then fills in the texts and
 * shows the one picture that belongs to the page. Page buttons and loaded states both go through
 * setPageTo, so _page, the checked button and the labels stay in step. The two checkboxes hold the
 * visibility of labels and help, and saveState reads it from them.
 */
#include "tools/metriek/MetriekDocClass_365.h"

#include "platform/data/Values.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

constexpr double WIDTH = 670, PANEL_TOP = 50, PANEL_HEIGHT = 440;
constexpr double STAIR_X = 169, STAIR_Y = 60, STEP = 60;
constexpr double BUTTON_SIDE = 76, BUTTON_X = 10, BUTTON_Y = 60, BUTTON_PITCH = 86, ICON_WIDTH = 56;
// The bottom line for the pictures is 50 + 440 - 20 = 470.
constexpr double PICTURE_X = 157, PICTURE_BOTTOM = PANEL_TOP + PANEL_HEIGHT - 20;
constexpr Rgb LABEL_COLOR = 0x004067;

} // namespace

void registerMetriek()
{
    TabletToolLoader::add<MetriekDocClass_365>(365);
}

MetriekDocClass_365::MetriekDocClass_365() = default;

// The order matters: setPageTo at the end reads the translated texts and touches the labels,
// buttons and pictures, so all of them must exist by then.
void MetriekDocClass_365::appInit()
{
    for (int page = 0; page < MetricPages::COUNT; ++page) {
        const MetricPages::Page& shown = MetricPages::page(page);
        _titles.append(lang->get(shown.titleKey));
        for (const char* unit : shown.unitKeys)
            _units.at(std::size_t(page)).append(lang->get(unit));
    }
    drawPanel();

    _title = _app->addChild(make<ZdLabelSizeColor>(QString(), 18, LABEL_COLOR));
    _title->setName("title");

    _help = _app->addChild(assetLibrary->instanceClip("metric_help"));
    _help->setPosition(535, 72);
    _helpUp = _help->addChild(make<ZdLabelSizeColor>(QString(), 18, LABEL_COLOR));
    _helpUp->setPosition(74, 29);
    _helpUp->setTextWidth(50);
    _helpDown = _help->addChild(make<ZdLabelSizeColor>(QString(), 18, LABEL_COLOR));
    _helpDown->setPosition(74, 143);
    _helpDown->setTextWidth(50);

    _labelsLayer = _app->addChild(make<Sprite>());
    _labelsLayer->setName("labels");
    // The labels lie over the stairs only to be read; their children take no mouse input.
    _labelsLayer->setMouseChildren(false);
    for (std::size_t step = 0; step < MetricPages::STEPS; ++step) {
        // Each label moves one step right and one step down: step 3 has offset 180, which puts its
        // unit at 348, 259.
        const double offset = STEP * double(step);
        _unitLabels.at(step) = _labelsLayer->addChild(make<ZdLabelSizeColor>(QString(), 18, LABEL_COLOR));
        _unitLabels.at(step)->setPosition(168 + offset, 79 + offset);
        _exponentLabels.at(step) = _labelsLayer->addChild(make<ZdLabelSizeColor>(QString(), 14, LABEL_COLOR));
        // This x is only a starting value; setPageTo moves the exponent to the end of its unit
        // when there is one.
        _exponentLabels.at(step)->setPosition(200 + offset, 73 + offset);
    }

    for (std::size_t page = 0; page < MetricPages::COUNT; ++page) {
        const auto icon = assetLibrary->instanceClip(QString("metric_button%1").arg(page));
        icon->setScale(ICON_WIDTH / icon->width());
        // The handler needs its own copy of the number, as an int for setPageTo.
        const int shown = int(page);
        _pageButtons.at(page) =
            _app->addChild(make<ZdButton>(ZdButton::Options{.width = BUTTON_SIDE,
                                                            .height = BUTTON_SIDE,
                                                            .icon = icon,
                                                            .onClick = {this, [this, shown] { setPageTo(shown); }},
                                                            .style = {.outColor = BaseStyles::colorBlue_15}}));
        _pageButtons.at(page)->setPosition(BUTTON_X, BUTTON_Y + BUTTON_PITCH * double(page));
        _pageButtons.at(page)->setName(QString("pageButton%1").arg(page));

        // A second instance of the button's clip, because the first one is scaled down and belongs
        // to the button.
        const auto picture = _app->addChild(assetLibrary->instanceClip(QString("metric_button%1").arg(page)));
        // Lines up the lower edges whatever the height: art that reaches down to 300 is put at y
        // 470 - 300 = 170.
        picture->setPosition(PICTURE_X, PICTURE_BOTTOM - picture->getBounds(picture).bottom());
        picture->setName(QString("pagePicture%1").arg(page));
        picture->setMouseEnabled(false);
        _pictures.at(page) = picture;
    }
    setupToolMenu();
    setPageTo(0);
}

// Each step goes right and then down, so seven steps of 60 lead from 169, 60 to 589, 480, just
// above the panel's lower edge at 490.
void MetriekDocClass_365::drawPanel()
{
    const auto panel = _app->addChild(make<Sprite>());
    panel->setName("panel");
    DrawRoundedBox::drawContentBox(panel->graphics(), {0, PANEL_TOP, WIDTH, PANEL_HEIGHT},
                                   {.outlineColor = BaseStyles::colorBlue_50});
    Graphics& stairs = panel->graphics();
    stairs.lineStyle(2, BaseStyles::colorBlue_50);
    QPointF at{STAIR_X, STAIR_Y};
    stairs.moveTo(at.x(), at.y());
    for (int step = 0; step < MetricPages::STEPS; ++step) {
        at.rx() += STEP;
        stairs.lineTo(at.x(), at.y());
        at.ry() += STEP;
        stairs.lineTo(at.x(), at.y());
    }
}

void MetriekDocClass_365::setupToolMenu()
{
    _row = _menu->addChild(make<XRow>(0, 10));
    _labelsBox =
        _row->addMC(make<ZdCheckbox>(lang->get("labelsAanUit"), Callback<void()>{this, [this] { showLabels(); }}));
    _labelsBox->setName("labelsAanUit");
    _labelsBox->setSelected(true);
    _helpBox = _row->addMC(make<ZdCheckbox>(lang->get("helpVisible"), Callback<void()>{this, [this] { showHelp(); }}));
    _helpBox->setName("helpVisible");
    _helpBox->setSelected(true);
    _row->positionObjects();
}

void MetriekDocClass_365::showLabels()
{
    _labelsLayer->setVisible(_labelsBox->selected());
}

void MetriekDocClass_365::showHelp()
{
    _help->setVisible(_helpBox->selected());
}

// Does nothing for a number that names no page, nor while there is no title, which is the case
// before appInit has made it and after destroy.
void MetriekDocClass_365::setPageTo(int page)
{
    if (!_title || !MetricPages::isPage(page))
        return;
    _page = page;
    for (std::size_t index = 0; index < MetricPages::COUNT; ++index) {
        _pictures.at(index)->setVisible(int(index) == page);
        _pageButtons.at(index)->setChecked(int(index) == page);
    }
    const MetricPages::Page& shown = MetricPages::page(page);
    const QStringList& units = _units.at(std::size_t(page));
    const QString exponent = shown.exponent;
    for (std::size_t step = 0; step < MetricPages::STEPS; ++step) {
        const auto& unit = _unitLabels.at(step);
        unit->setText(units.at(qsizetype(step)));
        const auto& raised = _exponentLabels.at(step);
        raised->setText(exponent);
        // Units differ in width, so the exponent follows the measured text; this has to come after
        // the unit's text is set. Without an exponent the label is empty and its place does not
        // matter.
        if (!exponent.isEmpty())
            raised->setX(unit->x() + unit->labelTextField()->textWidth());
    }
    _helpUp->setText(MetricPages::multiplyText(shown));
    _helpDown->setText(MetricPages::divideText(shown, lang->get("divide")));
    _title->setText(_titles.at(page));
    // Centres the title over the panel on whole pixels, once its text has given it a width: a
    // title 101 wide goes to floor(284.5) = 284.
    _title->setPosition(std::floor((WIDTH - _title->width()) / 2), std::floor((PANEL_TOP - _title->height()) / 2));
}

// Applies one state at most. A state with no version or one above 1 is skipped without counting as
// applied, so a later one can still be taken.
void MetriekDocClass_365::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    if (_stateApplied || !data.contains("version") || toNumber(data["version"]) > 1)
        return;
    _stateApplied = true;
    if (data.contains("mode") && data["mode"].isDouble())
        setPageTo(MetricPages::isPage(data["mode"].toDouble()) ? data["mode"].toInt() : _page);
    // A missing key leaves its checkbox as it was; a present one sets the box and then brings the
    // display in line with it.
    if (data.contains("labelsVisible")) {
        _labelsBox->setSelected(toBool(data["labelsVisible"]));
        showLabels();
    }
    if (data.contains("helpVisible")) {
        _helpBox->setSelected(toBool(data["helpVisible"]));
        showHelp();
    }
}

// Writes the keys that setLoadedData looks for, with the highest version it accepts.
QString MetriekDocClass_365::saveState()
{
    return jsonObjectToXMLstring(QJsonObject{{"version", 1},
                                             {"mode", _page},
                                             {"labelsVisible", _labelsBox->selected()},
                                             {"helpVisible", _helpBox->selected()}});
}

void MetriekDocClass_365::destroy()
{
    destroyAndReset(_labelsBox, _helpBox, _row);
    destroyAndReset(_title);
    destroyAndReset(_helpUp);
    destroyAndReset(_helpDown);
    for (auto& label : _unitLabels)
        destroyAndReset(label);
    for (auto& label : _exponentLabels)
        destroyAndReset(label);
    for (auto& button : _pageButtons)
        destroyAndReset(button);
    _units = {};
    _titles.clear();
    // The base class comes last, after the tool has let go of its own widgets.
    ToolAppBase::destroy();
}

} // namespace vistrel
