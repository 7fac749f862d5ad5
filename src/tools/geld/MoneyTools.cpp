/*
 * Defines five money tools on top of the shared kit and registers each under its number: free
 * play, paying the exact amount, changing money, working out the change and a shop with a receipt.
 * A tool names its scene in its constructor and adds registers, buttons and prices in `setupTool`,
 * which the kit calls before it builds the wallet. Where a tool has settings, `settings` writes
 * the attributes that `restoreSettings` reads, so the names in both must match. Paying and change
 * keep one price on the label, while the shop keeps a price for each product and a running
 * receipt. On `destroy` a tool lets go of its own references and then calls the kit's.
 */
#include "tools/geld/MoneyTools.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/data/Values.h"
#include "platform/graphics/Filters.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

using namespace MoneyRules;

// Goes into `_pageCount` of the two tools that page through the `producten` clip of their scene
// with a single price, and `showProduct` wraps the page by it.
constexpr int PRODUCT_COUNT = 11;
const DropShadowFilter LABEL_SHADOW{
    .distance = 4, .angle = 45, .color = 0, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 0.3, .quality = 3};
const DropShadowFilter FAINT_SHADOW{
    .distance = 4, .angle = 45, .color = 0, .alpha = 1, .blurX = 4, .blurY = 4, .strength = 0.15, .quality = 1};

/// Whole prices and prices with cents as the two radio buttons that follow the range button.
std::pair<Ref<ZdRadioButton>, Ref<ZdRadioButton>> addRadios(XRow& row, LanguageObject& lang, Callback<void()> cents,
                                                            Callback<void()> whole)
{
    const auto first = row.addMC(make<ZdRadioButton>(lang.get("kommaGetallen"), std::move(cents)), {.extraOffset = 15});
    const auto second = row.addMC(make<ZdRadioButton>(lang.get("heleGetallen"), std::move(whole)), {.extraOffset = 5});
    first->setName("kommaGetallen");
    second->setName("heleGetallen");
    // Agrees with `_wholePrices`, which starts as false.
    first->setSelected(true);
    return {first, second};
}

// The two buttons always show opposite states. Either may be null, because they are made only when
// the configuration offers cents.
void mark(const Ref<ZdRadioButton>& cents, const Ref<ZdRadioButton>& whole, bool wholeChosen)
{
    if (cents)
        cents->setSelected(!wholeChosen);
    if (whole)
        whole->setSelected(wholeChosen);
}

QString numberOf(double value)
{
    return numberText(value);
}

} // namespace

// The number given here is the one at the end of the class's name; the loader picks the tool by
// it.
void registerGeld()
{
    TabletToolLoader::add<GeldAppDocClass_293>(293);
    TabletToolLoader::add<GepastBetalenDocClass_310>(310);
    TabletToolLoader::add<GeldWisselenDocClass_311>(311);
    TabletToolLoader::add<GeldHoeveelTerugDocClass_318>(318);
    TabletToolLoader::add<GeldWinkelDocClass_309>(309);
}

// Free play.

GeldAppDocClass_293::GeldAppDocClass_293() : MoneyKit({.scene = "geldApp_vistrel_content", .gap = 10, .coinInset = 30})
{}

void GeldAppDocClass_293::setupTool()
{
    addRegister({600, 40});
    addMenuButton("opnieuw", 100, {this, &MoneyKit::clearCounter});
    writeText("toonbankTitle", lang->get("toonBank"));
    writeText("portemonneeTitle", lang->get("portemonnee"));
    calcMoneyOnStage();
}

// Pay exact.

GepastBetalenDocClass_310::GepastBetalenDocClass_310() : MoneyKit({.scene = "gepast_betalen_vistrel_content"}) {}

