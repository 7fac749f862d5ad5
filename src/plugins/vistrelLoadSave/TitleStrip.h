#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class TextField;
struct FileTypeModel;

/// The browser's top line: what it is doing at the left, and who is signed in at the right.
class TitleStrip final : public Sprite {
public:
    static constexpr double HEIGHT = 27;

    explicit TitleStrip(double width);
    ~TitleStrip() override;

    /// With a kind of file, its name follows the title and its icon stands before it.
    void setTitle(const QString& title, const FileTypeModel* type = nullptr);

private:
    Ref<TextField> _title;
    Ref<Sprite> _icon;
};

} // namespace vistrel
