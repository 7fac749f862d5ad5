/*
 * Fills a box with a loaded picture, or with initials on a colour when there is no address or
 * loading fails. Every update starts with clear(), which raises _request; the loader's callbacks
 * compare the number they captured with it, so an answer to an earlier update is ignored.
 */
#include "widgets/ui/tiles/ZdAvatarHolder.h"

#include "core/loaders/LoaderPool.h"
#include "core/style/BaseStyles.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

ZdAvatarHolder::ZdAvatarHolder(double width, double height) : _box(0, 0, width, height)
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

Rgb ZdAvatarHolder::colorOf(int userID)
{
    const auto mixed = Rgb(userID) * 15485867u;
    // Each channel takes seven bits and lies between 64 and 191, dark enough for white initials.
    // Id 1 gives 107, 87 and 113.
    const auto channel = [mixed](int shift) { return (mixed >> shift) % 128 + 64; };
    return channel(0) << 16 | channel(7) << 8 | channel(14);
}

QString ZdAvatarHolder::initialsOf(const QString& name)
{
    // Takes the first letter and that of the last word: "Anna Maria Berg" gives "AB", "Annabel"
    // just "A".
    static const QRegularExpression firstAndLast(R"(^(.)(?:.*?\s(.)\S*$)?)");
    if (name.contains('\n') || name.contains('\r'))
        return {};
    const QRegularExpressionMatch match = firstAndLast.match(name.toUpper());
    // A short name keeps its own case, so "Bo" stays "Bo".
    return name.size() <= 4 ? name : match.captured(1) + match.captured(2);
}

void ZdAvatarHolder::updateAvatar(const QString& userName, int id, const QString& avatar)
{
    clear();
    if (avatar.isEmpty())
        return showInitials(userName, id);
    const auto loaded = [this, request = _request](const Ref<DisplayObject>& picture) {
        if (request != _request)
            return;
        // The smaller ratio shows the whole picture: 80 by 50 in a box of 40 by 40 becomes 40 by
        // 25.
        picture->setScale(std::min(_box.width() / picture->width(), _box.height() / picture->height()));
        showCentered(picture);
    };
    const auto failed = [=, this, request = _request] {
        if (request == _request)
            showInitials(userName, id);
    };
    LoaderPool::getInstance()->loadImage(avatar, {this, loaded}, {this, failed});
}

void ZdAvatarHolder::showInitials(const QString& userName, int id)
{
    graphics().fillRect(_box, colorOf(id));
    double size = 50;
    const auto label = make<ZdLabelSizeColor>(initialsOf(userName), size, BaseStyles::colorWhite);
    // Tries 50, 46, 42 and so on, and ends at 2 even if the text is still too wide.
    while (label->width() > _box.width() - 10 && size > 4)
        label->setSize(size -= 4);
    showCentered(label);
}

void ZdAvatarHolder::showCentered(const Ref<DisplayObject>& object)
{
    addChild(object)->setPosition((_box.width() - object->width()) / 2, (_box.height() - object->height()) / 2);
}

void ZdAvatarHolder::clear()
{
    ++_request;
    graphics().clear();
    removeChildren();
}

} // namespace vistrel