void GepastBetalenDocClass_310::setupTool()
{
    _products = scene->find<MovieClip>("producten");
    // Has to be set before `nextProduct` below, which wraps the page by it.
    _pageCount = PRODUCT_COUNT;
    addRegister({590, 180});
    addPriceLabel({775, 128}, 0.7, -13.24, LABEL_SHADOW);
    addMenuButton("nieuwProduct", 110, {this, &GepastBetalenDocClass_310::nextProduct});
    addMenuButton("wisToonbank", 100, {this, &MoneyKit::clearCounter});
    addRangeMenu(150);
    // Here the wallet's title lies inside it, and a press anywhere on the wallet stays in the tool.
    stopPresses(wallet);
    // Read before the first price is drawn at the end of this method, so that this price already
    // lies in the configured range.
    _range = readRange(config["maxMin"], _range);
    // Without the choice there are no radio buttons and prices stay whole.
    if (offersCents())
        std::tie(_kommaGetallen, _heleGetallen) =
            addRadios(*_menuRow, *lang, {this, [this] { chooseWhole(false); }}, {this, [this] { chooseWhole(true); }});
    else
        _wholePrices = true;
    if (const auto title = scene->getChildByName("title").as<TextField>())
        title->setText(lang->get("gepastBetalen"));
    if (const auto title = counter->find<TextField>("title"))
        title->setText(lang->get("toonbank"));
    if (const auto title = wallet->find<TextField>("title"))
        title->setText(lang->get("portemonee"));
    // Comes last, since it needs the page count, the range, the label and the kind of price.
    // `_page` starts at 1, so the first product shown is that of page 2.
    nextProduct();
}

// A new product always comes with a new price.
void GepastBetalenDocClass_310::nextProduct()
{
    showProduct(_page + 1);
    generateProductPrice();
}

// Draws a new price at once, so that the label doesn't keep cents after whole prices are chosen.
void GepastBetalenDocClass_310::chooseWhole(bool whole)
{
    _wholePrices = whole;
    mark(_kommaGetallen, _heleGetallen, whole);
    generateProductPrice();
}

std::optional<std::vector<std::pair<QString, QString>>> GepastBetalenDocClass_310::settings() const
{
    // Register and label are saved as the text they show, so a register that is off saves its
    // dots. Without radio buttons both of their attributes are written as false, and
    // `afrondingOpHeleGetallen` alone tells the kind of price.
    return std::vector<std::pair<QString, QString>>{
        {"kassaPrijs", registerText()},
        {"productPrijs", priceText()},
        {"visibleProduct", QString::number(_page)},
        {"prodPriceMin", numberOf(_range.start)},
        {"prodPriceMax", numberOf(_range.end)},
        {"heleGetallenCB", boolText(_heleGetallen && _heleGetallen->selected())},
        {"kommaGetallenCB", boolText(_kommaGetallen && _kommaGetallen->selected())},
        {"afrondingOpHeleGetallen", boolText(_wholePrices)}};
}

// Puts back the saved texts and draws no price, so the pupil finds the amount that was there.
void GepastBetalenDocClass_310::restoreSettings(const Xml& settings)
{
    setRegisterText(0, settings.attribute("kassaPrijs"));
    setPriceText(settings.attribute("productPrijs"));
    // The two attributes are packed as `start` and `end`, the form that the configuration's range
    // has too, so that `readRange` serves both.
    _range = readRange(
        QJsonObject{{"start", settings.attribute("prodPriceMin")}, {"end", settings.attribute("prodPriceMax")}},
        _range);
    // Without the choice, prices stay whole whatever the document says.
    _wholePrices = settings.attribute("afrondingOpHeleGetallen") == "true" || !offersCents();
    mark(_kommaGetallen, _heleGetallen, _wholePrices);
    // Calls `showProduct` and not `nextProduct`, which would draw another price over the restored
    // one.
    showProduct(settings.integer("visibleProduct", _page));
}

void GepastBetalenDocClass_310::destroy()
{
    _kommaGetallen = {};
    _heleGetallen = {};
    MoneyKit::destroy();
}

// Change money.

GeldWisselenDocClass_311::GeldWisselenDocClass_311()
    : MoneyKit({.scene = "geld_wisselen_content", .bitmaps = true, .coinScaleChange = -0.05})
{}

