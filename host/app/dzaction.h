#pragma once

#include <QAction>
#include <QKeySequence>
#include <QString>

// A command of the host's menus. triggered() runs executeAction(); toggled() runs toggleAction().
// The action manager places it by getDefaultMenuPath: "Menu/Sub menu" is a menu of the main
// window, "<pane class>::" the option menu of that pane.
class DzAction : public QAction {
    Q_OBJECT
public:
    DzAction(const QString &text, const QString &desc);
    ~DzAction() override;

    QString getDescription() const { return m_description; }

    // The group of related actions ("" for none).
    virtual QString getActionGroup() const;
    // Where the action appears ("" for nowhere).
    virtual QString getDefaultMenuPath() const;
    // The tool bar it appears on ("" for none).
    virtual QString getDefaultToolBar() const;
    virtual QKeySequence getDefaultAccel() const;
    // Called once when the action manager takes the action.
    virtual void init();
    // Called when the application's style changes.
    virtual void styleChanged();
    // The longer help text shown for the action ("" for none).
    virtual QString getInlineHelp() const;

    // The icon read from an image file (a missing file gives an empty icon).
    void setIcon(const QString &path);
    using QAction::setIcon;

protected slots:
    // What the action does when triggered; nothing here.
    virtual void executeAction();
    // What a checkable action does when its checked state changes; nothing here.
    virtual void toggleAction(bool onOff);

private:
    QString m_description;
};
