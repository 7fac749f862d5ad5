#pragma once

#include "core/util/time/AsyncUtil.h"
#include "platform/data/Xml.h"
#include "platform/display/Sprite.h"
#include "tools/mindmap/layouts/MindMapAutoTreeLayout.h"
#include "tools/mindmap/models/MindMapXml.h"
#include "tools/mindmap/views/MindMapStyleManager.h"
#include "tools/mindmap/views/MindNodeView.h"

#include <deque>

namespace vistrel {

struct AlertPair;
class AssetLibraryLoader;
class LanguageObject;
class ZdButton;
class ZdFlyoutArea;
class IToolsIntface;
class IDocument;
class SoundObject;
class GetImageModel;
class SelectMediaModel;
class ZdEnlargeItemImageVideo;
class ZdEnlargeItemSprite;

namespace mindmap {

/// The map on the page: the cards over their lines, the selected card with its buttons beside it, the layout of the
/// chosen structure and the map's saved form. The tree's rules are MindMapTree's; this class turns presses and
/// drags into them and draws the result.
class MindMapCore final : public Sprite {
public:
    struct Setup {
        Ref<AssetLibraryLoader> assets;
        Ref<LanguageObject> language;
        Ref<IToolsIntface> bridge;
        MindMapStyleManager* styles = nullptr;
        bool tablet = false;
        /// Reports the chosen structure and style when a map sets them.
        Callback<void(int layout, int style)> onChoices;
        /// The node settings' way back to the start view.
        Callback<void()> onMainSettings;
        /// Where on the stage the class's words bar stands while it shows, empty otherwise: the card settings keep
        /// clear of it, so that its pause and clear buttons stay in reach.
        Callback<QRectF()> classBar;
        /// An answer to a question of the map's own: it reaches the tool, though the question stands over the whole
        /// stage.
        Callback<void()> onAnswered;
        Weak<IDocument> document;
    };

    explicit MindMapCore(Setup setup);

    MindMapTree& tree() { return _tree; }
    const MindMapTree& tree() const { return _tree; }
    Layout layout() const { return _layout; }
    std::optional<int> activeNode() const { return _active; }
    std::optional<int> rootNode() const;
    Ref<MindNodeView> view(int id) const;
    /// The shown cards with their lines and the buttons beside the selected card, in `space`; none without cards.
    std::optional<QRectF> shownExtent(const Ref<const DisplayObject>& space) const;
    Ref<Sprite> mapLayer() const { return _map; }
    Ref<Sprite> nodeLayer() const { return _nodes; }
    Ref<ZdButton> buttonNewNode() const { return _buttonNewNode; }
    Ref<ZdButton> btDeleteNode() const { return _btDeleteNode; }
    Ref<ZdButton> btSettings() const { return _btSettings; }

    void setActiveNode(std::optional<int> id);
    int createRootNode();
    /// A child of the node with its looks, placed by the layout or at a free spot, and then edited.
    std::optional<int> popNewNode(int parent, const QString& text = QStringLiteral(" "));
    void spawnNewNode();
    void spawnNewNodeOnParent();
    void deleteActiveNode();
    void collapseNode(int id);
    void setText(int id, const QString& text);

    void layoutMap();
    void switchLayoutMode(int mode);
    /// Places the roots afresh, redraws every card and switches to the structure.
    void setMapTo(int mode);
    void renderAllNodes();
    void renderNode(int id);
    /// Opens or closes the settings of the active node.
    void showSettings();
    Ref<ZdFlyoutArea> settingsFlyout() const { return _flyout; }
    Ref<class MindMapNodeSettingsView> settingsView() const { return _settingsView; }

    Xml getMapAsXML() const;
    /// Builds the map over frames, group by group.
    void loadMap(const Xml& map);
    bool reading() const { return _reading.has_value(); }
    void reset(bool createRoot = true);

