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
    const auto widthAt = [&](const QFont &f) {
        return float(QFontMetricsF(f).boundingRect(QRectF(box), alignment, shown).width());
    };
    const float measured = widthAt(font);
    if (measured > 8.0f) {
        const float allowed = float(int(float(box.width()) * 100.0f * widthShare));
        const float stretch = std::min(100.0f, allowed / measured);
        if (stretch > std::numeric_limits<float>::epsilon()) {
            int applied = std::max(1, int(stretch));
            font.setStretch(applied);
            // A font does not narrow exactly in proportion to its stretch (the font engine may
            // pick a condensed face or round glyph widths), so measure again and narrow on
            // until the text really fits its share.
            for (int tries = 0; tries < 4 && applied > 1; ++tries) {
                const float now = widthAt(font);
                if (now * 100.0f <= allowed)
                    break;
                applied = std::max(1, std::min(applied - 1, int(float(applied) * allowed / (now * 100.0f))));
                font.setStretch(applied);
            }
            p.setFont(font);
            p.drawText(box, alignment, shown);
        }
    }
    p.setFont(old);
}

} // namespace tarnwick
