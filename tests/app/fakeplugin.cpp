// A plug-in built against another SDK version (FAKE_SDK_MAJOR.FAKE_SDK_MINOR), for the loader's
// version check.
#include <dzplugin.h>

namespace {
DzPlugin definition(QStringLiteral("Fake"));
}

DZ_PLUGIN_ENTRY DzVersion getSDKVersion()
{
    return DzVersion(FAKE_SDK_MAJOR, FAKE_SDK_MINOR, 0, 0);
}

DZ_PLUGIN_ENTRY DzPlugin *getPluginDefinition()
{
    return &definition;
}
