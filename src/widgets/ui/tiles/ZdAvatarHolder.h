#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

/// Shows who a user is: their picture, or else their initials on a colour that follows from their id.
class ZdAvatarHolder final : public Sprite, public virtual IDestroyableComponent {
public:
    ZdAvatarHolder(double width, double height);

    static Rgb colorOf(int userID);
    /// A name of up to four characters is shown whole.
    static QString initialsOf(const QString& name);

    void updateAvatar(const QString& userName, int id, const QString& avatar);
    /// A picture that is still loading is dropped too.
    void clear();
    void destroy() override { clear(); }

private:
    void showInitials(const QString& userName, int id);
    void showCentered(const Ref<DisplayObject>& object);

    QRectF _box;
    int _request = 0;
};

} // namespace vistrel
