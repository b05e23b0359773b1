/*
 * Gives actions their neutral defaults and ties Qt's signals to overridable methods. The
 * constructor connects triggered() and toggled() to lambdas that call the virtual executeAction()
 * and toggleAction(), so a subclass only overrides these and needs no connections of its own.
 */
#include "dzaction.h"

#include <QIcon>

DzAction::DzAction(const QString &text, const QString &desc) : QAction(text, nullptr), m_description(desc)
{
    if (!desc.isEmpty())
        setStatusTip(desc);
    connect(this, &QAction::triggered, this, [this] { executeAction(); });
    connect(this, &QAction::toggled, this, [this](bool on) { toggleAction(on); });
}

DzAction::~DzAction() = default;

QString DzAction::getActionGroup() const { return QString(); }
QString DzAction::getDefaultMenuPath() const { return QString(); }
QString DzAction::getDefaultToolBar() const { return QString(); }
QKeySequence DzAction::getDefaultAccel() const { return QKeySequence(); }
void DzAction::init() {}
void DzAction::styleChanged() {}
QString DzAction::getInlineHelp() const { return QString(); }

void DzAction::setIcon(const QString &path)
{
    QAction::setIcon(QIcon(path));
}

void DzAction::executeAction() {}

void DzAction::toggleAction(bool) {}
