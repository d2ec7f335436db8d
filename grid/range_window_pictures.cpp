/*
 * Paints the window pictures with QPainter rather than loading image files: a 48-pixel picture for
 * each command, and the tall strip that Image1 shows. Each public function starts from a
 * transparent pixmap, turns on antialiasing and hands the painter to small helpers, which work in
 * the coordinates of the 48 by 48 square. The helpers set pen and brush before each shape, and
 * DrawPencil saves and restores the painter around its rotation.
 */
#include "grid/range_window_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace qm {

namespace {

constexpr int kPictureSize = 48;
const QColor kOutline(0x40, 0x40, 0x40);

// A new QPixmap's contents are undefined, so the transparent fill is what keeps the unpainted area
// clear.
QPixmap EmptyPicture(int width, int height) {
  QPixmap picture(width, height);
  picture.fill(Qt::transparent);
  return picture;
}

// A sheet of paper with its top right corner folded.
void DrawPage(QPainter& painter) {
  // The outline skips the corner from (30, 4) to (39, 13), and the grey triangle drawn next fills
  // it in as the fold.
  const QPolygonF sheet({{9, 4}, {30, 4}, {39, 13}, {39, 44}, {9, 44}});
  painter.setPen(QPen(kOutline, 1.5));
  painter.setBrush(Qt::white);
  painter.drawPolygon(sheet);
  painter.setBrush(QColor(0xDD, 0xDD, 0xDD));
  painter.drawPolygon(QPolygonF({{30, 4}, {30, 13}, {39, 13}}));
  painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1.5));
  // Lines at y = 20, 26 and 32; the next step, 38, is past 36.
  for (int y = 20; y <= 36; y += 6) painter.drawLine(QPointF(14, y), QPointF(32, y));
}

// A floppy disk over the square from (left, top), size wide.
void DrawDisk(QPainter& painter, double left, double top, double size) {
  // Shapes are measured in 36ths of size, so DrawSave's 36-pixel disk has unit 1 and DrawSaveAs's
  // 32-pixel disk about 0.89, scaling the same drawing.
  const double unit = size / 36;
  painter.setPen(QPen(QColor(0x1F, 0x3F, 0x7A), 1.5));
  painter.setBrush(QColor(0x2F, 0x5F, 0xA8));
  painter.drawRoundedRect(QRectF(left, top, size, size), 3 * unit, 3 * unit);
  // The shutter at the top and the label at the bottom.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xC8, 0xCE, 0xD6));
  painter.drawRect(QRectF(left + 9 * unit, top, 18 * unit, 11 * unit));
  painter.setBrush(QColor(0x1F, 0x3F, 0x7A));
  painter.drawRect(QRectF(left + 20 * unit, top + 2 * unit, 4 * unit, 7 * unit));
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(left + 6 * unit, top + 18 * unit, 24 * unit, 15 * unit));
  painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1.2));
  for (double y = 23; y <= 29; y += 5)
    painter.drawLine(QPointF(left + 9 * unit, top + y * unit),
                     QPointF(left + 27 * unit, top + y * unit));
}

// A pencil lying from its tip at (x, y) up to the right.
void DrawPencil(QPainter& painter, double x, double y) {
  painter.save();
  painter.translate(x, y);
  // Because y grows downward in Qt, -45 degrees turns the pencil's axis up and to the right,
  // leaving the tip at the origin as its lowest point.
  painter.rotate(-45);
  painter.setPen(QPen(kOutline, 1.2));
  painter.setBrush(QColor(0xF4, 0xE1, 0xB5));
  painter.drawPolygon(QPolygonF({{0, 0}, {7, -3.5}, {7, 3.5}}));
  painter.setBrush(QColor(0xF0, 0xB4, 0x29));
  painter.drawRect(QRectF(7, -3.5, 17, 7));
  painter.setBrush(QColor(0xE8, 0x8A, 0x9A));
  painter.drawRect(QRectF(24, -3.5, 5, 7));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kOutline);
  painter.drawPolygon(QPolygonF({{0, 0}, {2.5, -1.3}, {2.5, 1.3}}));
  // Restores the untransformed state, so nothing drawn later on this painter is rotated.
  painter.restore();
}

