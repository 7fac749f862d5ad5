#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/geld/rules/MoneyRules.h"

namespace vistrel {

class PointerDrag;
class XRow;
class ZdButton;
class TextField;
class ZdListArea;
struct DropShadowFilter;

/// A coin or note lying on the counter or held by the pointer.
class MoneyPiece final : public MovieClip {
public:
    explicit MoneyPiece(MoneyRules::Entry entry) : entry(std::move(entry)) {}
    const MoneyRules::Entry entry;
    /// Shrinking away; it still counts until it is gone.
    bool leaving = false;
};

/// The scene that every money tool shares: a wallet with one picture of each coin and note of the locale's currency,
/// a counter onto which the pupil drags them, and cash registers that add up what lies there when switched on. A tool
/// of the family gives its scene and adds its products, prices and settings.
class MoneyKit : public ToolAppBase {
public:
    /// How a tool lays out the shared part of its scene.
    struct Layout {
        QString scene;
        /// Between the coins and between the notes of the wallet.
        double gap = 5;
        /// How much further in from the wallet's right edge the coins stand than the notes.
        double coinInset = 0;
        /// Wallet entries and pieces as bitmap copies in every build, not only on tablets.
        bool bitmaps = false;
        /// Added to the configuration's coin scale of the wallet, and on a tablet that as well.
        double coinScaleChange = 0;
        double tabletCoinScaleChange = 0;
        /// Where the wallet's rows stand in the scene, right-aligned at this x plus the wallet's width; by default
        /// they stand inside the wallet.
        std::optional<QPointF> rowsInScene;
    };

    explicit MoneyKit(Layout layout);

    /// Adds up the pieces on the counter and writes every register.
    void calcMoneyOnStage();
    void clearCounter();
    void toggleKassaVisible(int index = 0);
    /// The text that a register shows.
    QString registerText(int index = 0) const;
    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    /// What the tests and the shop reach.
    Ref<MovieClip> scene;
    Ref<MovieClip> tray;
    Ref<MovieClip> counter;
    Ref<MovieClip> wallet;
    std::vector<MoneyRules::Entry> money;

protected:
    static constexpr double MENU_GAP = 5;
    static constexpr double BUTTON_HEIGHT = 27;

    void appInit() override;
    void setLoadedData(const Xml& state) override;
    /// The tool's own part of the view, once the scene stands and before the wallet is built.
    virtual void setupTool() {}
    /// The settings that the state writes, in order; none writes no `options`.
    virtual std::optional<std::vector<std::pair<QString, QString>>> settings() const { return {}; }
    virtual void restoreSettings(const Xml& settings) {}
    /// Which register counts a piece.
    virtual int registerFor(const MoneyPiece& piece) const { return 0; }

    /// Adds to the scene below the tray, so that pieces lie over it.
    template <class T>
    Ref<T> addToScene(const Ref<T>& child)
    {
        return scene->addChildAt(child, scene->getChildIndex(tray));
    }
    /// A register of the currency, added to the scene at that place and scale.
    void addRegister(QPointF at, double scale = 1);
    void setRegisterText(int index, const QString& text);
    Ref<MovieClip> currencyClip(const QString& name) const;
    Ref<ZdButton> addMenuButton(const char* key, double width, Callback<void()> onClick);
    QString amountText(MoneyRules::Cents cents) const { return MoneyRules::amountText(cents, _englishMode); }
    /// Text of the scene's named text field, where it has one.
    void writeText(const char* field, const QString& text) const;
    /// A press on these goes no further than the tool.
    void stopPresses(const Ref<DisplayObject>& target);
    /// Calls that on a press of a part of the scene, which goes no further.
    void onPress(const Ref<DisplayObject>& target, Callback<void()> pressed);
    bool bitmaps() const;
    /// A copy of what the picture shows now, drawn at the screen's pixel ratio and centred on its own origin.
    Ref<MovieClip> itemToBitmap(const Ref<DisplayObject>& picture) const;

    // Prices, for the tools that put one on a product.
    void addPriceLabel(QPointF at, double scale, double rotation, const DropShadowFilter& shadow);
    void setPriceText(const QString& text) const;
    QString priceText() const;
    /// Whether the configuration offers prices with cents.
    bool offersCents() const;
    /// The maximum-amount button, with its list of the four ranges above it.
    void addRangeMenu(double listWidth);
    /// Takes the range of that entry of the list.
    void setMaximum(int index);
    /// What a new range or a choice between whole prices and cents changes; by default the product's price.
    virtual void pricesChanged() { generateProductPrice(); }
    void generateProductPrice() const;
    QString boolText(bool flag) const { return flag ? "true" : "false"; }

    // Products, one a frame of the scene's `producten`.
    void showProduct(int page);

    QString _moneyType;
    bool _englishMode = false;
    Ref<XRow> _menuRow;
    Ref<MovieClip> _priceLabel;
    MoneyRules::Range _range;
    bool _wholePrices = false;
    Ref<ZdButton> _maximumButton;
    Ref<ZdListArea> _rangeList;
    Ref<MovieClip> _products;
    int _page = 1;
    int _pageCount = 1;

private:
    struct Register {
        Ref<MovieClip> clip;
        bool shown = false;
    };

    void setupGeldMenu();
    Ref<MovieClip> makePicture(const MoneyRules::Entry& entry) const;
    void briefgeldMenuClicked(MouseEvent& event);
    Ref<MoneyPiece> addGeldItem(const MoneyRules::Entry& entry);
    void pickUp(MouseEvent& event);
    void follow();
    void dropIt();
    void removePiece(const Ref<MoneyPiece>& piece);
    void destroyMe(const Ref<MoneyPiece>& piece);
    void switchPressed(MouseEvent& event);
    void stopPress(MouseEvent& event) { event.stopPropagation(); }
    void scenePressed(MouseEvent& event);
    std::vector<Ref<MoneyPiece>> pieces() const;
    void setLying(const Ref<MoneyPiece>& piece, bool lying);

    Layout _layout;
    double _coinScale = 1;
    double _billScale = 1;
    std::vector<Register> _registers;
    std::vector<Ref<MovieClip>> _walletEntries;
    std::vector<Ref<DisplayObject>> _stopped;
    std::vector<std::pair<Ref<DisplayObject>, Callback<void()>>> _presses;
    Ref<Sprite> _coinRow;
    Ref<Sprite> _billRow;
    Ref<PointerDrag> _drag;
    Ref<MoneyPiece> _dragged;
    bool _listening = false;
    /// The saved pieces that this currency cannot show, written back as they were read.
    Xml _unshown;
};

} // namespace vistrel