void GeldWisselenDocClass_311::setupTool()
{
    constexpr QPointF PRODUCT_PLACE{710, 90};
    const auto clip = currencyClip("producten");
    // The clip's frames become bitmaps; index 0 repeats the first frame and is never shown.
    for (int index = 0; index < clip->totalFrames(); ++index) {
        // Frames count from 1, so index 3 holds frame 3 and `_page` can serve as the index without
        // a shift.
        clip->gotoAndStop(std::max(index, 1));
        const auto picture = addToScene(itemToBitmap(clip));
        picture->setPosition(PRODUCT_PLACE);
        // The pictures lie on one another in the same place; `showPicture` keeps a single one
        // visible.
        picture->setVisible(false);
        picture->setMouseEnabled(false);
        _pictures.push_back(picture);
    }
    // The clip was needed only for drawing the bitmaps and never joined the scene, so nothing else
    // would clear it away.
    DestroyUtil::deepDestroyContainer(clip);
    // Index 0 is not a page, so twelve pictures make eleven pages. The count never falls below 1,
    // even when the clip gives a single picture or none.
    _pageCount = std::max(1, int(_pictures.size()) - 1);
    addRegister({590, 180});
    addMenuButton("wisToonbank", 100, {this, &MoneyKit::clearCounter});
    // Presses on the wallet stop at the whole wallet here, not just at its background.
    stopPresses(wallet);
    if (const auto right = scene->find("buttonRechts"))
        onPress(right, {this, &GeldWisselenDocClass_311::showNextProduct});
    if (const auto left = scene->find("buttonLInks"))
        onPress(left, {this, &GeldWisselenDocClass_311::previousProduct});
    if (const auto title = scene->getChildByName("title").as<TextField>())
        title->setText(lang->get("geldWisselen"));
    if (const auto title = counter->find<TextField>("title"))
        title->setText(lang->get("toonbank"));
    if (const auto title = wallet->find<TextField>("title"))
        title->setText(lang->get("portemonee"));
    showNextProduct();
}

// Hides the old picture before `showProduct` changes `_page`; afterwards its index would be lost.
// The checks cover a page without a picture, as when the clip gave only one and page 1 has none.
void GeldWisselenDocClass_311::showPicture(int page)
{
    if (_page < int(_pictures.size()))
        _pictures.at(std::size_t(_page))->setVisible(false);
    showProduct(page);
    if (_page < int(_pictures.size()))
        _pictures.at(std::size_t(_page))->setVisible(true);
}

std::optional<std::vector<std::pair<QString, QString>>> GeldWisselenDocClass_311::settings() const
{
    return std::vector<std::pair<QString, QString>>{{"kassaPrijs", registerText()},
                                                    {"visibleProduct", QString::number(_page)}};
}

// Goes through `showPicture`, because the products here are bitmaps and a bare `showProduct` would
// change the number but not the picture.
void GeldWisselenDocClass_311::restoreSettings(const Xml& settings)
{
    setRegisterText(0, settings.attribute("kassaPrijs"));
    showPicture(settings.integer("visibleProduct", _page));
}

void GeldWisselenDocClass_311::destroy()
{
    // Drops the references alone; the pictures are children of the scene, which the kit destroys.
    _pictures.clear();
    MoneyKit::destroy();
}

// How much change.

GeldHoeveelTerugDocClass_318::GeldHoeveelTerugDocClass_318() : MoneyKit({.scene = "geld_hoeveel_terug_vistrel_content"})
{}

void GeldHoeveelTerugDocClass_318::setupTool()
{
    _products = scene->find<MovieClip>("producten");
    _pageCount = PRODUCT_COUNT;
    // The order gives the indices: register 0 stands at x 330 and register 1 at x 622. `LEFT`,
    // `RIGHT` and `registerFor` have to agree with it.
    addRegister({330, 48}, 0.9);
    addRegister({622, 48}, 0.9);
    addPriceLabel({220, 122}, 0.55, -13.8, FAINT_SHADOW);
    addMenuButton("nieuwProduct", 120, {this, &GeldHoeveelTerugDocClass_318::nextProduct});
    addMenuButton("wisToonbank", 120, {this, &MoneyKit::clearCounter});
    for (const char* key : {"langHoeveelTerug", "langBetaal", "langTerug", "langPortemonnee"})
        writeText(key, lang->get(key));
    addRangeMenu(150);
    // Makes one half of a pair of buttons. The one for whole prices takes back the row's gap with
    // a negative offset, so that it joins the one before it.
    const auto toggle = [&](const char* key, bool whole) {
        const auto button =
            _menuRow->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get(key),
                                                             .width = 120,
                                                             .height = BUTTON_HEIGHT,
                                                             .onClick = {this, [this, whole] { chooseWhole(whole); }}}),
                            {.extraOffset = whole ? -MENU_GAP : 15});
        button->setName(key);
        return button;
    };
    if (offersCents()) {
        _kommaGetallen = toggle("kommaGetallen", false);
        _heleGetallen = toggle("heleGetallen", true);
        // The sides that meet are made straight, so the two look like one switch.
        _kommaGetallen->setRightIsRound(false);
        _heleGetallen->setLeftIsRound(false);
        // Cents are the first choice, in step with `_wholePrices`, which starts as false.
        _kommaGetallen->setChecked(true);
    } else {
        _wholePrices = true;
    }
    generateProductPrice();
    nextProduct();
}

