#pragma once

#include "dzaction.h"

class DzPane;

// The action that shows and hides one pane class (checked while the pane is on screen). Its text
// is the class name without "Dz" and "Pane" until the pane exists, then the pane's label.
class DzPaneAction : public DzAction {
    Q_OBJECT
public:
    explicit DzPaneAction(const QString &paneClass);
    ~DzPaneAction() override;

    QString getPaneClass() const { return m_paneClass; }
    // "&Window/Panes".
    QString getDefaultMenuPath() const override;
    // Follows the pane from the moment the pane manager has it (checked state and text).
    void init() override;

protected slots:
    // Checked: shows the pane (creating it); unchecked: hides it. Without a main window nothing.
    void executeAction() override;

private:
    void trackPane(DzPane *pane);

    QString m_paneClass;
    bool m_tracking = false;
};
