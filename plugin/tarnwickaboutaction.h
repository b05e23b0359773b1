#pragma once

#include <dzaction.h>

// "About" in the Tarnwick pane's option menu: a box with the plug-in's icon, version and notice.
class TarnwickAboutAction : public DzAction {
    Q_OBJECT
public:
    TarnwickAboutAction();
    ~TarnwickAboutAction() override;

    // "DzTarnwickPane::": the option menu of the pane of that class.
    QString getDefaultMenuPath() const override;

protected slots:
    // Shows the About box modally.
    void executeAction() override;
};
