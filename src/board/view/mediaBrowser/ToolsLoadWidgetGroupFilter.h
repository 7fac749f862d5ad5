#pragma once

#include "platform/display/Sprite.h"

#include <QStringList>

namespace vistrel {

class IIconsIntFace;
class Xml;
class ZdCheckboxBlock;
class ZdFlyoutArea;
class ZdInputFieldSelect;

/// Limits the list of tools to certain ages, which are kept in the user's preferences.
class ToolsLoadWidgetGroupFilter final : public Sprite {
public:
    /// The label and the ages come from the `filters` element of the tools menu.
    ToolsLoadWidgetGroupFilter(IIconsIntFace& icons, const Xml& toolsMenu, Callback<void()> onChange);

    /// The chosen ages joined by "_"; empty for no filter.
    QString getGroupFilter() const { return _selected.join('_'); }
    /// Without its flyout.
    double width() const override { return _width; }
    void closeList();
    void destroy() override;

private:
    void buildList(const QStringList& ages);
    void ageToggled();
    QString summary() const;
    void showSummary();

    Callback<void()> _onChange;
    QString _label;
    QStringList _selected;
    double _width = 0;
    Ref<ZdInputFieldSelect> _button;
    Ref<ZdFlyoutArea> _flyout;
    std::vector<Ref<ZdCheckboxBlock>> _toggles;
};

} // namespace vistrel
