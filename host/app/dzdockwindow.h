#pragma once

#include <QDockWidget>
#include <QString>

// A dock window of the main window that can be minimized: collapsed to its title bar, its
// contents hidden, until restored.
class DzDockWindow : public QDockWidget {
    Q_OBJECT
public:
    explicit DzDockWindow(const QString &title, QWidget *parent = nullptr);
    ~DzDockWindow() override;

    // True while collapsed to its title bar (not the window-manager state of QWidget).
    Q_INVOKABLE bool isMinimized() const { return m_minimized; }
    Q_INVOKABLE void setMinimized(bool on);
    // Un-minimizes and shows the window.
    Q_INVOKABLE void restore();

signals:
    void minimizedChanged(bool minimized);

private:
    bool m_minimized = false;
};
