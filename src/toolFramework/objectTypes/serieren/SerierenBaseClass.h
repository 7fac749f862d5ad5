#pragma once

#include "toolFramework/ToolAppBase.h"
#include "toolFramework/objectTypes/serieren/OrderingRules.h"

namespace vistrel {

class PointerDrag;
class XRow;
class ZdButton;
class ZdFlyoutArea;
class ZdLabelSizeColor;

/// The ordering-card exercise: three to five picture cards lie loosely below as many holders, and the pupil drags
/// them onto the holders in the asked direction. Once every holder holds a card, all holders glow green for the right
/// order and red for any other. A tool of the family gives only its series, each a list of picture names in order.
class SerierenBaseClass : public ToolAppBase {
public:
    explicit SerierenBaseClass(std::vector<OrderingRules::Series> series);

    /// A new exercise with that many cards, from that series, or from one drawn at random.
    void setCardCount(int count, int serie = -1);
    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    static constexpr int cardMax = OrderingRules::CARD_MAX;
    int cardCount = cardMax;
    int reeksDirection = 1;
    std::vector<OrderingRules::Series> reeksen;
    Ref<MovieClip> appContent;

protected:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void startWithoutState() override;
    void init();
    /// May move a card's picture within the card; it lies centred.
    virtual void processPicture(const Ref<Sprite>& picture) {}
    /// Whether a saved state may show a picture of that name. By default only the tool's own series may.
    virtual std::function<bool(const QString&)> savedPictureCheck() const { return {}; }

private:
    void setupMenuButtons();
    Ref<ZdFlyoutArea> addChoices(const std::vector<std::pair<QString, Callback<void()>>>& items,
                                 const Ref<ZdButton>& anchor);
    void toggle(const Ref<ZdFlyoutArea>& flyout);
    void choose(int count, int direction);
    void showTitle();
    void addReeksToCards();
    void apply(const OrderingRules::Exercise& exercise);
    void pickUp(MouseEvent& event);
    void follow();
    void dropIt();
    void calcReeks();
    void showMarks(OrderingRules::Verdict verdict);
    void setRestingShadow(const Ref<DisplayObject>& card, bool resting);
    OrderingRules::Exercise current() const;
    Ref<MovieClip> holder(int index) const { return _holders.at(std::size_t(index)); }
    Ref<MovieClip> card(int index) const { return _cards.at(std::size_t(index)); }

    std::array<Ref<MovieClip>, cardMax> _holders;
    std::array<Ref<MovieClip>, cardMax> _cards;
    std::array<Ref<Sprite>, cardMax> _marks;
    std::array<Ref<Sprite>, cardMax> _pictures;
    /// Per holder the card that it names, per card the holder that it lies on; -1 for none.
    std::array<int, cardMax> _takenByID{-1, -1, -1, -1, -1};
    std::array<int, cardMax> _onCardID{-1, -1, -1, -1, -1};
    int _currentSerie = -1;
    QStringList _currentReeks;
    Ref<ZdLabelSizeColor> _title;
    Ref<XRow> _buttonRow;
    Ref<ZdButton> _opnieuwButton;
    Ref<ZdButton> _maxKaartenButton;
    Ref<ZdButton> reeksDirectionButton;
    Ref<ZdFlyoutArea> _maxKaartenFlyout;
    Ref<ZdFlyoutArea> reeksDirectionFlyout;
    Ref<PointerDrag> _drag;
    Ref<MovieClip> _dragged;
    QPointF _lifted;
    bool _listening = false;
    bool _stateLoadedDataApplied = false;
};

} // namespace vistrel
