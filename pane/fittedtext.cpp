#include "pane/fittedtext.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace tarnwick {

int fittedPixelSize(int boxHeight, const QString &text)
{
    const int lineFeeds = text.count(QLatin1Char('\n'));
    float size = float(int(0.9f * float(boxHeight)));
    if (lineFeeds > 0)
        size = size / (float(lineFeeds + 1) * 1.05f);
    return int(size);
}

void drawFittedText(QPainter &p, const QRect &box, int alignment, float widthShare, const QString &text)
{
    const int pixelSize = fittedPixelSize(box.height(), text);
    if (pixelSize < 1 || text.isEmpty())
        return;
    // Messages break lines with "\r\n"; the carriage returns would only draw as stray glyphs.
    QString shown = text;
    shown.remove(QLatin1Char('\r'));
    const QFont old = p.font();
    QFont font = old;
    font.setPixelSize(pixelSize);
    font.setStretch(100);
    const float measured = float(QFontMetricsF(font).boundingRect(QRectF(box), alignment, shown).width());
    if (measured > 8.0f) {
        const float stretch =
            std::min(100.0f, float(int(float(box.width()) * 100.0f * widthShare)) / measured);
        if (stretch > std::numeric_limits<float>::epsilon()) {
            font.setStretch(std::max(1, int(stretch)));
            p.setFont(font);
            p.drawText(box, alignment, shown);
        }
    }
    p.setFont(old);
}

} // namespace tarnwick
