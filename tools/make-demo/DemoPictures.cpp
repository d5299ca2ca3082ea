/*
 * Draws a set of demo pictures in code and writes them to a directory in several formats. Each
 * drawing function builds its picture from fixed numbers and fixed seeds, so repeated runs draw
 * the same scenes. QPainter draws the coloured scenes, greyField computes the grey ones from a
 * formula, and indexed does the same for the GIF pictures with a palette. WriteDemoPictures calls
 * them in turn, saves the results and returns the file names, or an empty list if anything failed.
 */
#include "tools/make-demo/DemoPictures.h"

#include <algorithm>

#include "tools/make-demo/PhotoWriters.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/make-demo/GifWriter.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// A small deterministic generator, so every run draws the same pictures.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state_(seed) {}
  double next() {
    // The multiplication wraps at 32 bits by the rules of unsigned arithmetic, which the sequence
    // relies on.
    state_ = state_ * 1664525u + 1013904223u;
    // The upper 24 bits divided by 2^24 give a number from 0 up to but not including 1, so
    // int(next() * 6) stays within 0 to 5 and can index six colours.
    return double(state_ >> 8) / double(1u << 24);
  }

 private:
  uint32_t state_;
};

QImage canvas(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds undefined pixels until it is filled.
  image.fill(Qt::black);
  return image;
}

// A canvas under a sky that runs from `top` at the first row to `bottom` at the last.
QImage skyCanvas(int width, int height, QColor top, QColor bottom) {
  QImage image = canvas(width, height);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0, top);
  sky.setColorAt(1, bottom);
  // The temporary painter ends with this statement, so nothing is still painting on the image when
  // it is returned.
  QPainter(&image).fillRect(image.rect(), sky);
  return image;
}

// A grey picture whose pixel at (x, y) is level(x, y), cut to a byte.
QImage greyField(int width, int height, const std::function<double(int, int)>& level) {
  QImage image(width, height, QImage::Format_Grayscale8);
  for (int y = 0; y < height; ++y) {
    // QImage pads its rows to a multiple of four bytes, so each row's start is asked for.
    uchar* row = image.scanLine(y);
    // The cast drops the fraction and does not limit the range, so level must stay within 0 to 255
    // by itself.
    for (int x = 0; x < width; ++x) row[x] = uchar(level(x, y));
  }
  return image;
}

// Fills the ground below a wavy ridge down to the bottom edge. The base is a fraction of the
// height, measured from the top.
void hills(QPainter& painter, int width, int height, double base, double amplitude, double wave, double phase,
           QColor colour) {
  QPainterPath path(QPointF(0, height));
  for (int x = 0; x <= width; x += 4) {
    // A second wave, shorter and lower, breaks up the regular shape. Together they rise at most
    // 1.4 times the amplitude: with height 900, base 0.86 and amplitude 60 the ridge lies at 774
    // and peaks no higher than 690.
    const double y =
        height * base - amplitude * (std::sin(x / wave + phase) + 0.4 * std::sin(x / (wave * 0.37) + 2 * phase));
    path.lineTo(x, y);
  }
  path.lineTo(width, height);
  path.closeSubpath();
  painter.fillPath(path, colour);
}

