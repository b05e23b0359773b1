#pragma once

#include <dzplugin.h>

// The library's two entry points, the only symbols it exports.

// The SDK version the plug-in is built against: 4.5.0.100.
DZ_PLUGIN_ENTRY DzVersion getSDKVersion();
// The plug-in definition (name, author, version, description, the class factories); it
// lives from library load to unload.
DZ_PLUGIN_ENTRY DzPlugin *getPluginDefinition();
