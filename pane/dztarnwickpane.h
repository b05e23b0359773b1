#pragma once

#include <dzpane.h>

// The Tarnwick pane. (A minimal declaration kept until the pane itself lands here; the plug-in
// shell only needs the class, its default construction and its meta-object.)
class DzTarnwickPane : public DzPane {
    Q_OBJECT
public:
    DzTarnwickPane();
    ~DzTarnwickPane() override;

public slots:
    void visibilityDidChange(bool onScreen);
    void toolTipsTextTimerUpdate();
    void infoBannerShowTimerUpdate();
};
