/*
 * Fills a rectangle with a user's picture or, when there is none or it cannot be loaded, with
 * initials on a colour derived from the id. updateAvatar() clears the old content first and then
 * starts the load; _request counts these clearings, so the answer to an earlier load is dropped.
 */
#include "widgets/ui/media/ZdAvatarHolder.h"

#include "core/loaders/LoaderPool.h"
#include "core/util/DisplayUtil.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

namespace {

constexpr double LARGEST_SIZE = 50, SIZE_STEP = 4, MARGIN = 10;
constexpr int LONGEST_WHOLE_NAME = 4;

} // namespace

ZdAvatarHolder::ZdAvatarHolder(int width, int height)
    : _area(0, 0, width, height),
      _initials(addChild(make<ZdLabelSizeColor>(QString(), LARGEST_SIZE, BaseStyles::colorWhite)))
{
    _initials->setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
}

ZdAvatarHolder::~ZdAvatarHolder() = default;

// The product wraps round in 32 bits, and three groups of 7 bits give channels from 64 to 191: id
// 1 becomes 107, 87 and 113.
Rgb ZdAvatarHolder::colorOf(int id)
{
    constexpr std::uint32_t SCATTER = 15485867;
    const std::uint32_t bits = std::uint32_t(id) * SCATTER;
    const auto channel = [bits](int index) { return (bits >> 7 * index) % 128 + 64; };
    return channel(0) << 16 | channel(1) << 8 | channel(2);
}

// Joins the first letters of the first and last word: "new grid user" gives "NU", and "teacher",
// where the optional group finds nothing, gives "T". At four characters, "demo" stays whole and
// keeps its case.
QString ZdAvatarHolder::initialsOf(const QString& userName)
{
    static const QRegularExpression firstAndLast(R"(\A(.)(?:.*?\s(.)\S*\z)?)");
    if (userName.contains('\n') || userName.contains('\r'))
        return {};
    if (userName.size() <= LONGEST_WHOLE_NAME)
        return userName;
    const QRegularExpressionMatch match = firstAndLast.match(userName.toUpper());
    return match.captured(1) + match.captured(2);
}

void ZdAvatarHolder::updateAvatar(const QString& userName, int id, const QString& avatar)
{
    clear();
    _initials->setVisible(false);
    if (avatar.isEmpty())
        return showInitials(userName, id);

    const auto loaded = [this, request = _request](const Ref<DisplayObject>& picture) {
        if (request != _request)
            return;
        _picture = addChild(picture);
        DisplayUtil::fitToRectangle(picture, _area);
    };
    const auto failed = [this, request = _request, userName, id] {
        if (request == _request)
            showInitials(userName, id);
    };
    LoaderPool::getInstance()->loadImage(avatar, {this, loaded}, {this, failed});
}

void ZdAvatarHolder::showInitials(const QString& userName, int id)
{
    graphics().fillRect(_area, colorOf(id));
    _initials->setText(initialsOf(userName));
    // Tries 50, 46 and so on down to 2, which stays even if the text is still too wide.
    for (double size = LARGEST_SIZE; size > 0; size -= SIZE_STEP) {
        _initials->setSize(size);
        if (_initials->width() <= _area.width() - MARGIN)
            break;
    }
    _initials->setPosition(_area.center() - QPointF(_initials->width(), _initials->height()) / 2);
    _initials->setVisible(true);
}

void ZdAvatarHolder::clear()
{
    // destroy() comes through here too, so a picture that arrives after it is not added.
    ++_request;
    removeChild(std::exchange(_picture, nullptr));
    graphics().clear();
}

void ZdAvatarHolder::destroy()
{
    clear();
    _initials->destroy();
    removeChildren();
}

} // namespace vistrel
