#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/moviq/logic/MoviqOrders.h"

#include <map>

namespace vistrel {

class MoviqViewController;
class ZdLabelSizeColor;

/// Moviq, the coding game: the class lays a program of arrow cards for a character, which then walks it over a grid
/// to the flag, taking the stars on the way. Levels come from the configuration and grow harder.
class MoviqDocClass_601 final : public ToolAppBase {
public:
    static constexpr int VERSION = 2;

    MoviqDocClass_601();

    /// Starts a level of the configuration; false, and nothing changes, for one that it does not have.
    bool startLevel(int level, bool resetCharacter = true);
    /// A new picture for a view id of the configuration's "views", or nothing.
    Ref<DisplayObject> getViewAsset(int viewId) const;
    /// The picture of a card type, 27 by 27.
    Ref<Sprite> cardPicture(MoviqOrder order) const;

    bool hasLevels() const { return !_levels.empty(); }
    /// The ids of the levels that can be played, in order.
    std::vector<int> levelIds() const;
    int firstLevel() const { return _levels.empty() ? 0 : _levels.begin()->first; }
    /// The level after that one, or -1.
    int levelAfter(int level) const;

    const Ref<Sprite>& menuBar() const { return _menu; }
    const Ref<Sprite>& appLayer() const { return _app; }
    const Ref<LanguageObject>& language() const { return lang; }
    const QJsonObject& configTool() const { return config; }
    int version() const { return VERSION; }
    const Ref<MoviqViewController>& viewController() const { return _viewController; }

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void startWithoutState() override;
    void readLevels();

    bool _appInitialized = false;
    bool _stateLoadedDataApplied = false;
    /// The levels of the configuration that can be built, by id.
    std::map<int, QJsonValue> _levels;
    Ref<MoviqViewController> _viewController;
    Ref<ZdLabelSizeColor> _lblTitle;
};

} // namespace vistrel