void GeldHoeveelTerugDocClass_318::nextProduct()
{
    showProduct(_page + 1);
    generateProductPrice();
}

void GeldHoeveelTerugDocClass_318::chooseWhole(bool whole)
{
    _wholePrices = whole;
    // Both buttons are made together or not at all, so asking for one is enough.
    if (_kommaGetallen) {
        _kommaGetallen->setChecked(!whole);
        _heleGetallen->setChecked(whole);
    }
    generateProductPrice();
}

std::optional<std::vector<std::pair<QString, QString>>> GeldHoeveelTerugDocClass_318::settings() const
{
    // `kassaPrijs` belongs to the right register and `kassaPrijs2` to the left. `restoreSettings`
    // reads them the same way round, and swapping one alone would exchange the amounts on loading.
    return std::vector<std::pair<QString, QString>>{{"kassaPrijs", registerText(RIGHT)},
                                                    {"kassaPrijs2", registerText(LEFT)},
                                                    {"productPrijs", priceText()},
                                                    {"visibleProduct", QString::number(_page)},
                                                    {"prodPriceMin", numberOf(_range.start)},
                                                    {"prodPriceMax", numberOf(_range.end)},
                                                    {"afrondingOpHeleGetallen", boolText(_wholePrices)}};
}

void GeldHoeveelTerugDocClass_318::restoreSettings(const Xml& settings)
{
    setRegisterText(RIGHT, settings.attribute("kassaPrijs"));
    setRegisterText(LEFT, settings.attribute("kassaPrijs2"));
    // The saved price is written as text, and nothing below draws a new one.
    setPriceText(settings.attribute("productPrijs"));
    _range = readRange(
        QJsonObject{{"start", settings.attribute("prodPriceMin")}, {"end", settings.attribute("prodPriceMax")}},
        _range);
    // A saved choice for cents counts only where the configuration offers them; otherwise prices
    // are whole.
    _wholePrices = settings.attribute("afrondingOpHeleGetallen") == "true" || !offersCents();
    if (_kommaGetallen) {
        _kommaGetallen->setChecked(!_wholePrices);
        _heleGetallen->setChecked(_wholePrices);
    }
    showProduct(settings.integer("visibleProduct", _page));
}

void GeldHoeveelTerugDocClass_318::destroy()
{
    _kommaGetallen = {};
    _heleGetallen = {};
    MoneyKit::destroy();
}

// The shop.

GeldWinkelDocClass_309::GeldWinkelDocClass_309()
    : MoneyKit(
          {.scene = "geld_winkel_vistrel_MCwinkel", .tabletCoinScaleChange = -0.05, .rowsInScene = QPointF(270, 390)})
{}

