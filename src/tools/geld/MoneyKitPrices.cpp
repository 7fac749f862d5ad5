/*
 * Puts prices on products, through a label that shows one price, a menu of four ranges and the
 * paging through the products. A choice in the menu goes to `setMaximum`, which reads the range
 * and calls `pricesChanged`; by default that draws a new price and writes it on the label. The
 * tool sets `_pageCount` before it shows a page.
 */
#include "tools/geld/MoneyKit.h"

#include "platform/data/Values.h"
#include "platform/graphics/Filters.h"
#include "platform/text/TextField.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/lists/ZdListArea.h"

// The parts of the kit that put prices on products: the price label, the ranges and the product pages.
namespace vistrel {

namespace {

// The place in the list picks the configuration's range: the first entry reads `maxMin0`, the last
// `maxMin3`.
const std::array<const char*, 4> RANGE_KEYS{"max5tot9", "max5tot20", "max20tot50", "max20tot100"};

} // namespace

void MoneyKit::addPriceLabel(QPointF at, double scale, double rotation, const DropShadowFilter& shadow)
{
    _priceLabel = addToScene(currencyClip("prijslabel"));
    _priceLabel->setPosition(at);
    _priceLabel->setScale(scale);
    _priceLabel->setRotation(rotation);
    _priceLabel->setFilters({shadow});
    // The label takes no presses, so it never stands between the pointer and what lies under it.
    _priceLabel->setMouseEnabled(false);
    _priceLabel->setMouseChildren(false);
}

// Does nothing for a tool without a label; `priceText` then gives an empty string.
void MoneyKit::setPriceText(const QString& text) const
{
    if (const auto field = _priceLabel ? _priceLabel->find<TextField>("prodPrijs") : Ref<TextField>())
        field->setText(text);
}

QString MoneyKit::priceText() const
{
    const auto field = _priceLabel ? _priceLabel->find<TextField>("prodPrijs") : Ref<TextField>();
    return field ? field->text() : QString();
}

bool MoneyKit::offersCents() const
{
    return toText(config["kommaGetallen"]) == "true";
}

void MoneyKit::addRangeMenu(double listWidth)
{
    QStringList labels;
    for (const char* key : RANGE_KEYS)
        labels.append(lang->get(key));
    _rangeList = make<ZdListArea>(ZdListArea::Options{.list = labels,
                                                      .itemWidth = listWidth,
                                                      .areaSize = listWidth,
                                                      .callBack = {this, &MoneyKit::setMaximum},
                                                      .isVertical = true});
    _menu->addChild(_rangeList->flyout());
    _rangeList->activateListeners(true);
    _maximumButton = addMenuButton("maximumBedrag", 130, {this, [this] {
                                                              _rangeList->flyout()->getRectangleFrom(_maximumButton);
                                                              _rangeList->flyout()->toggleVisibility(true);
                                                          }});
}

void MoneyKit::setMaximum(int index)
{
    ZdFlyoutArea::hideAll();
    // An index outside the list takes the nearest range, so 7 reads `maxMin3`.
    const auto key = QString("maxMin%1").arg(std::clamp(index, 0, int(RANGE_KEYS.size()) - 1));
    _range = MoneyRules::readRange(config[key], _range);
    if (_rangeList)
        _rangeList->setSelectedItem(index);
    pricesChanged();
}

void MoneyKit::generateProductPrice() const
{
    setPriceText(amountText(MoneyRules::drawPrice(_range, _wholePrices)));
}

void MoneyKit::showProduct(int page)
{
    // `_page` holds the page after wrapping, also for a tool without a `_products` clip that shows
    // pictures of its own.
    _page = MoneyRules::wrapPage(page, _pageCount);
    if (_products)
        _products->gotoAndStop(_page);
}

} // namespace vistrel
