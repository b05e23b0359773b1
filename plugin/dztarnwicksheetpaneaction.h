#pragma once

#include <dzpaneaction.h>

// The host action that shows and hides the pose sheet, in the host's window menu beside the
// Tarnwick pane's own; placement, group and toggling are the host's defaults for pane actions.
class DzTarnwickSheetPaneAction : public DzPaneAction {
    Q_OBJECT
public:
    DzTarnwickSheetPaneAction();
    ~DzTarnwickSheetPaneAction() override;
};
