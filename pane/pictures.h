#pragma once

// The four pictures carried inside the plug-in library as PNG data (resources/, via pane.qrc).

#include <QByteArray>
#include <QImage>

namespace tarnwick {

// Decodes the two backgrounds and the button atlas into paneState(); a picture that does not
// decode stays a null image (the painter then skips it). True when all three decoded.
bool loadPanePictures();
// The button atlas as the pane paints it: paneState()'s once decoded, else the carried picture
// decoded once here (a null image when it does not decode).
QImage paneAtlas();
// The 64 x 64 plug-in icon's PNG bytes, as carried.
QByteArray pluginIconPng();
// The plug-in icon decoded (for the About box); a null image if it does not decode.
QImage pluginIcon();

} // namespace tarnwick
