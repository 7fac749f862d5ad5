#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/util/text/LanguageObject.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class AssetLibraryLoader;
class topoLabel;

/// Builds the labels of the simple map from its configuration, regions first and places last, so that later ones
/// lie above earlier ones, and switches them by kind.
class topoLabelController final : public virtual Object, public virtual IDestroyableComponent {
public:
    static constexpr auto REGIONS = "REGIONS", RIVERS = "RIVERS", PLACES = "PLACES";

    topoLabelController(const Ref<AssetLibraryLoader>& assets, const Ref<Sprite>& content, const QJsonObject& data,
                        const Ref<LanguageObject>& lang);

    void toggleLabels(const QString& type, bool state);
    void toggleLabelButtons(const QString& type, bool state);
    const std::vector<Ref<topoLabel>>& labels(const QString& type) const;
    void destroy() override;

private:
    std::map<QString, std::vector<Ref<topoLabel>>> _labels;
};

} // namespace vistrel
