#pragma once

// The guide over a pose sheet without cards: a few lines that say why there are none and, when
// there is one, the button that leads on (scan the library, search all poses, clear the filter).
// It sits in the middle of the widget it is given and follows that widget's size.

#include <QWidget>

class QLabel;
class QPushButton;

namespace tarnwick {

class SheetGuide : public QWidget {
    Q_OBJECT
public:
    // Over area (the list's viewport), hidden until it has a text.
    explicit SheetGuide(QWidget *area);

    // Shows text with a button of buttonText (none when empty); hides the guide for an empty text.
    void setGuide(const QString &text, const QString &buttonText);
    // The text shown; empty while hidden.
    QString text() const;
    // The button's text; empty while the guide or its button is hidden.
    QString buttonText() const;
    // Clicks the button when it is shown with that text; false otherwise.
    bool press(const QString &buttonText);

signals:
    void buttonPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QLabel *m_text;
    QPushButton *m_button;
};

} // namespace tarnwick
