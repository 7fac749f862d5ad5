#pragma once

#include "board/view/mediaBrowser/MediaBrowserWindowBaseExtended.h"

namespace vistrel {

class ToolsLoadWidgetGroupFilter;
class Xml;

/// The teaching tools, by category and age. A click places one on the current page, as an undo step.
class MediaBrowserWindowTools final : public MediaBrowserWindowBaseExtended {
public:
    MediaBrowserWindowTools(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton);

    void activateListeners(bool state) override;

private:
    void loadCategoryData() override;
    void takeMenu(const Xml& menu);
    Ref<Category> readCategory(const Xml& element) const;
    QString listAddress() const override;
    std::optional<QJsonArray> itemsOf(const QJsonValue& reply) const override;
    Ref<DisplayObject> makeTile(const QJsonObject& item, TileOptions options) override;
    void itemClicked(const QJsonObject& item) override;

    Ref<ToolsLoadWidgetGroupFilter> _ageFilter;
};

} // namespace vistrel
