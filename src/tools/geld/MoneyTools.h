#pragma once

#include "tools/geld/MoneyKit.h"

// The five money tools: what each adds to the kit's wallet, counter and registers.
namespace vistrel {

class ZdRadioButton;

/// Free play: coins and notes on the counter, and one register that adds them up.
class GeldAppDocClass_293 final : public MoneyKit {
public:
    GeldAppDocClass_293();

private:
    void setupTool() override;
};

/// Paying a product's price exactly.
class GepastBetalenDocClass_310 final : public MoneyKit {
public:
    GepastBetalenDocClass_310();
    void nextProduct();

private:
    void setupTool() override;
    void chooseWhole(bool whole);
    std::optional<std::vector<std::pair<QString, QString>>> settings() const override;
    void restoreSettings(const Xml& settings) override;
    void destroy() override;

    Ref<ZdRadioButton> _kommaGetallen;
    Ref<ZdRadioButton> _heleGetallen;
};

/// Changing money, beside products to leaf through.
class GeldWisselenDocClass_311 final : public MoneyKit {
public:
    GeldWisselenDocClass_311();
    void showNextProduct() { showPicture(_page + 1); }
    void previousProduct() { showPicture(_page - 1); }
    int page() const { return _page; }

private:
    void setupTool() override;
    void showPicture(int page);
    std::optional<std::vector<std::pair<QString, QString>>> settings() const override;
    void restoreSettings(const Xml& settings) override;
    void arrowPressed(MouseEvent& event);
    void destroy() override;

    std::vector<Ref<DisplayObject>> _pictures;
};

/// How much change: what was paid lies on the left of the counter, the change on the right, each with a register.
class GeldHoeveelTerugDocClass_318 final : public MoneyKit {
public:
    GeldHoeveelTerugDocClass_318();
    void nextProduct();
    /// Pieces left of this, on the tray, count for the left register.
    static constexpr double DIVIDE_X = 590;

private:
    static constexpr int LEFT = 0;
    static constexpr int RIGHT = 1;

    void setupTool() override;
    void chooseWhole(bool whole);
    int registerFor(const MoneyPiece& piece) const override { return piece.x() < DIVIDE_X ? LEFT : RIGHT; }
    std::optional<std::vector<std::pair<QString, QString>>> settings() const override;
    void restoreSettings(const Xml& settings) override;
    void destroy() override;

    Ref<ZdButton> _kommaGetallen;
    Ref<ZdButton> _heleGetallen;
};

/// The shop: a product at a time, a receipt of what was bought, and money to pay with.
class GeldWinkelDocClass_309 final : public MoneyKit {
public:
    GeldWinkelDocClass_309();
    void nextProduct() { showShopProduct(_page + 1); }
    void previousProduct() { showShopProduct(_page - 1); }
    void productKopenClicked();
    void clearReceipt();
    void opnieuwClicked();
    int page() const { return _page; }

    Ref<ZdButton> productKopen;

private:
    static constexpr int PRODUCTS = 11;
    static constexpr int MAX_PURCHASES = 8;

    void setupTool() override;
    void pricesChanged() override;
    void generateProductPrices();
    void showShopProduct(int page);
    void chooseWhole(bool whole);
    void scenePressed(MouseEvent& event);
    void setReceipt(const QString& names, const QString& prices, const QString& total);
    /// The total of a receipt with nothing on it.
    QString emptyTotal() const;
    std::optional<std::vector<std::pair<QString, QString>>> settings() const override;
    void restoreSettings(const Xml& settings) override;
    void destroy() override;

    Ref<MovieClip> _titles;
    Ref<ZdRadioButton> _kommaGetallen;
    Ref<ZdRadioButton> _heleGetallen;
    QStringList _names;
    std::vector<MoneyRules::Cents> _prices;
    MoneyRules::Cents _total = 0;
    int _purchases = 0;
    QString _sign;
    /// The receipt as it is shown: a line for each purchase, each ended by a line feed, and the total.
    QString _receiptNames;
    QString _receiptPrices;
    QString _receiptTotal;
};

} // namespace vistrel
