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
    /// The text is selected when the editor opens, so that the first key typed replaces it, as for an example that
    /// stands in the field until the user writes her own.
    bool selectAll = false;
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
