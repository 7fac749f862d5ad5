#pragma once

#include "toolFramework/plugins/IPlugin.h"

#include <QJsonObject>

namespace vistrel {

class Sprite;
class WidgetInfoScreen;

namespace news {

struct Player;

/// What one news or clips tab differs in.
struct Tab {
    QString pluginID;
    QString title;
    QString icon;
    PluginTypes type = PluginTypes::MEDIABROWSERVIDEO;
    /// The symbol of the logo or header picture.
    QString logo;
    /// The main text over the examples.
    QString descriptionKey;
    const Player* player = nullptr;
    int noticeSeconds = 3;
    /// Only an example with a "type" places the player, which shows that kind of edition.
    bool placesEditionType = false;
    /// A header picture and a fixed list of clips in place of the examples.
    bool clips = false;
};

const Tab& jeugdjournaal();
const Tab& sinterklaasjournaal();
const Tab& sinterklaascedicu();

/// A news or clips tab: examples or clips that place a player on the page.
class NewsPlugin final : public IPlugin {
public:
    explicit NewsPlugin(const Tab& tab) : _tab(tab) {}

    void setReferenceToPluginInterface(const Ref<IPluginInterface>& host) override { _host = host; }
    bool initialized() const override { return true; }
    void initPlugin(const Callback<void()>&) override {}
    QString pluginVersion() const override { return "1.0"; }
    QString pluginID() const override { return _tab.pluginID; }
    PluginTypes pluginType() const override { return _tab.type; }
    Ref<DisplayObject> container() override;
    Ref<MediaBrowserPluginSettings> mediaBrowserSettings() override;
    void activateListeners(bool state) override;
    void destroy() override;

    const QJsonObject& getConfigObject();
    /// Places the player for that example, as a press on it does.
    void exampleChosen(const QJsonObject& example);
    /// Places the player of that clip; the window stays open.
    void clipChosen(std::size_t index);

private:
    void buildOverview();
    void buildClips();
    void resize();
    void notify(const QString& title) const;
    void place(const QString& state) const;

    const Tab& _tab;
    Ref<IPluginInterface> _host;
    Ref<MediaBrowserPluginSettings> _settings;
    Ref<Sprite> _overview;
    Ref<WidgetInfoScreen> _infoScreen;
    std::vector<Ref<IActivateListeners>> _armed;
    std::optional<QJsonObject> _config;
    bool _destroyed = false;
};

} // namespace news
} // namespace vistrel
