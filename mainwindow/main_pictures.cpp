/*
 * Paints the main window's pictures with QPainter onto new QPixmaps, sized in pixels by the
 * caller. Each Draw function starts from NewPicture filled with a base colour, then paints
 * gradients, shapes and text over it. DrawSpade and FitFont are shared by the logo and the About
 * banner. Positions and text sizes are fractions of the picture's height, so each picture keeps
 * its proportions at any size.
 */
#include "mainwindow/main_pictures.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace qm {

namespace {

// The two ends of the strip's vertical gradient. The logo is filled with kStripTop so that it sits
// on the strip's colour.
const QColor kStripTop(0x1B, 0x2A, 0x3D);
const QColor kStripBottom(0x0E, 0x16, 0x22);
const QColor kAccent(0x33, 0x66, 0x99);  // &H996633, the window's heading colour
const QColor kGold(0xE8, 0xC5, 0x6A);

// The fill shows wherever later painting leaves pixels uncovered, such as outside the Calculate
// button's rounded corners.
QPixmap NewPicture(int width, int height, const QColor& fill) {
  QPixmap picture(width, height);
  picture.fill(fill);
  return picture;
}

// A spade of the given height centred on (x, y).
void DrawSpade(QPainter& painter, double x, double y, double size, const QColor& color) {
  // h is half the size, so the shape spans y-h to y+h. Two cubic curves on each side form the
  // lobes, and a trapezoid from y+0.35h to y+h forms the stem. For example, size 20 at (50, 50)
  // gives a top point at (50, 40) and a stem base from 46.5 to 53.5 at y=60.
  QPainterPath spade;
  const double h = size / 2;
  spade.moveTo(x, y - h);
  spade.cubicTo(x + h * 0.2, y - h * 0.55, x + h, y - h * 0.2, x + h * 0.9, y + h * 0.25);
  spade.cubicTo(x + h * 0.8, y + h * 0.6, x + h * 0.3, y + h * 0.6, x + h * 0.08, y + h * 0.35);
  spade.lineTo(x + h * 0.35, y + h);
  spade.lineTo(x - h * 0.35, y + h);
  spade.lineTo(x - h * 0.08, y + h * 0.35);
  spade.cubicTo(x - h * 0.3, y + h * 0.6, x - h * 0.8, y + h * 0.6, x - h * 0.9, y + h * 0.25);
  spade.cubicTo(x - h, y - h * 0.2, x - h * 0.2, y - h * 0.55, x, y - h);
  // The painter is left with no pen and with this brush, so callers set their own pen before
  // drawing text.
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawPath(spade);
}

// The painter's font at the largest pixel size up to maxPixels at which text fits in width.
void FitFont(QPainter& painter, const QString& text, int maxPixels, double width) {
  QFont font = painter.font();
  // The loop tries sizes from maxPixels down to 7 and stops at the first that fits. If none fits,
  // the last size tried (7) stays. If maxPixels is 6 or less, the loop never runs and the font
  // keeps its size. At 30, a text that is too wide at 30 and 29 but fits at 28 gets 28.
  for (int pixels = maxPixels; pixels > 6; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetricsF(font).horizontalAdvance(text) <= width) break;
  }
  painter.setFont(font);
}

}  // namespace

QPixmap DrawNavStrip(int width, int height) {
  QPixmap picture = NewPicture(width, height, kStripTop);
  QPainter painter(&picture);
  // The vertical gradient covers the whole picture, so the fill only shows before it is painted.
  QLinearGradient fade(0, 0, 0, height);
  fade.setColorAt(0, kStripTop);
  fade.setColorAt(1, kStripBottom);
  painter.fillRect(picture.rect(), fade);
  // A thin light edge where the pages begin.
  painter.setPen(QColor(0x4A, 0x5E, 0x78));
  // The line goes in the last pixel column, width-1, at the strip's right edge.
  painter.drawLine(width - 1, 0, width - 1, height);
  return picture;
}

