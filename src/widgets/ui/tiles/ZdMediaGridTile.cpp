/*
 * Builds a clickable tile from a title, an area for the picture and a painted face, all sized once
 * from the options. The constructor fits the title before placing it and starts loading last, when
 * the area that receives the picture exists. The loader's answer is passed on through
 * onLoadComplete or onLoadError, and doUp() passes a click to onTileClick. After destroy() a late
 * picture is dropped.
 */
#include "widgets/ui/tiles/ZdMediaGridTile.h"

#include "core/loaders/LoaderPool.h"
#include "core/style/BaseStyles.h"
#include "core/util/display/DestroyUtil.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/tiles/TileParts.h"

namespace vistrel {

namespace {

constexpr int TITLE_BAND = 48;
constexpr double MAX_TITLE_HEIGHT = 44;
constexpr int SHORTENING_STEP = 10;
/// No tile shows more, and shortening a longer title step by step would be slow.
constexpr int MAX_TITLE_LENGTH = 300;
/// Where the title of a tile without a picture box is centred.
constexpr double BARE_TITLE_TOP = 30, BARE_TITLE_BOTTOM = 76;

} // namespace

ZdMediaGridTile::ZdMediaGridTile(const Options& options) : ZdMediaGridTile(options, {.box = boxOf(options)}) {}

ZdMediaGridTile::ZdMediaGridTile(const Options& options, const Layout& layout)
    : _options(options), _size(int(options.width), int(options.height)), _box(layout.box)
{
    setButtonMode(true);
    setScrollRect(QRectF({}, _size));
    if (layout.hasTitle)
        addTitle();
    // The foot stays free at the bottom of the box, and max() keeps the height from going negative
    // when the box is lower than the foot.
    _picture = addChild(make<PictureArea>(
        QRectF(TileLook::MARGIN, TileLook::MARGIN, _box.width(), std::max(0, _box.height() - layout.footHeight))));
    reDraw(false);
    // A constructor cannot reach a derived class's load(), and the qualified name makes that
    // plain.
    if (options.autoLoad && !options.imageUrl.isEmpty())
        ZdMediaGridTile::load();
}

QSize ZdMediaGridTile::boxOf(const Options& options)
{
    // A tile of 160 by 160 gets a box of 152 by 108, which leaves the 48 below it to the title.
    // Very small tiles give a size of zero or less, which counts as no box.
    return {int(options.width) - 2 * TileLook::MARGIN, int(options.height) - TileLook::MARGIN - TITLE_BAND};
}

void ZdMediaGridTile::addTitle()
{
    const auto title = addChild(TileLook::makeTitle(_options.title.left(MAX_TITLE_LENGTH), _size.width()));
    // Comes before the shortening, because smaller letters change the height measured there.
    fitLongestWord(*title);
    // Each pass drops ten characters and adds three, so 60 become 53, then 46. The dots of the
    // previous pass are among the ten, so they do not pile up. The length check ends the loop for
    // a title that stays too high.
    while (title->labelTextField()->textHeight() > MAX_TITLE_HEIGHT && title->text().size() > SHORTENING_STEP)
        title->setText(title->text().chopped(SHORTENING_STEP) + "...");
    if (_box.isEmpty())
        TileLook::placeTitle(*title, BARE_TITLE_TOP, BARE_TITLE_BOTTOM);
    else
        TileLook::placeTitle(*title, TileLook::MARGIN + _box.height(), _size.height());
}

/// A word wider than the tile would break inside itself: the title then takes smaller letters until it fits.
void ZdMediaGridTile::fitLongestWord(ZdLabelSizeColor& title) const
{
    constexpr double SMALLEST_SIZE = 9, STEP = 0.5;
    // The text field keeps a little room at each side of its text.
    constexpr double GUTTER = 4;
    // A tile 160 wide leaves 160 - 10 - 4 = 146.
    const double room = _size.width() - 2 * TileLook::TITLE_MARGIN - GUTTER;
    // The widest word, measured: "MAMMUT" is wider than "billig" though no longer.
    const auto probe = make<ZdLabelSizeColor>(QString(), BaseStyles::fontSize12);
    QString widest;
    double widestWidth = 0;
    for (const QString& word : title.text().split(' ', Qt::SkipEmptyParts)) {
        probe->setText(word);
        if (const double width = probe->labelTextField()->textWidth(); width > widestWidth) {
            widest = word;
            widestWidth = width;
        }
    }
    // A title that is empty or only spaces has nothing to fit.
    if (widest.isEmpty())
        return;
    probe->setText(widest);
    double size = BaseStyles::fontSize12;
    // Ends at the first size that fits, or at the smallest with the word still too wide.
    while (size > SMALLEST_SIZE && probe->labelTextField()->textWidth() > room) {
        size -= STEP;
        probe->setSize(size);
    }
    if (size < BaseStyles::fontSize12)
        title.setSize(size);
}

void ZdMediaGridTile::load()
{
    LoaderPool::getInstance()->loadImage(_options.imageUrl, {this, &ZdMediaGridTile::showThumbnail},
                                         {this, &ZdMediaGridTile::loadFailed});
}

void ZdMediaGridTile::showThumbnail(const Ref<DisplayObject>& picture)
{
    // The loader can answer after destroy(), when the picture area must stay empty.
    if (_destroyed)
        return;
    _picture->show(picture);
    _options.onLoadComplete();
}

void ZdMediaGridTile::loadFailed()
{
    _options.onLoadError();
}

void ZdMediaGridTile::destroyThumb()
{
    _picture->removeChildren();
}

void ZdMediaGridTile::doUp()
{
    // The face is back to normal before the owner hears of the click, whatever its callback then
    // does with the tile.
    reDraw(false);
    _options.onTileClick();
}

void ZdMediaGridTile::reDraw(bool highlighted)
{
    graphics().clear();
    TileLook::draw(graphics(), _size, _box, highlighted);
}

void ZdMediaGridTile::destroy()
{
    _destroyed = true;
    _options.onTileClick = _options.onLoadComplete = _options.onLoadError = {};
    reDraw(false);
    // Takes the loaded picture out first, so it is no longer among the descendants when
    // destroyChildren() runs.
    destroyThumb();
    DestroyUtil::destroyChildren(*this);
}

} // namespace vistrel
