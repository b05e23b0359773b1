#include "backgrounds.h"

#include "pictograms.h"
#include "plates.h"

#include <QLinearGradient>
#include <QPainter>

namespace artwork {

namespace {

// Both backgrounds are drawn in the pane's 512 x 1024 layout units, so every panel below lines
// up with the regions the pane draws over it.
void drawBase(QPainter &p, const QColor &tint)
{
    QLinearGradient sky(0, 0, 0, 1024);
    sky.setColorAt(0, QColor(22, 28, 42));
    sky.setColorAt(0.5, tint);
    sky.setColorAt(1, QColor(10, 12, 20));
    p.fillRect(QRect(0, 0, 512, 1024), sky);

    QLinearGradient header(0, 0, 0, 202);
    header.setColorAt(0, QColor(34, 44, 66));
    header.setColorAt(1, QColor(18, 22, 34));
    p.fillRect(QRect(0, 0, 512, 202), header);
    p.setPen(QPen(QColor(232, 170, 64, 160), 2));
    p.drawLine(0, 202, 512, 202);
}

void panel(QPainter &p, const QRectF &r, int alpha = 150)
{
    p.setPen(QPen(QColor(70, 84, 112, alpha), 2));
    p.setBrush(QColor(8, 10, 18, alpha));
    p.drawRoundedRect(r, 10, 10);
    p.setBrush(Qt::NoBrush);
}

} // namespace

QImage makeBackgroundA()
{
    QImage img(512, 1024, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBase(p, QColor(16, 22, 36));
    panel(p, QRectF(16, 258, 480, 426), 90);    // button grid of the main page and the picker
    panel(p, QRectF(19, 724, 474, 192), 190);   // information strip
    p.setPen(QPen(QColor(70, 84, 112, 120), 1));
    p.drawLine(40, 946, 472, 946);
    return img;
}

QImage makeBackgroundB()
{
    QImage img(512, 1024, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawBase(p, QColor(14, 26, 34));
    panel(p, QRectF(12, 208, 488, 34), 90);     // status line
    panel(p, QRectF(14, 248, 484, 94), 110);    // filters and rank
    panel(p, QRectF(150, 344, 214, 252), 110);  // rank filters and the category picture
    panel(p, QRectF(14, 598, 484, 94), 110);    // locks
    panel(p, QRectF(28, 702, 470, 66), 150);    // product button and the pose label
    panel(p, QRectF(19, 804, 474, 112), 190);   // information strip
    return img;
}

QImage makeIcon()
{
    QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    drawPlate(p, QRectF(0, 0, 64, 64), toolLook());
    {
        IconBox box(p, QRectF(9, 8, 46, 46));
        drawMagnifier(p, QColor(250, 214, 130));
    }
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

} // namespace artwork
