#include "preloader/view/RecentFilesHolder.h"

#include "core/util/text/TextUtils.h"
#include "platform/tween/Tween.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel::preloader {

namespace {

class RecentFileItem final : public ZdBaseButton {
public:
    RecentFileItem(const QJsonValue& file, Callback<void(int)> onClick)
        : _id(toInt(file["id"])), _onClick(std::move(onClick))
    {
        constexpr double ICON_COLUMN = 31;
        _title->setText(TextUtils::trimTextLength(toText(file["title"]), 30));
        _title->setX(ICON_COLUMN);
        // On desktops the start screen comes before the main object and its icons.
        if (!Icons::GETICONBRIDGE)
            return;
        const auto icon = addChild(Icons::GETICONBRIDGE->getIcon(toText(file["icon"]), BaseStyles::colorBlue));
        icon->setPosition((ICON_COLUMN - icon->width()) / 2, (_title->height() - icon->height()) / 2);
    }

    double height() const override { return _title->height(); }
    void doOver() override { _title->setTextColor(BaseStyles::colorYellow); }
    void doOut() override { _title->setTextColor(BaseStyles::colorBlue); }
    void doUp() override { _onClick(_id); }

private:
    int _id;
    Callback<void(int)> _onClick;
    Ref<TextField> _title =
        addChild(make<TextField>({.format = PreloaderStyle::getTextFormatRecent(), .autoSize = AutoSize::Left}));
};

} // namespace

RecentFilesHolder::RecentFilesHolder(const Ref<PreloaderSharedConfig>& shared, double width) : _shared(shared)
{
    graphics().beginFill(BaseStyles::colorBlue_7);
    graphics().drawRoundRectComplex(0, 0, width, HEIGHT, 0, 0, 5, 0);
    _title->setPosition(30, 25);
    updateLang();
    clear();
}

void RecentFilesHolder::fill(const QJsonArray& files)
{
    clear();
    double y = bottomOf(_title) + 10;
    for (const QJsonValue file : files) {
        const auto item = _items->addChild(make<RecentFileItem>(file, _shared->recentFileClickedCallback));
        item->setPosition(30, y);
        y += item->height() + PreloaderStyle::spacing;
        Tween::from(item, 0.2s, {.x = 20, .alpha = 0, .delay = 0.1s * _items->numChildren()});
    }
    if (!files.isEmpty())
        Tween::to(_title, 0.2s, {.alpha = 1});
}

void RecentFilesHolder::clear()
{
    _items->removeChildren();
    Tween::to(_title, 0s, {.alpha = 0});
}

} // namespace vistrel::preloader