// Painted from back to front: stars, then the curtains of light, then two rows of hills that cover
// what lies behind them.
QImage aurora() {
  const int w = 1600, h = 900;
  QImage image = skyCanvas(w, h, QColor(4, 6, 30), QColor(20, 40, 80));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Dice dice(7);
  for (int i = 0; i < 400; ++i) {
    // Each star takes four numbers in a fixed order: x, y, radius and opacity. Another order or
    // one more call would change all the stars after it.
    const double x = dice.next() * w, y = dice.next() * h * 0.7, r = 0.6 + dice.next() * 1.6;
    p.setBrush(QColor(255, 255, 230, 120 + int(dice.next() * 135)));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(x, y), r, r);
  }
  for (int band = 0; band < 5; ++band) {
    QPainterPath curtain;
    const double top = 120 + band * 40;
    curtain.moveTo(0, top);
    // The upper edge runs to the right and the lower one back to the left, so that the outline
    // encloses the curtain without crossing itself.
    for (int x = 0; x <= w; x += 8) curtain.lineTo(x, top + 70 * std::sin(x / 210.0 + band));
    for (int x = w; x >= 0; x -= 8) curtain.lineTo(x, top + 240 + 50 * std::sin(x / 160.0 + band * 0.7));
    // The glow is transparent at both ends and strongest at 40% of its 300 rows, 120 below the
    // top, so the curtain has no hard edges above or below.
    QLinearGradient glow(0, top, 0, top + 300);
    glow.setColorAt(0, QColor(60, 255, 140, 0));
    glow.setColorAt(0.4, QColor(60, 255, 160, 70));
    glow.setColorAt(1, QColor(140, 60, 255, 0));
    p.fillPath(curtain, glow);
  }
  hills(p, w, h, 0.86, 60, 180, 0.3, QColor(10, 14, 24));
  hills(p, w, h, 0.95, 30, 90, 1.7, QColor(2, 3, 8));
  return image;
}

QImage harbourSunset() {
  const int w = 1280, h = 800;
  QImage image = canvas(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, h * 0.6);
  sky.setColorAt(0, QColor(70, 30, 110));
  sky.setColorAt(0.6, QColor(240, 110, 70));
  sky.setColorAt(1, QColor(255, 200, 90));
  p.fillRect(0, 0, w, int(h * 0.6), sky);
  // The centre lies at row 464, just above the horizon at 480. The fill below stops at the
  // horizon, so the sun seems to sink into the sea, and its transparent rim leaves the rest of the
  // sky as it was.
  QRadialGradient sun(w * 0.62, h * 0.58, 150);
  sun.setColorAt(0, QColor(255, 250, 210));
  sun.setColorAt(0.5, QColor(255, 220, 120));
  sun.setColorAt(1, QColor(255, 160, 80, 0));
  p.fillRect(0, 0, w, int(h * 0.6), sun);
  QLinearGradient sea(0, h * 0.6, 0, h);
  sea.setColorAt(0, QColor(180, 80, 70));
  sea.setColorAt(1, QColor(20, 20, 60));
  // The sea starts at the same rounded row where the sky ended, so no gap can open between them.
  p.fillRect(0, int(h * 0.6), w, h - int(h * 0.6), sea);
  // The sun's reflection: strips that get further apart, shorter and fainter towards the viewer.
  // From the first to the last the row goes from 488 to about 792, the half width from 160 to 35.2
  // and the opacity from 160 to 43, so none of them turns negative.
  for (int i = 0; i < 40; ++i) {
    const double y = h * 0.61 + i * i * 0.2;
    const double half = 160 - i * 3.2;
    p.fillRect(QRectF(w * 0.62 - half, y, 2 * half, 2 + i * 0.15), QColor(255, 220, 150, 160 - i * 3));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(25, 15, 30));
  p.drawPolygon(
      QPolygonF({QPointF(200, h * 0.6), QPointF(420, h * 0.6), QPointF(390, h * 0.64), QPointF(230, h * 0.64)}));
  p.fillRect(QRectF(300, h * 0.3, 6, h * 0.3), QColor(25, 15, 30));
  p.drawPolygon(QPolygonF({QPointF(306, h * 0.32), QPointF(400, h * 0.58), QPointF(306, h * 0.58)}));
  return image;
}

