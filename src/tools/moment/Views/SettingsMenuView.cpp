/*
 * Builds the sliding settings panel, whose radio groups and checkboxes hold the settings
 * themselves. The constructor stacks headings and controls in one content sprite, ties groups and
 * boxes to handlers of the settings controller, and puts the content in a slideout. A radio group
 * knows the selected id, and markChoices() copies that id to the buttons. loadState() writes to
 * the groups and boxes only; the buttons are brought into line by markChoices().
 */
#include "tools/moment/Views/SettingsMenuView.h"

#include "core/style/BaseStyles.h"
#include "tools/moment/Controllers/SettingsController.h"
#include "tools/moment/Controllers/WeightController.h"
#include "tools/moment/MomentDocClass_476.h"
#include "tools/moment/Views/ToolPlayFieldView.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/windows/ZdSlideout.h"

namespace vistrel::moment {

namespace {

constexpr double ROW = 24, HEADING_GAP = 8, TEXT_WIDTH = 120;

} // namespace

SettingsMenuView::SettingsMenuView(const Ref<MomentDocClass_476>& tool) : _tool(tool)
{
    setName("settingsMenuView");
    const Ref<SettingsController> settings = tool->settingsController();
    const bool primary = MomentDocClass_476::primary();
    const auto content = make<Sprite>();
    // The running height of the content. The three helpers below capture it by reference and move
    // it on, so the order of the calls is the order on the screen.
    double y = 0;
    const auto heading = [&](const QString& key) {
        const auto label = content->addChild(make<ZdLabelSizeColor>(tool->text(key) + ": ", 13, BaseStyles::colorBlue));
        label->setPosition(0, y);
        // A heading takes its own measured height plus 4, whereas radio buttons and checkboxes
        // take a fixed ROW.
        y += label->height() + 4;
    };
    const auto radio = [&](const QString& text, const QString& name) {
        const auto button = content->addChild(make<ZdRadioButton>(text));
        button->setName(name);
        button->setPosition(0, y);
        y += ROW;
        return button;
    };
    const auto checkbox = [&](const QString& text, const QString& name, Callback<void()> onClick) {
        const auto box = content->addChild(make<ZdCheckbox>(text, std::move(onClick)));
        box->setName(name);
        box->setTextWidth(TEXT_WIDTH);
        // Each box starts on, whatever its setting.
        box->setSelected(true);
        box->setPosition(0, y);
        y += ROW;
        return box;
    };

    heading("labels");
    _labels = make<ZdRadioGroup>(Callback<void()>{settings, &SettingsController::measurementChanged});
    // The order fixes what a selected id means: 0 for none, 1 for ruler, 2 for markers.
    // saveState() stores that id as "labelindex", so another order would change the meaning of
    // saved data.
    for (const auto& [key, name] :
         {std::pair{"none", "labelNone"}, {"ruler", "labelRuler"}, {"markers", "labelMarkers"}}) {
        _labelButtons.push_back(radio(tool->text(key), name));
        _labels->addItem(_labelButtons.back());
    }
    // Only the button is set here, not the group. markChoices() agrees with this by reading a
    // group without a choice as the first button.
    _labelButtons.front()->setSelected(true);
    y += HEADING_GAP;
    heading("display");
    _weight = checkbox(tool->text("weight") + " (" + tool->weightController()->weightPostfix() + ")", "weightCheckbox",
                       {settings, &SettingsController::weightCheckboxChanged});
    // _force stays null for primary education, so whatever uses it has to check first; the same
    // holds for _units.
    if (!primary)
        _force = checkbox(tool->text("force") + " (N)", "forceCheckbox",
                          {settings, &SettingsController::forceCheckboxChanged});
    _formula = checkbox(tool->text(primary ? "formulasPO" : "formulasVO"), "formulaCheckbox",
                        {settings, &SettingsController::formulaCheckboxChanged});
    if (!primary) {
        y += HEADING_GAP;
        heading("weightUnit");
        _units = make<ZdRadioGroup>(Callback<void()>{settings, &SettingsController::weightUnitChanged});
        for (const auto& [key, unit, name] :
             {std::tuple{"kilogram", " (kg)", "unitKilogram"}, {"pound", " (lb)", "unitPound"}}) {
            _unitButtons.push_back(radio(tool->text(key) + unit, name));
            _units->addItem(_unitButtons.back());
        }
        // For the unit both the group and the button are set, so kilogram is a recorded choice
        // from the start.
        _units->selectItem(0);
        _unitButtons.front()->setSelected(true);
    }
    _slideOut = addChild(make<ZdSlideout>({.content = content,
                                           .width = WIDTH,
                                           .height = HEIGHT,
                                           .title = tool->text("settings"),
                                           .titleIcon = tool->icon(Icons::ICONSETTINGS, BaseStyles::colorBlue)}));
    _slideOut->setName("settingsSlideOut");
    _slideOut->setCloseOnClickOutsideContent(tool);
    _slideOut->setPanelPosition({0, 0});
    // At x 850 - 170 = 680, the panel's right edge falls on that of the field.
    setPosition(ToolPlayFieldView::WIDTH - WIDTH, 0);
}

void SettingsMenuView::markChoices()
{
    // A negative id, for no choice, becomes 0 and so marks "none".
    const int label = std::max(_labels->selectedId(), 0);
    for (std::size_t button = 0; button < _labelButtons.size(); ++button)
        _labelButtons.at(button)->setSelected(int(button) == label);
    // Without a unit group there are no unit buttons either, so the loop does not run and the null
    // _units is not touched.
    for (std::size_t button = 0; button < _unitButtons.size(); ++button)
        _unitButtons.at(button)->setSelected(int(button) == _units->selectedId());
}

void SettingsMenuView::setWeightText(const QString& unit)
{
    const Ref<MomentDocClass_476> tool = _tool;
    _weight->setLabel(tool->text("weight") + " (" + unit + ")");
}

// "forcecheckbox" is written in any case, as false where the box does not exist, but
// "weightunitindex" only where there is a unit group.
QJsonObject SettingsMenuView::saveState() const
{
    QJsonObject state{{"labelindex", _labels->selectedId()},
                      {"weightcheckbox", _weight->selected()},
                      {"forcecheckbox", _force && _force->selected()},
                      {"formulacheckbox", _formula->selected()}};
    if (_units)
        state["weightunitindex"] = _units->selectedId();
    return state;
}

// An absent key leaves its control unchanged. Force and unit values are skipped where primary
// education has no such control, so data saved with them can still be loaded.
void SettingsMenuView::loadState(const QJsonObject& data)
{
    if (data.contains("labelindex"))
        _labels->selectItem(data["labelindex"].toInt(-1));
    if (data.contains("weightcheckbox"))
        _weight->setSelected(data["weightcheckbox"].toBool());
    if (data.contains("forcecheckbox") && _force)
        _force->setSelected(data["forcecheckbox"].toBool());
    if (data.contains("formulacheckbox"))
        _formula->setSelected(data["formulacheckbox"].toBool());
    if (data.contains("weightunitindex") && _units)
        _units->selectItem(data["weightunitindex"].toInt(-1));
}

// The groups are not display children, so removing the children would not reach them. The null
// checks cover the force box and unit group that primary education lacks.
void SettingsMenuView::destroy()
{
    for (const auto& group : {_labels, _units}) {
        if (group)
            group->destroy();
    }
    for (const auto& box : {_weight, _force, _formula}) {
        if (box)
            box->destroy();
    }
    if (_slideOut)
        _slideOut->destroy();
    removeChildren();
    removeFromParent();
}

} // namespace vistrel::moment
