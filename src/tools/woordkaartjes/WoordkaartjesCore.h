#pragma once

#include "core/util/text/LanguageObject.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "toolFramework/AssetLibraryLoader.h"

#include <QJsonObject>

#include <utility>
#include <vector>

namespace vistrel {

class Stage;
class ZdCheckbox;

namespace woordkaartjes {

class WoordKaart;

/// The words of a typed text, one per card: line breaks and runs of spaces only separate words, so no card is empty.
QStringList cardWords(const QString& text);

/// Makes, lays out, scales, colours, removes, saves and restores the word cards. It is never shown itself: it places
/// its two layers, the cards and the colour flyout above them, in the tool.
class WoordkaartjesCore final : public Sprite {
public:
    static constexpr double START_X = 30;
    static constexpr double START_Y = 60;
    static constexpr double ROW_GAP = 30;
    static constexpr double CARD_GAP = 10;
    static constexpr double ROW_END = 800;
    static constexpr double START_SCALE = 1.2;
    static constexpr double SMALLEST_SCALE = 0.2;
    /// What a document may bring.
    static constexpr double LARGEST_SCALE = 6;
    static constexpr int MOST_CARDS = 1000;
    static constexpr int LONGEST_WORD = 200;

    struct Setup {
        Ref<AssetLibraryLoader> assets;
        /// The tool, which holds both layers.
        Ref<Sprite> tool;
        /// Unticked when a press elsewhere ends edit mode.
        Ref<ZdCheckbox> editBox;
    };

    explicit WoordkaartjesCore(Setup setup);

    /// One card per word, laid from the start of the first row or on from the last card made.
    void produceCards(const QString& sentence, bool useSavedPositions = false);
    void changeScale(double delta);
    double kaartScale() const { return _kaartScale; }
    bool bewerkActive() const { return _bewerkActive; }
    void setBewerkState(bool on);
    void deactivateBewerkModus(MouseEvent& press);
    void showSettings();
    void destroyAll();
    QJsonObject saveAll() const;
    void loadAll(const QJsonObject& saved);

    std::vector<Ref<WoordKaart>> cards() const;
    int cardCount() const { return _nodeCanvas->numChildren(); }
    Ref<MovieClip> settingsFlyout() const { return _settings; }
    Ref<Sprite> nodeCanvas() const { return _nodeCanvas; }
    Weak<WoordKaart> selectedNode;

    void activateListeners(bool on);
    void destroy() override;

    // For the cards.
    void cardPressed(WoordKaart& card);
    void bringToFront(WoordKaart& card);

private:
    void settingsPressed(MouseEvent& event);

    Setup _setup;
    Ref<Sprite> _nodeCanvas = make<Sprite>();
    Ref<Sprite> _nodeSettings = make<Sprite>();
    Ref<MovieClip> _settings;
    /// The flyout's parts but its tail, where its drawing puts them, and the tail.
    std::vector<std::pair<Ref<DisplayObject>, QPointF>> _flyoutParts;
    Ref<DisplayObject> _flyoutTail;
    double _kaartScale = START_SCALE;
    bool _bewerkActive = false;
    bool _listening = false;
    double _toX = START_X;
    double _toY = START_Y;
    Weak<Stage> _listenedStage;
};

} // namespace woordkaartjes
} // namespace vistrel
