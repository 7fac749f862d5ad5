#include "preloader/view/SingleSignOnButtonHolder.h"

#include "core/loaders/LoaderPool.h"
#include "platform/system/HostingPage.h"
#include "preloader/view/PreloaderWebBrowser.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel::preloader {

namespace {

constexpr double WIDTH = 600, HEIGHT = 117, ICON_SIZE = 32, PITCH = 37;

class SingleSignOnButton final : public ZdBaseButton {
public:
    SingleSignOnButton(const QString& iconUrl, Callback<void()> onClick) : _onClick(std::move(onClick))
    {
        setName("singleSignOn");
        // A provider whose own picture does not come can still be found.
        showIcon(PreloaderStyle::picture("PreloaderIconSignOn"));
        if (!iconUrl.isEmpty())
            LoaderPool::getInstance()->loadImage(iconUrl, {this, &SingleSignOnButton::showIcon});
    }
    void doUp() override { _onClick(); }

private:
    void showIcon(const Ref<DisplayObject>& icon)
    {
        removeChildren();
        addChild(icon)->setScale(ICON_SIZE / icon->width());
    }

    Callback<void()> _onClick;
};

} // namespace

SingleSignOnButtonHolder::SingleSignOnButtonHolder(const Ref<PreloaderSharedConfig>& shared,
                                                   const Ref<PreloaderWebBrowser>& browser)
    : _shared(shared), _browser(browser)
{
    _title = addChild(
        PreloaderStyle::paragraph(PreloaderStyle::getTextFormatTitle().with({.align = TextAlign::Center}), WIDTH));
    _title->setY(25);
    updateLang();
}

void SingleSignOnButtonHolder::updateLang()
{
    _row->removeChildren();
    for (const SingleSignOnModel& provider : _shared->singleSignOnModels) {
        if (provider.locale && !provider.locale->contains(_shared->locale(), Qt::CaseInsensitive))
            continue;
        const double x = _row->numChildren() * PITCH;
        _row->addChild(make<SingleSignOnButton>(provider.iconUrl,
                                                Callback<void()>(this, [this, provider] { open(provider); })))
            ->setX(x);
    }
    const bool any = _row->numChildren() > 0;
    graphics().clear();
    if (any)
        graphics().fillRect({0, 0, WIDTH, 2}, BaseStyles::colorWhite);
    _title->setText(any ? _shared->text("singleSignOnTitle") : QString());
    _row->setPosition(std::floor((WIDTH - PITCH * _row->numChildren()) / 2),
                      bottomOf(_title) + std::floor((HEIGHT - bottomOf(_title) - ICON_SIZE) / 2));
}

void SingleSignOnButtonHolder::open(const SingleSignOnModel& provider)
{
    if (provider.action != "GET" && provider.action != "POST")
        return;
    if (!HostingPage::available())
        return _browser->browseSSOMode(provider);
    HostingPage::call("clearUnloadWarning");
    HostingPage::navigate(provider.url, provider.action == "POST" ? std::optional(provider.data) : std::nullopt);
}

} // namespace vistrel::preloader
