// make-demo DIR: draws the demo pictures into DIR/pictures and, when DIR has no
// lumavist.ini yet, writes one whose only library holds them, selected in the main dialog.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

#include "tools/make-demo/DemoPictures.h"

namespace {

bool writeSettings(const QString& path, const QDir& pictures, const QStringList& names) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  QTextStream out(&file);
  out << "[MainSetup]\n"
         "DisplayInterval=4\n"
         "AutoSize=0\n"
         "Pictures=1\n"
         "SoundEnabled=0\n"
         "DisplayFileNames=0\n"
         "DisplayMode=1\n"
         "UpdateMode=1\n"
         "CurrentLibrary=L0\n"
         "\n[Effects]\n"
         "EffectsOrder=1\n"
         "EffectSpeed=150\n"
         "\n[Libraries]\n"
         "L0=Demo Pictures\n"
         "\n[L0]\n";
  for (int i = 0; i < names.size(); ++i) out << "File" << i << "=" << pictures.absoluteFilePath(names[i]) << "\n";
  out.flush();
  return file.error() == QFile::NoError;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-demo DIR\n");
    return 2;
  }
  // Fonts and painting need a GUI application, never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  const QDir home(QString::fromLocal8Bit(argv[1]));
  const QDir pictures(home.filePath("pictures"));
  const QStringList names = WriteDemoPictures(pictures.path());
  if (names.isEmpty()) {
    std::fprintf(stderr, "make-demo: cannot write the pictures in %s\n", qPrintable(pictures.path()));
    return 1;
  }
  const QString settings = home.filePath("lumavist.ini");
  if (!QFile::exists(settings) && !writeSettings(settings, pictures, names)) {
    std::fprintf(stderr, "make-demo: cannot write %s\n", qPrintable(settings));
    return 1;
  }
  return 0;
}
