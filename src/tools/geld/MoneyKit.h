#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/geld/rules/MoneyRules.h"

namespace vistrel {

class PointerDrag;
class XRow;
class ZdButton;
class TextField;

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
        double coinScaleChange = 0;
        /// Where the wallet's rows stand right-aligned, in the scene; by default inside the wallet.
        std::optional<QPointF> rowsRightTop;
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
    bool bitmaps() const;

    QString _moneyType;
    bool _englishMode = false;
    Ref<XRow> _menuRow;

private:
    struct Register {
        Ref<MovieClip> clip;
        bool shown = false;
    };

    void setupGeldMenu();
    Ref<MovieClip> itemToBitmap(const Ref<MovieClip>& picture) const;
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
    std::vector<Ref<MoneyPiece>> pieces() const;
    void setLying(const Ref<MoneyPiece>& piece, bool lying);

    Layout _layout;
    double _coinScale = 1;
    double _billScale = 1;
    std::vector<Register> _registers;
    std::vector<Ref<MovieClip>> _walletEntries;
    std::vector<Ref<DisplayObject>> _stopped;
    Ref<Sprite> _coinRow;
    Ref<Sprite> _billRow;
    Ref<PointerDrag> _drag;
    Ref<MoneyPiece> _dragged;
    bool _listening = false;
};

} // namespace vistrel