QPixmap DrawLogo(int width, int height) {
  QPixmap picture = NewPicture(width, height, kStripTop);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The circle has radius 0.31 of the height and the spade is 0.35 of the height tall. Both are
  // centred on the left square of side height.
  const double mark = height * 0.5;
  painter.setPen(QPen(kGold, 2));
  painter.setBrush(QColor(0x24, 0x38, 0x52));
  painter.drawEllipse(QPointF(height * 0.5, height * 0.5), mark * 0.62, mark * 0.62);
  DrawSpade(painter, height * 0.5, height * 0.5, mark * 0.7, kGold);
  QFont font("Arial");
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // Leaves the left 1.05 heights for the mark. At height 100 the name may be up to 30 px and the
  // motto up to 13 px.
  const double textWidth = width - height * 1.05;
  const QString name = QStringLiteral("Quillmoor");
  FitFont(painter, name, static_cast<int>(height * 0.3), textWidth);
  painter.drawText(QRectF(height * 0.95, 0, textWidth, height * 0.62),
                   Qt::AlignLeft | Qt::AlignBottom, name);
  // FitFont sized a copy of the font, so this local font still has its original size. The motto is
  // fitted separately from that size, without bold.
  font.setBold(false);
  painter.setFont(font);
  painter.setPen(kGold);
  const QString motto = QStringLiteral("pre-flop ALL IN decisions");
  FitFont(painter, motto, static_cast<int>(height * 0.13), textWidth);
  painter.drawText(QRectF(height * 0.97, height * 0.64, textWidth, height * 0.3),
                   Qt::AlignLeft | Qt::AlignTop, motto);
  return picture;
}

QPixmap DrawCalculateButton(int width, int height, std::string_view caption) {
  QPixmap picture = NewPicture(width, height, Qt::white);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The body is inset by 1.5 px so that the 1.5 px outline stays inside the picture.
  const QRectF body(1.5, 1.5, width - 3, height - 3);
  QLinearGradient shine(0, 0, 0, height);
  shine.setColorAt(0, QColor(0x5C, 0xB8, 0x5C));
  shine.setColorAt(1, QColor(0x2E, 0x7D, 0x32));
  painter.setPen(QPen(QColor(0x1B, 0x5E, 0x20), 1.5));
  painter.setBrush(shine);
  painter.drawRoundedRect(body, height * 0.25, height * 0.25);
  QFont font("Arial");
  // The caption is sized at 0.42 of the height and is not fitted to the width.
  font.setPixelSize(static_cast<int>(height * 0.42));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  // The explicit size is needed because a string_view need not end in a null character.
  painter.drawText(body, Qt::AlignCenter,
                   QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  return picture;
}

QPixmap DrawAboutBanner(int width, int height) {
  QPixmap picture = NewPicture(width, height, kAccent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // A horizontal gradient, unlike the strip's vertical one.
  QLinearGradient fade(0, 0, width, 0);
  fade.setColorAt(0, kAccent);
  fade.setColorAt(1, QColor(0x1B, 0x2A, 0x3D));
  painter.fillRect(picture.rect(), fade);
  // Two cards, fanned.
  const double cardH = height * 0.7, cardW = cardH * 0.7;
  // Each card is drawn between save and restore, so its translate and rotate do not add up. The
  // second card is moved 0.45 card widths right and turned +12 degrees where the first is turned
  // -12.
  for (int k = 0; k < 2; ++k) {
    painter.save();
    painter.translate(height * 0.55 + k * cardW * 0.45, height * 0.5);
    painter.rotate(-12 + 24 * k);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(-cardW / 2, -cardH / 2, cardW, cardH), 4, 4);
    // The spade is drawn at the card's centre in the rotated coordinates, so it turns with the
    // card.
    DrawSpade(painter, 0, 0, cardH * 0.4, k == 0 ? Qt::black : QColor(0xB0, 0x20, 0x20));
    painter.restore();
  }
  QFont font("Arial");
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  const QString motto = QStringLiteral("Know when to shove.");
  // The text starts 1.4 heights from the left, past the cards, and leaves about 0.1 heights at the
  // right.
  const double textWidth = width - height * 1.5;
  FitFont(painter, motto, static_cast<int>(height * 0.22), textWidth);
  painter.drawText(QRectF(height * 1.4, 0, textWidth, height), Qt::AlignVCenter, motto);
  return picture;
}

QPixmap DrawHoverBack(HoverBack kind, int width, int height) {
  // Any kind other than Green or Red gets the Blue colour.
  const QColor top = kind == HoverBack::Green ? QColor(0xB9, 0xF0, 0xB9)
                     : kind == HoverBack::Red ? QColor(0xF5, 0x9A, 0x9A)
                                              : QColor(0xC4, 0xDC, 0xF7);
  QPixmap picture = NewPicture(width, height, Qt::white);
  QPainter painter(&picture);
  QLinearGradient fade(0, 0, 0, height);
  fade.setColorAt(0, top);
  // Blue's second stop is its own colour at 1.0, so it stays solid. Green and Red reach white at
  // 0.85, and the gradient's pad spread keeps the last 15% white.
  fade.setColorAt(kind == HoverBack::Blue ? 1.0 : 0.85, kind == HoverBack::Blue ? top : Qt::white);
  painter.fillRect(picture.rect(), fade);
  return picture;
}

}  // namespace qm
