#pragma once

#include "core/interfaces/controls/IIconClassIntFace.h"
#include "core/interfaces/controls/IIconsIntFace.h"

namespace vistrel {

/// The root object of the icon library. It serves any symbol of the shared class space as an icon.
class Assets final : public Sprite, public IIconsIntFace, public IIconClassIntFace {
public:
    /// The application path of the library.
    static constexpr auto LIBRARY_PATH = "icons/icons.svg";

    /// Reads the installed library at once, unless the class space has it already.
    Assets();
    /// Adds a library that has been loaded to the class space.
    explicit Assets(const Library& library);

    /// An icon of several children has only those named "MC_Color" tinted. An unknown name gives a small square.
    Ref<Sprite> getIcon(const QString& name, Rgb color = 0xFFFFFF) override;
    LibrarySymbol getIconClass(const QString& name) override;
};

} // namespace vistrel
