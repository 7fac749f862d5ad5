#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "toolFramework/AssetLibraryLoader.h"

#include <QJsonObject>

namespace vistrel {

class IIconsIntFace;
class ZdButton;
class ZdFlyoutArea;

namespace klikklak {

class KlikklakWoordKaart;

/// Makes, lays out, colours, removes, saves and restores the word cards below the flip book. It is never shown
/// itself: the cards lie beneath everything of the tool, their colour flyout above it.
class KlikklakWoordKaartCore final : public Sprite,
                                     public virtual IActivateListeners,
                                     public virtual IDestroyableComponent {
public:
    static constexpr double CARD_GAP = 10;
    static constexpr double ROW_GAP = 30;
    static constexpr double ROW_END = 800;
    static constexpr double START_SCALE = 1.2;
    static constexpr int MOST_CARDS = 500;
    static constexpr int LONGEST_WORD = 100;

    struct Setup {
        Ref<AssetLibraryLoader> assets;
        Ref<Sprite> tool;
        Ref<IIconsIntFace> icons;
        bool tablet = false;
        /// Where rows begin: the left edge of the first card, and the top of the band below the flip book.
        QPointF bandStart{10, 330};
    };

    explicit KlikklakWoordKaartCore(Setup setup);

    /// One card per word, each 10 right of the one before, in rows in the band below the flip book.
    void produceCards(const QString& sentence);
    void showSettings();
    void hideSettings();
    void destroyAll();
    QJsonObject saveAll() const;
    void loadAll(const QJsonObject& saved);
    /// Where the next card goes: the right edge of the last one and the top of its row; (0, 0) before any.
    QPointF lastWord() const { return _last; }
    void setLastWord(QPointF position);

    std::vector<Ref<KlikklakWoordKaart>> cards() const;
    Ref<ZdFlyoutArea> settingsFlyout() const { return _flyout; }
    Weak<KlikklakWoordKaart> selectedNode;
    double kaartScale() const { return _kaartScale; }

    void activateListeners(bool on) override;
    void destroy() override;

    // For the cards.
    void cardPressed(KlikklakWoordKaart& card);

private:
    void swatchPressed(MouseEvent& event);
    void removePressed();

    Setup _setup;
    Ref<Sprite> _nodeCanvas = make<Sprite>();
    Ref<Sprite> _nodeSettings = make<Sprite>();
    Ref<Sprite> _swatches = make<Sprite>();
    Ref<ZdButton> _remove;
    Ref<ZdFlyoutArea> _flyout;
    std::vector<Ref<KlikklakWoordKaart>> _wordCards;
    double _kaartScale = START_SCALE;
    QPointF _last;
};

} // namespace klikklak
} // namespace vistrel