QImage panorama() {
  const int w = 2400, h = 700;
  QImage image = skyCanvas(w, h, QColor(120, 180, 240), QColor(230, 240, 250));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor layers[] = {QColor(150, 170, 200), QColor(110, 140, 170), QColor(70, 110, 90), QColor(40, 80, 50),
                           QColor(20, 50, 30)};
  // The ridges go from far to near, each lower on the picture, flatter and longer than the one
  // before: the base moves from 0.5 to 0.9 of the height, so nearer ground covers the foot of the
  // farther.
  for (int i = 0; i < 5; ++i) hills(p, w, h, 0.5 + i * 0.1, 80 - i * 10, 200 + i * 40, i * 1.3, layers[i]);
  return image;
}

QImage portraitTower() {
  const int w = 600, h = 900;
  QImage image = skyCanvas(w, h, QColor(250, 235, 200), QColor(200, 220, 240));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  Dice dice(11);
  double y = h - 40;
  // Blocks are stacked from the ground line at 860 upwards until the top reaches 60. Each is at
  // least 50 high, so there are at most 16, and the narrowest is still at least 320 - 15 * 14 =
  // 110 wide.
  for (int i = 0; y > 60; ++i) {
    const double bw = 320 - i * 14 + dice.next() * 30, bh = 50 + dice.next() * 30;
    const double x = w / 2.0 - bw / 2 + (dice.next() - 0.5) * 30;
    p.setPen(QPen(QColor(40, 30, 20), 3));
    // Steps of 37 degrees give neighbouring blocks clearly different hues.
    p.setBrush(QColor::fromHsv(int(i * 37) % 360, 160, 230));
    p.drawRoundedRect(QRectF(x, y - bh, bw, bh), 8, 8);
    y -= bh;
  }
  p.fillRect(0, h - 40, w, 40, QColor(90, 70, 50));
  return image;
}

QImage greyDunes() {
  const int w = 800, h = 600;
  return greyField(w, h, [&](int x, int y) {
    // The inner sine shifts the ridges sideways from row to row, which makes them wind. The result
    // lies between 0 and 1.
    const double ridge = std::sin(x / 70.0 + std::sin(y / 90.0) * 2) * 0.5 + 0.5;
    const double fall = y / double(h);
    // Ridges get brighter towards the bottom, and a fine ripple of 30 levels lies over them. The
    // sum stays between 10 and 240.
    return std::clamp(40 + 170 * ridge * (0.4 + 0.6 * fall) + 30 * std::sin(y / 9.0 + x / 40.0), 0.0, 255.0);
  });
}

