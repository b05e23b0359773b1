/*
 * Lays out the dialog as an outer column holding the caller's widgets above the button row. The
 * widgets and layouts start without a parent and are taken over by the dialog once their layout
 * joins the outer one. Help is not connected here, so a user of the class connects getHelpButton()
 * itself.
 */
#include "dzbasicdialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

DzBasicDialog::DzBasicDialog(QWidget *parent, const QString &name)
    : QDialog(parent), m_column(new QVBoxLayout), m_buttons(new QHBoxLayout),
      m_help(new QPushButton(tr("&Help"))), m_ok(new QPushButton(tr("&Accept"))), m_cancel(new QPushButton(tr("&Cancel")))
{
    setObjectName(name);
    auto *outer = new QVBoxLayout(this);
    // Only the content column has a stretch factor, so extra height goes to it and the button row
    // keeps its own.
    outer->addLayout(m_column, 1);
    m_buttons->addWidget(m_help);
    m_buttons->addStretch(1);
    m_buttons->addWidget(m_ok);
    m_buttons->addWidget(m_cancel);
    outer->addLayout(m_buttons);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

DzBasicDialog::~DzBasicDialog() = default;

void DzBasicDialog::addWidget(QWidget *w, int stretch)
{
    if (w)
        m_column->addWidget(w, stretch);
}

void DzBasicDialog::addLayout(QLayout *layout, int stretch)
{
    if (layout)
        m_column->addLayout(layout, stretch);
}

void DzBasicDialog::addSpacing(int size) { m_column->addSpacing(size); }
void DzBasicDialog::addStretch(int stretch) { m_column->addStretch(stretch); }
void DzBasicDialog::showHelpButton(bool show) { m_help->setVisible(show); }
void DzBasicDialog::setHelpButtonEnabled(bool enabled) { m_help->setEnabled(enabled); }
// Hiding the button does not stop the user cancelling: Escape still rejects a QDialog.
void DzBasicDialog::showCancelButton(bool show) { m_cancel->setVisible(show); }
