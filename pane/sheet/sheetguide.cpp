/*
 * Overlays a text and an optional button on the list's area. setGuide fills and shows them, and
 * place() sets the geometry again after each change of content and each resize of the area, which
 * arrives through an event filter. A click, by mouse or through press(), leaves as buttonPressed.
 */
#include "pane/sheet/sheetguide.h"

#include "pane/sheet/sheetcolours.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarnwick {

namespace {
constexpr int kGuideWidth = 440;  // wide enough for its longest line in two or three lines
constexpr int kGuideMargin = 12;
} // namespace

SheetGuide::SheetGuide(QWidget *area) : QWidget(area), m_text(new QLabel(this)), m_button(new QPushButton(this))
{
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignCenter);
    // Over the list the label draws in the list's text role: both roles get the sheet's text.
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, kSheetText);
    palette.setColor(QPalette::Text, kSheetText);
    m_text->setPalette(palette);
    m_text->setForegroundRole(QPalette::WindowText);
    QFont font = m_text->font();
    font.setPixelSize(15);
    m_text->setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(kGuideMargin, kGuideMargin, kGuideMargin, kGuideMargin);
    layout->setSpacing(10);
    layout->addWidget(m_text);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    connect(m_button, &QPushButton::clicked, this, &SheetGuide::buttonPressed);
    area->installEventFilter(this);
    hide();
}

void SheetGuide::setGuide(const QString &text, const QString &buttonText)
{
    // Repeating the same guide while it is on screen does no layout work.
    if (m_text->text() == text && m_button->text() == buttonText && isVisible() == !text.isEmpty())
        return;
    m_text->setText(text);
    m_button->setText(buttonText);
    m_button->setVisible(!buttonText.isEmpty());
    setVisible(!text.isEmpty());
    // Placed last, since the height depends on the new text and on whether the button shows.
    place();
}

// Visibility is judged relative to the parent, so the text is still reported while the pane itself
// is off screen.
QString SheetGuide::text() const { return isVisibleTo(parentWidget()) ? m_text->text() : QString(); }

QString SheetGuide::buttonText() const
{
    return isVisibleTo(parentWidget()) && m_button->isVisibleTo(this) ? m_button->text() : QString();
}

bool SheetGuide::press(const QString &buttonText)
{
    // A hidden button reports an empty text, so an empty request has to be refused before the
    // comparison.
    if (buttonText.isEmpty() || this->buttonText() != buttonText)
        return false;
    m_button->click();
    return true;
}

bool SheetGuide::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void SheetGuide::place()
{
    const QWidget *area = parentWidget();
    // An area 300 wide gives 276, one 800 wide gives 440; below 144 the guide stays at 120.
    const int width = qMax(120, qMin(kGuideWidth, area->width() - 2 * kGuideMargin));
    const int height = layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : sizeHint().height();
    // A third of the spare height goes above: 120 high in an area of 600 starts at 160. A guide
    // taller than the area starts at 0, so its first lines stay in view.
    setGeometry((area->width() - width) / 2, qMax(0, (area->height() - height) / 3), width, height);
}

} // namespace tarnwick
