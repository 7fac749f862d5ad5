/*
 * Fills the shared class space with the icon library and creates tinted icons from it by name.
 * Both constructors add to that same space, so icons are looked up there and not in the object
 * itself.
 */
#include "widgets/assets/Assets.h"

#include "platform/system/Paths.h"
#include "widgets/assets/Icons.h"

#include <QFile>

namespace vistrel {
namespace {

constexpr QRectF UNKNOWN_ICON(0, 0, 10, 10);
constexpr auto TINTED_PART = "MC_Color";

} // namespace

Assets::Assets()
{
    // One known symbol is taken as the sign that the library is already loaded.
    if (ClassSpace::has(Icons::ICONVISTREL))
        return;
    QFile file(Paths::resolve(LIBRARY_PATH));
    if (!file.open(QIODevice::ReadOnly))
        throw LibraryError("The icon library cannot be read: " + file.errorString());
    ClassSpace::add(Library(file.readAll()));
}

Assets::Assets(const Library& library)
{
    ClassSpace::add(library);
}

Ref<Sprite> Assets::getIcon(const QString& name, Rgb color)
{
    if (!ClassSpace::has(name)) {
        auto square = make<Sprite>();
        square->graphics().fillRect(UNKNOWN_ICON, color);
        return square;
    }
    const Ref<Sprite> icon = ClassSpace::get(name).create();
    // An icon of at most one child is tinted as a whole.
    if (icon->numChildren() <= 1) {
        icon->setTint(color);
        return icon;
    }
    for (const auto& child : icon->children()) {
        // Every child of that name is tinted; the others keep their own colours.
        if (child->name() == TINTED_PART)
            child->setTint(color);
    }
    return icon;
}

LibrarySymbol Assets::getIconClass(const QString& name)
{
    return ClassSpace::get(name);
}

} // namespace vistrel
