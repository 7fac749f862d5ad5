#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/util/text/LanguageObject.h"
#include "platform/object/Object.h"

#include <QJsonObject>
#include <QStringList>

namespace vistrel {

class AssetLibraryLoader;
class MapController;
class Sprite;
class ToolAppBase;
class TopoPracticeController;
class TopoViewController;

/// The root of the topography engine: a zoomable map with places in categories, a practice that asks for them by
/// name, and the views and menus around them. A country tool makes one and places its view.
class TopoController final : public virtual Object, public virtual IDestroyableComponent {
public:
    static constexpr double WIDTH = 850, HEIGHT = 495;

    TopoController(ToolAppBase& main, const Ref<Sprite>& menuBar, const Ref<LanguageObject>& lang,
                   const QJsonObject& config);

    ToolAppBase& main() const { return _main; }
    Ref<AssetLibraryLoader> assets() const;
    Ref<MapController> mapController() const { return _mapController; }
    Ref<TopoPracticeController> topoPracticeController() const { return _topoPracticeController; }
    Ref<TopoViewController> topoViewController() const { return _topoViewController; }
    const QStringList& categoryLanguages() const { return _categoryLanguages; }
    const QStringList& categoryIcons() const { return _categoryIcons; }
    bool editorMode() const { return false; }
    const std::vector<double>& zoomLevels() const { return _zoomLevels; }
    const QJsonObject& config() const { return _config; }
    const Ref<LanguageObject>& lang() const { return _lang; }
    double width() const { return WIDTH; }
    double height() const { return HEIGHT; }
    /// A text of the language table.
    QString text(const QString& key) const { return _lang ? _lang->get(key) : QString(); }
    /// The display name of an item's key; none when the table lacks it.
    QString itemName(const QString& key) const;

    QJsonObject saveState() const;
    /// Applies what the state holds in a form that it knows, and leaves the rest as it is.
    void loadState(const QJsonObject& data);
    void activateListeners(bool state);
    void destroy() override;

private:
    ToolAppBase& _main;
    Ref<LanguageObject> _lang;
    QJsonObject _config;
    QStringList _categoryLanguages;
    QStringList _categoryIcons;
    std::vector<double> _zoomLevels;
    Ref<MapController> _mapController;
    Ref<TopoPracticeController> _topoPracticeController;
    Ref<TopoViewController> _topoViewController;
};

} // namespace vistrel
