#pragma once

#include <QRectF>

namespace vistrel {

class Graphics;

/// The pictures of the frames. Each fills `outer` around what stands in `content`.
namespace FrameArt {

using Painter = void (*)(Graphics& graphics, const QRectF& outer, const QRectF& content);

void plain(Graphics& graphics, const QRectF& outer, const QRectF& content);
void cutOut(Graphics& graphics, const QRectF& outer, const QRectF& content);
void tape(Graphics& graphics, const QRectF& outer, const QRectF& content);
void thumbTack(Graphics& graphics, const QRectF& outer, const QRectF& content);
/// Lies wholly under the content.
void curledShadow(Graphics& graphics, const QRectF& outer, const QRectF& content);

} // namespace FrameArt

} // namespace vistrel
