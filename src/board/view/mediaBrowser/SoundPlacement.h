#pragma once

#include <QString>

namespace vistrel {

/// The picture under which a sound lies on the page.
struct SoundIllustration {
    /// The one for sounds without a picture of their own.
    static SoundIllustration standard();

    /// Puts it on the current page, where a tap plays that sound.
    void place(const QString& soundKey) const;

    QString key;
    QString type;
    double scale = 1;
};

} // namespace vistrel
