// pixeis <entrada.png> <saida.rgb>: writes a picture's pixels as the start page
// takes them, so that a start does not decode PNGs: the width and the height as
// two 32-bit words, then the rows of 32-bit 0xffRRGGBB pixels, both in this
// machine's own byte order (the program is built where it runs).

#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "uso: pixeis <entrada.png> <saida.rgb>\n");
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) {
    std::fprintf(stderr, "pixeis: cannot read %s\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "pixeis: cannot write %s\n", argv[2]);
    return 1;
  }
  const std::uint32_t size[2] = {static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height())};
  out.write(reinterpret_cast<const char*>(size), sizeof size);
  const qsizetype row = qsizetype(image.width()) * 4;
  for (int y = 0; y < image.height(); ++y) out.write(reinterpret_cast<const char*>(image.constScanLine(y)), row);
  out.close();
  return out.error() == QFileDevice::NoError ? 0 : 1;
}