QImage tiles() {
  const int w = 640, h = 480;
  QImage image = canvas(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(image.rect(), QColor(235, 230, 215));
  const int size = 80;
  for (int ty = 0; ty < h / size; ++ty)
    for (int tx = 0; tx < w / size; ++tx) {
      const QRectF cell(tx * size + 3, ty * size + 3, size - 6, size - 6);
      p.setPen(Qt::NoPen);
      p.setBrush((tx + ty) % 2 ? QColor(30, 90, 160) : QColor(250, 250, 245));
      p.drawRect(cell);
      // The disc takes the colour that the tile does not have, so it stands out on both kinds.
      p.setBrush((tx + ty) % 2 ? QColor(250, 250, 245) : QColor(30, 90, 160));
      p.drawEllipse(cell.center(), size * 0.3, size * 0.3);
      p.setBrush(QColor(230, 170, 40));
      p.drawEllipse(cell.center(), size * 0.1, size * 0.1);
    }
  return image;
}

QImage mosaic() {
  // Few flat colours, so the 8-bit conversion keeps them exactly.
  const int w = 320, h = 240;
  QImage image = canvas(w, h);
  Dice dice(3);
  // Antialiasing stays off and the squares lie on whole pixels, so no blended colours arise: there
  // are the six below and the black of the canvas.
  QPainter p(&image);
  const QColor colours[] = {QColor(200, 40, 40), QColor(240, 200, 40),  QColor(40, 160, 80),
                            QColor(40, 80, 200), QColor(240, 240, 240), QColor(30, 30, 30)};
  for (int y = 0; y < h; y += 20)
    for (int x = 0; x < w; x += 20) p.fillRect(x + 1, y + 1, 18, 18, colours[int(dice.next() * 6)]);
  return image;
}

QImage greyRipples() {
  const int w = 512, h = 384;
  return greyField(w, h, [&](int x, int y) {
    const double d = std::hypot(x - w * 0.4, y - h * 0.45);
    // Rings about 50 pixels apart (8 times 2 pi) that fade with distance. The swing is at most 120
    // around 128, so the level stays within 8 to 248 and needs no clamp.
    return 128 + 120 * std::cos(d / 8.0) * std::exp(-d / 300.0);
  });
}

QImage tinyChecker() {
  const int w = 120, h = 90;
  QImage image = canvas(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.setPixel(x, y, ((x / 15 + y / 15) % 2) ? qRgb(230, 60, 110) : qRgb(250, 240, 200));
  return image;
}

QVector<QRgb> rainbow(int count) {
  QVector<QRgb> palette;
  // The hues are spread evenly and stay below 360: with 64 colours they start 0, 5, 11 and end at
  // 354.
  for (int i = 0; i < count; ++i) palette.push_back(QColor::fromHsv(i * 360 / count, 200, 255).rgb());
  return palette;
}

// The index function must return a place inside the palette, since nothing here checks it. Pixels
// are stored row by row from the top, without padding.
IndexedPicture indexed(int width, int height, QVector<QRgb> palette, const std::function<int(int, int)>& index) {
  IndexedPicture picture{width, height, std::move(palette), {}};
  picture.pixels.resize(size_t(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.pixels[size_t(y) * width + x] = uint8_t(index(x, y));
  return picture;
}

IndexedPicture rings() {
  // Each colour makes a ring 1.5 pixels wide, and the palette starts again every 96 pixels.
  return indexed(480, 360, rainbow(64), [](int x, int y) { return int(std::hypot(x - 240, y - 180) / 1.5) % 64; });
}

IndexedPicture spiral() {
  // 32 dark colours and then 32 bright ones, 64 in all, which the modulus below must match.
  QVector<QRgb> palette;
  for (int i = 0; i < 32; ++i) palette.push_back(qRgb(20 + i * 7, 10 + i * 3, 120 - i * 3));
  for (int i = 0; i < 32; ++i) palette.push_back(qRgb(240, 200 - i * 4, 40 + i * 5));
  return indexed(400, 400, palette, [](int x, int y) {
    const double angle = std::atan2(y - 200, x - 200), d = std::hypot(x - 200, y - 200);
    // The angle adds up to one turn around the centre and the distance one more every 60 pixels,
    // so equal values form a spiral whose arms lie 60 pixels apart.
    const double turn = angle / (2 * pi) + d / 60.0;
    // Subtracting the floor also brings negative turns into range: -0.25 becomes 0.75 and gives
    // colour 48. The modulus catches a fraction that rounds up to 1.
    return int((turn - std::floor(turn)) * 64) % 64;
  });
}

IndexedPicture badge() {
  const QVector<QRgb> palette = {qRgb(20, 30, 60), qRgb(250, 210, 60), qRgb(255, 255, 255), qRgb(200, 60, 50)};
  return indexed(160, 120, palette, [](int x, int y) {
    const double d = std::hypot(x - 80, y - 60);
    // The tests go from the centre outwards, so each radius gets the first zone that holds it:
    // disc, rays, rim, background.
    if (d < 20) return 3;
    // The angle is scaled to 0 to 16, which makes 16 rays in alternating colours. The exact end
    // value 16 is even like ray 0, so no seam shows there.
    if (d < 44) return (int(std::atan2(y - 60, x - 80) / pi * 8 + 8) % 2) ? 1 : 2;
    if (d < 48) return 2;
    return 0;
  });
}

QImage toIndexed(const QImage& image) {
  // The flags ask for the nearest palette colour instead of a dither pattern, which keeps flat
  // areas flat.
  return image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

// An 8-bit picture whose colour table is the 256 greys, so it is stored as a grey BMP.
QImage greyIndexed(const QImage& grey) {
  QImage image(grey.size(), QImage::Format_Indexed8);
  QVector<QRgb> table;
  for (int i = 0; i < 256; ++i) table.push_back(qRgb(i, i, i));
  image.setColorTable(table);
  // Entry i of the table is grey i, so the grey bytes can be copied as indexes unchanged. This
  // needs a source with one byte a pixel, as greyField makes it.
  for (int y = 0; y < grey.height(); ++y) std::copy_n(grey.constScanLine(y), grey.width(), image.scanLine(y));
  return image;
}

}  // namespace

// The picture fading out towards its left and right edges, over nothing.
QImage translucent(const QImage& picture) {
  // The format needs an alpha channel, or the opacity set below would be lost.
  QImage faded = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < faded.height(); ++y)
    for (int x = 0; x < faded.width(); ++x) {
      // The distance to the nearer side, from 0 at the edge to about 1 in the middle. Opacity
      // starts at 0.25 and is full from 0.5 on: in a picture 1280 wide, from 320 pixels inside
      // either edge.
      const double edge = std::min(x, faded.width() - 1 - x) / (faded.width() / 2.0);
      QColor c = faded.pixelColor(x, y);
      c.setAlphaF(static_cast<float>(std::clamp(0.25 + edge * 1.5, 0.0, 1.0)));
      faded.setPixelColor(x, y, c);
    }
  return faded;
}

QStringList WriteDemoPictures(const QString& directory) {
  QDir dir(directory);
  QStringList names;
  bool ok = dir.mkpath(".");
  auto save = [&](const QImage& image, const QString& name, int quality = 88) {
    // The format follows from the name's ending. Once something has failed, ok stays false and the
    // && skips all further saving; the names are still collected but not returned.
    ok = ok && image.save(dir.filePath(name), nullptr, quality);
    names << name;
  };
  auto saveGif = [&](const IndexedPicture& picture, const QString& name, bool interlaced) {
    ok = ok && WriteGif(picture, interlaced, dir.filePath(name));
    names << name;
  };
  save(aurora(), "aurora.jpg");
  save(tiles(), "tiles.bmp");
  saveGif(rings(), "rings-interlaced.gif", true);
  save(greyDunes(), "grey-dunes.jpg");
  save(harbourSunset(), "harbour-sunset.jpg");
  saveGif(badge(), "small-badge.gif", false);
  // The flat colours fit a palette, so this one is saved with 8 bits a pixel, unlike the other
  // coloured BMP files.
  save(toIndexed(mosaic()), "mosaic.bmp");
  save(panorama(), "panorama.jpg");
  save(greyIndexed(greyRipples()), "grey-ripples.bmp");
  saveGif(spiral(), "spiral.gif", false);
  save(portraitTower(), "portrait-tower.jpg");
  save(tinyChecker(), "tiny-checker.bmp");
  save(translucent(harbourSunset()), "harbour-glass.png");
  // The tower is drawn again, and its fixed seed makes it the same picture as portrait-tower.jpg.
  ok = ok && WriteTurnedJpeg(portraitTower(), dir.filePath("tower-turned.jpg"));
  names << "tower-turned.jpg";
  ok = ok && WriteWebp(panorama(), dir.filePath("panorama.webp"));
  names << "panorama.webp";
  ok = ok && WriteHeif(aurora(), dir.filePath("aurora.heic"), false);
  names << "aurora.heic";
  ok = ok && WriteHeif(greyDunes(), dir.filePath("dunes.avif"), true);
  names << "dunes.avif";
  // A caller gets the full list or an empty one, so an empty list means failure even if some files
  // were written.
  return ok ? names : QStringList();
}
