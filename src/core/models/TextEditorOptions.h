#pragma once

#include "platform/object/Callback.h"

#include <QString>

namespace vistrel {

class TextField;

/// A request to edit a field's text in the full-screen editor of tablets.
struct TextEditorOptions {
    QString title;
    Ref<TextField> textField;
    /// Called once the edited text has been written back.
    Callback<void()> callback;
    // The formatting controls on offer.
    bool showFonts = false;
    bool showFontSize = false;
    bool showFontBold = false;
    bool showFontItalic = false;
    bool showFontUnderline = false;
    bool showFontColor = false;
    bool showAlign = false;
    bool showBullets = false;
    bool showLink = false;
};

} // namespace vistrel
