/*
 * Paints the news panel and changes its content with each item. Texts are set at once, while a
 * picture loads in the background and then fades in as the old one goes. _pictureAddress holds the
 * last address asked for, which decides both whether to load and whether a reply still counts.
 */
#include "preloader/view/NewsHolder.h"

#include "core/loaders/LoaderPool.h"
#include "platform/tween/Tween.h"

namespace vistrel::preloader {

NewsHolder::NewsHolder(const Ref<PreloaderSharedConfig>& shared) : _shared(shared)
{
    graphics().fillRect(PICTURE_BOX, BaseStyles::colorBlue_25);
    graphics().beginFill(BaseStyles::colorYellow);
    graphics().drawRoundRectComplex(0, PICTURE_BOX.height(), PICTURE_BOX.width(), 250, 0, 0, 0, 5);
    _title->setPosition(30, 245);
    _text->setX(30);
    _text->setStyleSheet(
        StyleSheet("a:link { text-decoration: underline } a:hover { color: #2266AF; text-decoration: underline }"));
    _text->addEventListener(TextEvent::LINK, {this, &NewsHolder::linkClicked});
}

void NewsHolder::update(const QJsonObject& news)
{
    _title->setHtmlText(toText(news["title"]));
    _text->setHtmlText(toText(news["text"]));
    // Depends on the height of the title, so it has to follow the setting of its text.
    _text->setY(bottomOf(_title) + 10);

    const QString address = toText(news["image"]);
    // Stores the new address while comparing it with the old. An empty one stops before the
    // exchange, so the sequence A, none, A loads A just once.
    if (address.isEmpty() || std::exchange(_pictureAddress, address) == address)
        return;
    if (_picture)
        Tween::to(_picture, 0.5s, {.alpha = 0});
    LoaderPool::getInstance()->loadImage(address, {this, [this, address](const Ref<DisplayObject>& picture) {
                                                       // If B was asked for while A was still loading, a
                                                       // late A is dropped.
                                                       if (address == _pictureAddress)
                                                           showPicture(picture);
                                                   }});
}

void NewsHolder::showPicture(const Ref<DisplayObject>& picture)
{
    removeChild(std::exchange(_picture, addChild(picture)));
    // The smaller ratio fits the whole picture in: 600 by 220 is halved to 300 by 110.
    picture->setScale(std::min(PICTURE_BOX.width() / picture->width(), PICTURE_BOX.height() / picture->height()));
    picture->setPosition(PICTURE_BOX.center() - picture->getBounds(this).center());
    Tween::from(picture, 0.5s, {.alpha = 0});
}

void NewsHolder::linkClicked(TextEvent& event)
{
    // "a!b!c" passes on a and b; a link without "!" is ignored.
    const QStringList pieces = event.text.split('!');
    if (pieces.size() >= 2)
        _shared->newsItemClickedCallback(pieces[0], pieces[1]);
}

} // namespace vistrel::preloader