    // Media of a node. A picture is replaced only after the old one has given back its use of the media store.
    void choosePicture(int id, const QString& kind);
    void setPicture(int id, const QString& imageKey, bool isImage, bool isIllustration);
    void setVideo(int id, const QString& videoId);
    void setIcon(int id, int index);
    void removePicture(int id);
    void chooseLink(int id);
    void setLink(int id, const QString& link);
    void chooseSound(int id);
    void setSound(int id, const QString& key);
    void toggleSound(int id);
    void stopSounds();
    Ref<SoundObject> soundOf(int id) const;
    /// Shows the card's picture, video or icon large over the page.
    void enlargePicture(int id);

    void activateListeners(bool on);
    const QString& soundGroupId() const { return _soundGroupId; }
    void setSoundGroupId(const QString& id) { _soundGroupId = id; }
    void destroy() override;

private:
    struct Group {
        std::optional<int> parent;
        std::vector<Xml> elements;
    };

    /// Lays out the trees, leaving the flyouts as they are.
    void arrangeTrees();
    /// Where the start puts the root of that index in the structure.
    static QPointF rootPlace(Layout layout, std::size_t index);
    /// Moves the laid-out tree of `root` down where a card of it would stand above the tool's top; whether it did.
    bool keepBelowTop(int root);
    /// The room that the start leaves above the first card of the tree downwards.
    static constexpr double TOP_MARGIN = 10;
    int makeNode(std::optional<int> parent, const QString& text);
    void removeNodes(const std::vector<int>& ids);
    void deleteAllNodes();
    void showControls(int id);
    void placeControls();
    void hideControls();
    void glow(std::optional<int> id);
    void redrawLines(int id);
    void redrawBranch(int id);
    void answerDelete(int id, MindMapTree::DeleteAnswer answer);
    void startGroup();
    void readNode(const Group& group, int index);

    void nodePressed(int id, MouseEvent& event);
    void stageMoved(MouseEvent& event);
    void stageReleased(MouseEvent& event);
    void releasedElsewhere(MouseEvent& event);
    void stagePressed(MouseEvent& event);
    void textChanged(int id);
    void keyPressed(int id, KeyboardEvent& event);
    void editLater(int id);

    struct NodeMedia {
        /// The store's key whose use the thumbnail holds.
        QString thumbKey;
        Ref<SoundObject> sound;
        qint64 controlTime = 0;
    };
    void showThumb(int id, const QString& key, bool video);
    void releaseMedia(int id);
    void refreshButtons(int id);
    void soundChanged(int id);
    void showLoading(int id, bool on);
    /// The card settings follow the card and the stage's size while they are open.
    void placeSettings();
    void stageResized(Event& event);

    Setup _setup;
    std::unordered_map<int, NodeMedia> _media;
    MindMapTree _tree;
    std::unordered_map<int, Ref<MindNodeView>> _views;
    Layout _layout = Layout::TreeLeftToRight;
    std::unique_ptr<MindMapAutoTreeLayout> _autoLayout =
        std::make_unique<MindMapAutoTreeLayout>(QStringLiteral("leftToRight"), 65, 24);
    std::optional<int> _active;
    QString _mapFont;
    QString _soundGroupId;

    Ref<Sprite> _map = addChild(make<Sprite>());
    Ref<Sprite> _lines = _map->addChild(make<Sprite>());
    Ref<Sprite> _nodes = _map->addChild(make<Sprite>());
    Ref<Shape> _highlight;
    Ref<ZdButton> _buttonNewNode, _btDeleteNode, _btSettings;
    Ref<AlertPair> _question;
    Ref<class MindMapNodeSettingsView> _settingsView;
    Ref<ZdFlyoutArea> _flyout;
    /// Made on first use.
    Ref<ZdEnlargeItemImageVideo> _enlargeImageVideo;
    Ref<ZdEnlargeItemSprite> _enlargeSprite;
    bool _asking = false;
    bool _listening = false;

    // A drag.
    std::optional<int> _pressed;
    QPointF _pressStage, _pressNode;
    bool _dragging = false, _moved = false;
    /// In the tablet build, whether the pressed node was already the active one.
    bool _wasActive = false;

    // The map being read, which a save writes until the last group is built.
    std::optional<Xml> _reading;
    MindMapXml::Header _readHeader;
    std::deque<Group> _groups;
    Group _currentGroup;
    Ref<AsyncUtil> _slicer = make<AsyncUtil>();
};

} // namespace mindmap
} // namespace vistrel
