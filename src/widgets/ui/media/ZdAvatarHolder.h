#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class ZdLabelSizeColor;

/// Shows who a user is: their picture or, without one, their initials on a colour that follows from their id.
class ZdAvatarHolder final : public Sprite {
public:
    ZdAvatarHolder(int width, int height);
    ~ZdAvatarHolder() override;

    /// `avatar` is the picture's address, or empty.
    void updateAvatar(const QString& userName, int id, const QString& avatar);
    /// Takes the picture and the colour away.
    void clear();
    void destroy() override;

    static Rgb colorOf(int id);
    /// A name of up to four characters whole; else the capitals of its first and last word.
    static QString initialsOf(const QString& userName);

private:
    void showInitials(const QString& userName, int id);

    QRectF _area;
    Ref<ZdLabelSizeColor> _initials;
    Ref<DisplayObject> _picture;
    /// Tells the picture that is awaited from those that were asked for earlier.
    int _request = 0;
};

} // namespace vistrel
