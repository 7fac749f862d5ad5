#pragma once

#include "platform/library/MovieClip.h"
#include "tools/rekenrek/beadString.h"

namespace vistrel {

/// A counting rack: a frame of the asset library with one bead string in each of its string holders.
class CountingRack final : public Sprite {
public:
    /// `className` names the frame; its holders are "string1" to "string<strings>".
    CountingRack(const AssetLibraryLoader& library, const QString& className, int strings);

    const std::vector<Ref<beadString>>& strings() const { return _strings; }
    /// "beadString1" and so on, each a string's record.
    QJsonObject saveState() const;
    /// Hands each record that is there to the string of that number.
    void loadState(const QJsonObject& record);
    void destroy() override;

private:
    Ref<MovieClip> _picture;
    std::vector<Ref<beadString>> _strings;
};

} // namespace vistrel