void GeldWinkelDocClass_309::setupTool()
{
    // The shop is a little taller than the other scenes, which the tool's area fits.
    constexpr double SHOP_SCALE = 0.94;
    scene->setScale(SHOP_SCALE);
    _titles = addToScene(assetLibrary->instanceClip("geld_winkel_vistrel_textfields"));
    // The titles lie over parts of the scene and must let presses through to them.
    _titles->setMouseChildren(false);
    _titles->setMouseEnabled(false);
    _products = scene->find<MovieClip>("producten");
    _pageCount = PRODUCTS;
    _sign = toText(config["valutaSign"]);
    addRegister({600, 44});
    addPriceLabel({505, 70}, 0.45, -13.8, FAINT_SHADOW);
    // The name of page 1 has index 0, as its price has in `_prices`.
    _names = lang->get("productNames").split(',');
    addMenuButton("opnieuw", 100, {this, &GeldWinkelDocClass_309::opnieuwClicked});
    addRangeMenu(150);
    if (offersCents())
        std::tie(_kommaGetallen, _heleGetallen) =
            addRadios(*_menuRow, *lang, {this, [this] { chooseWhole(false); }}, {this, [this] { chooseWhole(true); }});
    else
        _wholePrices = true;
    // Stands before `generateProductPrices` below, which draws every price from this range.
    _range = readRange(config["maxMin"], _range);
    productKopen =
        addToScene(make<ZdButton>(ZdButton::Options{.label = lang->get("kopen"),
                                                    .width = 100,
                                                    .height = BUTTON_HEIGHT,
                                                    .onClick = {this, &GeldWinkelDocClass_309::productKopenClicked}}));
    productKopen->setName("kopen");
    productKopen->setPosition(660, 180);
    for (const auto& [field, key] :
         std::vector<std::pair<const char*, const char*>>{{"kassaTitel", "kassaEenTitel"},
                                                          {"toonbankTitle", "toonbank"},
                                                          {"portemonneeTitle", "portemonee"},
                                                          {"totaalText", "totaal"},
                                                          {"kassabonTitle", "kassaBonTitel"}})
        writeText(field, lang->get(key));
    // Shows or hides the field with the total, so that pupils can add up for themselves first. The
    // sum itself goes on either way.
    if (const auto total = scene->find("totaalOnOff"))
        onPress(total, {this, [this] {
                            if (const auto shown = scene->find("prijsTotaal"))
                                shown->setVisible(!shown->visible());
                        }});
    if (const auto clear = scene->find("wisBon"))
        onPress(clear, {this, &GeldWinkelDocClass_309::clearReceipt});
    if (const auto right = scene->find("buttonRechts"))
        onPress(right, {this, &GeldWinkelDocClass_309::nextProduct});
    if (const auto left = scene->find("buttonLInks"))
        onPress(left, {this, &GeldWinkelDocClass_309::previousProduct});
    // Where money is written with a decimal point, an empty receipt totals as that notation writes nothing.
    if (_englishMode)
        writeText("prijsTotaal", emptyTotal());
    // Kept even when nothing is written to the field, so that a save before the first purchase has
    // a total to write.
    _receiptTotal = emptyTotal();
    calcMoneyOnStage();
    // The prices must exist before `showShopProduct`, which takes the shown one from the list.
    generateProductPrices();
    showShopProduct(Random::between(1, PRODUCTS));
}

// Draws one price for each product and keeps it while the pupil pages, so a product that comes
// back still costs the same. The list always ends up with `PRODUCTS` entries, which the lookups by
// `_page - 1` rely on.
void GeldWinkelDocClass_309::generateProductPrices()
{
    _prices.clear();
    for (int index = 0; index < PRODUCTS; ++index)
        _prices.push_back(drawPrice(_range, _wholePrices));
}

// `showProduct` comes first because it wraps the page; the index is then taken from `_page`, not
// from the number passed in.
void GeldWinkelDocClass_309::showShopProduct(int page)
{
    showProduct(page);
    setPriceText(amountText(_prices.at(std::size_t(_page - 1))));
}

// The kit's default would change the label alone, while a purchase takes its price from `_prices`.
// Here the whole list is drawn again and the label follows it.
void GeldWinkelDocClass_309::pricesChanged()
{
    generateProductPrices();
    showShopProduct(_page);
}

void GeldWinkelDocClass_309::chooseWhole(bool whole)
{
    _wholePrices = whole;
    mark(_kommaGetallen, _heleGetallen, whole);
    pricesChanged();
}

// The texts are kept in members as well as in the fields. Purchases add to them and `settings`
// saves them, so neither depends on a field being in the scene.
void GeldWinkelDocClass_309::setReceipt(const QString& names, const QString& prices, const QString& total)
{
    _receiptNames = names;
    _receiptPrices = prices;
    _receiptTotal = total;
    writeText("productNamen", names);
    writeText("productPrijzen", prices);
    writeText("prijsTotaal", total);
}

// In English mode this is the sign, a space and the amount for 0 cents; otherwise the fixed text
// `0,-`.
QString GeldWinkelDocClass_309::emptyTotal() const
{
    return _englishMode ? _sign + " " + amountText(0) : "0,-";
}

