/*
 * Turns the map's data into labels, filed by kind, and passes a command for a kind on to each of
 * its labels. The constructor adds them as children of the content sprite, and the lists here hold
 * further references. After destroy the lists are gone, and the toggles find nothing to do.
 */
#include "tools/topo/topoLabelController.h"

#include "toolFramework/AssetLibraryLoader.h"
#include "tools/topo/topoLabel.h"

#include <QJsonArray>

namespace vistrel {

topoLabelController::topoLabelController(const Ref<AssetLibraryLoader>& assets, const Ref<Sprite>& content,
                                         const QJsonObject& data, const Ref<LanguageObject>& lang)
{
    // A null icon name marks the kind whose labels get no icon and so take no clicks.
    const std::pair<const char*, const char*> kinds[] = {
        {REGIONS, nullptr}, {RIVERS, "buttonRiver"}, {PLACES, "buttonCity"}};
    for (const auto& [kind, icon] : kinds) {
        auto& list = _labels[kind];
        if (!data[kind].isArray())
            continue;
        for (const auto& value : data[kind].toArray()) {
            const QJsonObject entry = value.toObject();
            // An entry without a click area gives an empty string here, and then no area is made;
            // the same goes for an asset that the library lacks.
            const QString area = entry["clickArea"].toObject()["asset"].toString();
            // Only the regions start hidden, behind their box; rivers and places show their names.
            list.push_back(content->addChild(make<topoLabel>(
                labelDataModel{.entry = entry,
                               .text = lang->get(entry["name"].toString()),
                               .textShown = icon != nullptr,
                               .icon = icon ? assets->instanceClip(icon) : Ref<DisplayObject>(),
                               .clickArea = !area.isEmpty() && assets->hasDefinition(area) ? assets->instanceClip(area)
                                                                                           : Ref<DisplayObject>()})));
        }
    }
}

const std::vector<Ref<topoLabel>>& topoLabelController::labels(const QString& type) const
{
    // Being static, the empty list can be returned by reference for an unknown type. References to
    // the real lists end with destroy, which clears the map.
    static const std::vector<Ref<topoLabel>> none;
    const auto found = _labels.find(type);
    return found == _labels.end() ? none : found->second;
}

void topoLabelController::toggleLabels(const QString& type, bool state)
{
    for (const auto& label : labels(type))
        label->toggleLabel(state);
}

void topoLabelController::toggleLabelButtons(const QString& type, bool state)
{
    for (const auto& label : labels(type))
        label->toggleButton(state);
}

void topoLabelController::destroy()
{
    for (auto& [kind, list] : _labels)
        for (const auto& label : list)
            label->destroy();
    _labels.clear();
}

} // namespace vistrel
