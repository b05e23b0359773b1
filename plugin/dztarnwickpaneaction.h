#pragma once

#include <dzpaneaction.h>

// The host action that shows and hides the Tarnwick pane. Menu placement, group and toggling are
// the host's defaults for pane actions; the pane's constructor sets its icon.
class DzTarnwickPaneAction : public DzPaneAction {
    Q_OBJECT
public:
    DzTarnwickPaneAction();
    ~DzTarnwickPaneAction() override;
};
