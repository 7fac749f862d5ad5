#pragma once

#include "services/conversion/Zip.h"
#include "services/media/Pictures.h"

namespace vistrel::services {

class MediaStore;

// The interactive-whiteboard exchange format: a zip whose content.xml holds pages of simple SVG.

/// The files of an exchange file that has pages; nothing for anything else.
std::optional<ZipFiles> openExchangeFile(std::string_view bytes);
/// Makes a document of its shapes, ink, text and pictures. The pictures go into the store.
std::string importExchangeFile(const ZipFiles& files, PixelSize canvas, const MediaStore& store);
/// The backgrounds, ink, text and pictures of a document as an exchange file; nothing for what is no document.
std::optional<std::string> exportExchangeFile(std::string_view document, const MediaStore& store);

} // namespace vistrel::services
