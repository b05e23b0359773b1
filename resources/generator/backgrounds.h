#pragma once

#include <QImage>

namespace artwork {

// Background A (512 x 1024): the main page and the Pose Finder picker.
QImage makeBackgroundA();
// Background B (512 x 1024): the browse page.
QImage makeBackgroundB();
// The 64 x 64 plug-in icon (pane action and About box).
QImage makeIcon();

} // namespace artwork
