#pragma once

#include <QString>
#include <QVariantMap>
#include <QWidget>

class DzPaneGroup;
class QMenu;

// A dockable pane: a widget that lives as one tab of a pane group (DzPaneGroup) in the main
// window. Plug-ins derive their panes from it; the pane manager creates plug-in panes through
// their class factories when they are first shown.
class DzPane : public QWidget {
    Q_OBJECT
public:
    // label: the pane's tab text ("Tarnwick").
    explicit DzPane(const QString &label, QWidget *parent = nullptr);
    ~DzPane() override;

    Q_INVOKABLE QString getLabel() const { return m_label; }
    void setLabel(const QString &label);

    // The group the pane is a tab of, or nullptr when it is in none.
    Q_INVOKABLE DzPaneGroup *getPaneGroup() const { return m_group; }
    // Makes the pane a tab of group (and the group's current tab); nullptr or its own group does
    // nothing.
    Q_INVOKABLE void moveToGroup(DzPaneGroup *group);
    // Shows the pane: without a group the main window's pane manager docks it first (without a
    // main window it becomes a window of its own); the group is shown, restored when minimized
    // and the pane made its current tab.
    Q_INVOKABLE void showPane();
    // Hides the pane's group when the pane is its current tab, else does nothing.
    Q_INVOKABLE void hidePane();
    // True while the pane is its group's current tab and the group is shown (or, without a group,
    // while the pane is visible).
    Q_INVOKABLE bool isPaneShown() const;

    // Hooks the host calls; none has behaviour here.
    // Restores what saveSettings stored (called when the studio restores its layout).
    virtual void restoreSettings(const QVariantMap &settings);
    virtual void saveSettings(QVariantMap &settings) const;
    // Adds the pane's own entries to its option menu; the host adds the pane's actions after them.
    virtual void buildOptionsMenu(QMenu *menu) const;
    // The width the pane would like when docked; 0 for no preference.
    virtual int getPreferredWidth() const;
    // Asks the pane to bring its contents up to date.
    virtual void refresh();

signals:
    // Emitted when the pane comes on screen (its tab current and its group shown) or leaves it.
    void visibilityChanged(bool onScreen);
    void labelChanged(const QString &label);

private:
    friend class DzPaneGroup;
    // Called by the group as tabs, groups and minimized states change.
    void setGroup(DzPaneGroup *group) { m_group = group; }
    void noteOnScreen(bool onScreen);

    QString m_label;
    DzPaneGroup *m_group = nullptr;
    bool m_onScreen = false;
};
