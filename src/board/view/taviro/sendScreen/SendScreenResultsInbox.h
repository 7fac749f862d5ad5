#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "core/interfaces/lifecycle/IResettable.h"
#include "platform/data/Xml.h"
#include "platform/display/Sprite.h"
#include "toolFramework/taviro/ISendScreenResultsInbox.h"
#include "toolFramework/taviro/SendScreenResultsInboxModel.h"

#include <deque>

namespace vistrel {

class Bitmap;
class BitmapData;
class SendScreenDrawEngine;
class SendScreenDrawItems;
class SendScreenEraseEngine;
class Shape;
class TapExpand;
class ZdButton;
class ZdDraggableListSprite;
class ZdDraggableScreenShot;
class ZdDropContainer;
class ZdLayoutFourView;
class ZdLayoutHorizontalVertical;
class ZdThrowScroll;

/// The panel in which the teacher sorts the screens that pupils sent back (see ISendScreenResultsInbox). Its page
/// picture is its own: the cards of this panel show it, whatever other panels load.
class SendScreenResultsInbox final : public Sprite,
                                     public ISendScreenResultsInbox,
                                     public virtual IContainsLanguage,
                                     public virtual IResettable {
public:
    /// A card in the row and while it is dragged: a page 1024 wide becomes 96 wide.
    static constexpr double ITEM_SCALE = 0.09375;

    /// The panel's own sizes for a shape of page.
    struct Sizes {
        QSizeF view;
        double viewDropWidth;
        double rowHeight;
        double rowTop;
        QSizeF cell;
        /// What the row takes of the height given to setSize().
        double rowShare;
    };
    static Sizes sizesFor(const QString& mode);

    explicit SendScreenResultsInbox(SendScreenResultsInboxModel model);

    Ref<DisplayObject> displayObject() override { return this; }
    bool built() const override { return _built; }
    void setup() override;
    void loadData(const Xml& element) override;
    std::optional<QString> saveData(int buttonYOffset, const QString& date) const override;
    Ref<ITaviroScreenShot> addInboxItem(const Ref<TaviroUserModel>& user, const QString& data) override;
    bool droppedOnView(const Ref<DisplayObject>& object) const override;
    void moveToView(const Ref<ITaviroScreenShot>& card, bool animate) override;
    void moveToInbox(const Ref<ITaviroScreenShot>& card) override;
    void toggleLiveScreenUI(bool on) override;
    void activateLiveSendingItem(bool active, const Ref<ITaviroScreenShot>& card) override;
    void clearViews() override;
    void removeScreenShot(const Ref<ITaviroScreenShot>& card) override;
    int viewCount() const override;
    int inboxCount() const override;
    /// Saved cards that are made from the next frame on.
    int cardsToMake() const { return int(_cardsToMake.size()); }
    static constexpr int CARDS_PER_FRAME = 6;
    /// The view shows this many cards large; a full view pushes one into the row for each card that comes.
    static constexpr int VIEW_CARDS = 4;
    void setBackground(const QString& base64) override;
    void setMode(const QString& mode) override;
    QString mode() const override { return _mode; }
    void setGroup(const QString& group) override { _group = group; }
    QString group() const override { return _group; }
    void activateButtons(bool state) override;
    QRectF rect() const override;
    void setSize(double width, double height, bool showResults, bool animate, bool showCloseButton) override;
    bool enlarged() const override { return _enlarged; }
    void closeEnlarged() override;

    void resetLanguage() override {}
    void reset() override { clearViews(); }
    void destroy() override;

    // The parts, for the hosts' and the tests' own look.
    Ref<ZdDropContainer> viewContainer() const { return _view; }
    Ref<ZdDropContainer> inboxContainer() const { return _inbox; }
    Ref<ZdDropContainer> trashContainer() const { return _trash; }
    Ref<ZdThrowScroll> rowScroller() const { return _scroller; }
    Ref<Sprite> trashButton() const { return _trashButton; }
    Ref<ZdButton> closeButton() const { return _closeButton; }
    Ref<ZdButton> enlargeButton() const { return _enlargeButton; }
    Ref<SendScreenDrawItems> drawItems() const { return _drawItems; }
    QSizeF viewSize() const { return _viewSize; }
    const Sizes& sizes() const { return _sizes; }
    Ref<BitmapData> backgroundPixels() const { return _backgroundPixels; }

private:
    void build();
    void buildControls();
    void loadBackground(const QString& base64);
    void backgroundDecoded(const Ref<Bitmap>& picture);
    void backgroundFailed();
    Ref<ZdDraggableScreenShot> makeCard(const QString& name = {}, const QString& data = {});
    void fillFromOldData();
    void makePendingCards();
    /// Makes the next few saved cards, and the rest on later frames.
    void makeSomeCards();
    void layOutLoadedView();
    void drawBoxes();
    void placeControls();
    void applySize(QSizeF view, bool tweenStep);
    void sizeTweenDone();
    void rowChanged();
    void trashHit(const Ref<ZdDraggableListSprite>& item);
    void trashLeft(const Ref<ZdDraggableListSprite>& item);
    void trashSwallowed(const Ref<ZdDraggableListSprite>& item);
    void itemTapped();
    void beforeExpand();
    void enlargeToggle();
    void closeClicked();
    void drawChanged(bool selecting);
    void showEnlargeIcon(bool enlarged);
    Ref<ZdDraggableScreenShot> cardOf(const Ref<ITaviroScreenShot>& card) const;

    SendScreenResultsInboxModel _model;
    QString _mode, _group, _backgroundText;
    Ref<BitmapData> _backgroundPixels;
    bool _built = false, _destroyed = false, _classroom = false, _enlarged = false, _enlargedByTap = false,
         _showResults = true;
    Xml _pending;
    /// Saved cards still to be made, each with whether it goes into the view. A few are made each frame, so that a
    /// large set does not hold the board up; they are saved as they came until then.
    std::deque<std::pair<Xml, bool>> _cardsToMake;
    Sizes _sizes;
    QSizeF _viewSize;
    double _rowTop = 0;
    double _tweenShare = 0;

    Ref<Shape> _boxes;
    Ref<ZdDropContainer> _view, _inbox, _trash;
    Ref<ZdLayoutFourView> _viewLayout;
    Ref<ZdLayoutHorizontalVertical> _inboxLayout;
    Ref<TapExpand> _tapExpand;
    Ref<ZdThrowScroll> _scroller;
    Ref<Sprite> _inboxLayer, _viewLayer;
    Ref<Sprite> _trashButton;
    Ref<ZdButton> _enlargeButton, _closeButton;
    Ref<SendScreenDrawItems> _drawItems;
    Ref<SendScreenDrawEngine> _drawEngine;
    Ref<SendScreenEraseEngine> _eraseEngine;
};

} // namespace vistrel
