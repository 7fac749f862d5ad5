#pragma once

#include "platform/library/Library.h"

namespace vistrel {

class SimpleButton;
class Sound;

/// A tool's way to the symbols of its library. All libraries share one space of names, so it finds those of the others
/// too. Asking for a name that none defines throws LibraryError.
class AssetLibraryLoader final : public virtual Object {
public:
    /// Throws LibraryError when the bytes are no library.
    explicit AssetLibraryLoader(const QByteArray& bytes);

    bool hasDefinition(const QString& className) const { return ClassSpace::has(className); }
    LibrarySymbol getClass(const QString& className) const { return ClassSpace::get(className); }
    Ref<Sprite> instanceSprite(const QString& className) const { return instanceClip(className); }
    Ref<MovieClip> instanceClip(const QString& className) const { return getClass(className).create(); }
    Ref<BitmapData> instanceBitmapData(const QString& className) const;
    Ref<Sound> instanceSound(const QString& className) const;
    Ref<SimpleButton> instanceSimpleButton(const QString& className) const;
};

} // namespace vistrel