void DrawNew(QPainter& painter) {
  DrawPage(painter);
  painter.setPen(QPen(QColor(0x1E, 0x7A, 0x34), 1.5));
  painter.setBrush(QColor(0x2E, 0x9E, 0x44));
  painter.drawEllipse(QPointF(35, 35), 10, 10);
  painter.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(35, 29.5), QPointF(35, 40.5));
  painter.drawLine(QPointF(29.5, 35), QPointF(40.5, 35));
}

void DrawRename(QPainter& painter) {
  // A name box with a caret, and a pencil writing into it.
  painter.setPen(QPen(kOutline, 1.5));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(QRectF(3, 14, 40, 18), 3, 3);
  QFont font = painter.font();
  font.setFamily(QStringLiteral("Arial"));
  font.setPixelSize(13);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0x2F, 0x5F, 0xA8));
  painter.drawText(QRectF(7, 14, 24, 18), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Ab"));
  painter.setPen(QPen(Qt::black, 1.5));
  painter.drawLine(QPointF(29, 17), QPointF(29, 29));
  // The tip at (24, 42) lies below the box, and the 29-pixel body rises to the right past the
  // box's lower right corner.
  DrawPencil(painter, 24, 42);
}

void DrawSave(QPainter& painter) {
  DrawDisk(painter, 6, 6, 36);
}

void DrawSaveAs(QPainter& painter) {
  // This disk is smaller than DrawSave's, which leaves room in the square for the pencil lying
  // across its lower part.
  DrawDisk(painter, 3, 3, 32);
  DrawPencil(painter, 22, 44);
}

void DrawDelete(QPainter& painter) {
  painter.setPen(QPen(QColor(0x8E, 0x1C, 0x1C), 1.5));
  painter.setBrush(QColor(0xC8, 0x32, 0x32));
  painter.drawEllipse(QPointF(24, 24), 19, 19);
  painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(16, 16), QPointF(32, 32));
  painter.drawLine(QPointF(32, 16), QPointF(16, 32));
}

// A diamond of the card suit, centred on (x, y).
void DrawDiamond(QPainter& painter, double x, double y, double halfWidth) {
  // Diamonds are 1.4 times as tall as they are wide; with halfWidth 26 each one spans 52 by about
  // 73 pixels.
  const double halfHeight = halfWidth * 1.4;
  painter.drawPolygon(QPolygonF(
      {{x, y - halfHeight}, {x + halfWidth, y}, {x, y + halfHeight}, {x - halfWidth, y}}));
}

}  // namespace

QPixmap DrawCommandPicture(CommandPicture command) {
  QPixmap picture = EmptyPicture(kPictureSize, kPictureSize);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // A value with no case here leaves the picture fully transparent.
  switch (command) {
    case CommandPicture::New: DrawNew(painter); break;
    case CommandPicture::Save: DrawSave(painter); break;
    case CommandPicture::Rename: DrawRename(painter); break;
    case CommandPicture::SaveAs: DrawSaveAs(painter); break;
    case CommandPicture::Delete: DrawDelete(painter); break;
  }
  return picture;
}

QPixmap DrawSideStrip() {
  // Drawn at a fixed 150 by 600 pixels; DesignSideStrip stretches it over the strip, so its
  // proportions follow the window's height.
  constexpr int kWidth = 150;
  constexpr int kHeight = 600;
  QPixmap picture = EmptyPicture(kWidth, kHeight);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // Card-table green, darker at the top, with a light edge towards the window.
  QLinearGradient felt(0, 0, 0, kHeight);
  felt.setColorAt(0, QColor(0x0B, 0x3D, 0x2E));
  felt.setColorAt(1, QColor(0x1A, 0x6E, 0x52));
  painter.fillRect(picture.rect(), felt);
  // A 6-pixel band along the right side, so the diamonds are centred on the remaining 144 pixels,
  // at x = 72.
  painter.fillRect(QRect(kWidth - 6, 0, 6, kHeight), QColor(0xC9, 0xA2, 0x4A));
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 4; ++i) {
    painter.setBrush(QColor(255, 255, 255, 70 - 14 * i));
    // Diamonds at y = 90, 230, 370 and 510, each fainter than the last: alpha 70, 56, 42 and 28.
    DrawDiamond(painter, (kWidth - 6) / 2.0, 90 + 140 * i, 26);
  }
  return picture;
}

}  // namespace qm
