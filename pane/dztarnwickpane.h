#pragma once

// The plug-in's pane: no child widgets, every button painted from the atlas (pane/panepainter.h),
// presses dispatched to the commands (pane/dispatch.h), moves answered with help texts
// (pane/hover.h). Its state lives at module level (pane/panestate.h), where the free functions
// also find the pane and its timers; the pane object owns only its two timers.

#include <dzpane.h>

class QTimer;

class DzTarnwickPane : public DzPane {
    Q_OBJECT
public:
    // Sets up the data folder, settings, crash marker, figure tables, ranks and pose index (see
    // pane/panelifecycle.h for the steps) and becomes the module's one pane.
    DzTarnwickPane();
    // Saves the settings and ranks files, releases the module state and stores the docked flag.
    ~DzTarnwickPane() override;

    // The single-shot timers: the result-message protection and the info banner cycle.
    QTimer *toolTipTimer() const { return m_toolTipTimer; }
    QTimer *infoBannerTimer() const { return m_infoBannerTimer; }

    // The host's pane hooks: no behaviour.
    void restoreSettings(const QVariantMap &settings) override;
    void saveSettings(QVariantMap &settings) const override;
    void buildOptionsMenu(QMenu *menu) const override;
    int getPreferredWidth() const override;
    void refresh() override;

public slots:
    void visibilityDidChange(bool onScreen);
    void toolTipsTextTimerUpdate();
    void infoBannerShowTimerUpdate();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QTimer *m_toolTipTimer = nullptr;
    QTimer *m_infoBannerTimer = nullptr;
};