void GeldWinkelDocClass_309::productKopenClicked()
{
    // The count is checked besides the button's state, so a full receipt takes no further line.
    if (!productKopen->buttonEnabled() || _purchases >= MAX_PURCHASES)
        return;
    // The purchase that reaches the limit still gets its line, and the button goes off for the one
    // after it.
    if (++_purchases >= MAX_PURCHASES)
        productKopen->setButtonEnabled(false);
    const Cents price = _prices.at(std::size_t(_page - 1));
    // The total is kept in cents apart from its text: 250 and then 1000 make 1250, which is
    // written out anew for each purchase.
    _total += price;
    // Names and prices are two columns, with one line in each for a purchase. A product without a
    // name gives an empty line, so the prices below stay beside their names.
    setReceipt(_receiptNames + _names.value(_page - 1) + "\n", _receiptPrices + _sign + " " + amountText(price) + "\n",
               _sign + " " + amountText(_total));
}

// Text, sum and count go back together, and the button comes on again in case the receipt was
// full.
void GeldWinkelDocClass_309::clearReceipt()
{
    setReceipt({}, {}, emptyTotal());
    _total = 0;
    _purchases = 0;
    productKopen->setButtonEnabled(true);
}

// Keeps the product that is shown but draws new prices for all, then empties the counter and the
// receipt.
void GeldWinkelDocClass_309::opnieuwClicked()
{
    ZdFlyoutArea::hideAll();
    generateProductPrices();
    showShopProduct(_page);
    clearCounter();
    clearReceipt();
}

std::optional<std::vector<std::pair<QString, QString>>> GeldWinkelDocClass_309::settings() const
{
    // Of the prices, just the shown one is saved, beside the receipt's texts; the other products
    // get new ones on loading.
    return std::vector<std::pair<QString, QString>>{{"kassaPrijs", registerText()},
                                                    {"productPrijs", priceText()},
                                                    {"visibleProduct", QString::number(_page)},
                                                    {"prodPriceMin", numberOf(_range.start)},
                                                    {"prodPriceMax", numberOf(_range.end)},
                                                    {"afrondingOpHeleGetallen", boolText(_wholePrices)},
                                                    {"productNamen", _receiptNames},
                                                    {"productPrijzen", _receiptPrices},
                                                    {"prijsTotaal", _receiptTotal}};
}

void GeldWinkelDocClass_309::restoreSettings(const Xml& settings)
{
    setRegisterText(0, settings.attribute("kassaPrijs"));
    _range = readRange(
        QJsonObject{{"start", settings.attribute("prodPriceMin")}, {"end", settings.attribute("prodPriceMax")}},
        _range);
    _wholePrices = settings.attribute("afrondingOpHeleGetallen") == "true" || !offersCents();
    mark(_kommaGetallen, _heleGetallen, _wholePrices);
    // The page is set before the prices, since the saved price below goes to the place of that
    // page in the list.
    _page = wrapPage(settings.integer("visibleProduct", _page), PRODUCTS);
    generateProductPrices();
    // The product shown keeps the price that the class saw.
    if (const auto shown = readAmount(settings.attribute("productPrijs")); shown && *shown >= 0)
        _prices.at(std::size_t(_page - 1)) = *shown;
    // Writes the label from the list, so that the label and the next purchase use the same price.
    showShopProduct(_page);
    // The receipt holds at most its eight lines; its total and count come from the lines themselves.
    const QString prices = settings.attribute("productPrijzen");
    const Receipt receipt = readReceipt(prices);
    setReceipt(settings.attribute("productNamen"), prices,
               prices.isEmpty() ? emptyTotal() : settings.attribute("prijsTotaal"));
    _total = receipt.total;
    // Saved lines count towards the limit: with three on the receipt, buying goes on from the
    // fourth, and a full one leaves the button off.
    _purchases = std::min(receipt.purchases, MAX_PURCHASES);
    productKopen->setButtonEnabled(_purchases < MAX_PURCHASES);
}

// The button is destroyed before the kit takes down the scene that holds it. The check covers a
// tool that stopped before the button was made.
void GeldWinkelDocClass_309::destroy()
{
    if (productKopen)
        productKopen->destroy();
    productKopen = {};
    _titles = {};
    _kommaGetallen = {};
    _heleGetallen = {};
    MoneyKit::destroy();
}

} // namespace vistrel
