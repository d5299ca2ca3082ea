#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

// A Wayland desktop of the test's own: a private Xvfb with Weston on it, through Weston's X11
// backend, so that what Weston shows is the X screen's pixels, read as the user sees them
// (ImageMagick's import), and the X server's input (xdotool) is Weston's. Weston runs its desktop
// shell, with a panel along the top and a background of known colours, and no animation, idle
// blanking or lock. Its debug protocol tells which windows it shows, where and in which layer.
class WestonDesktop {
 public:
  static constexpr uint32_t kBackground = 0x204060, kPanel = 0x603010;
  static constexpr int kPanelHeight = 32;  // Weston's desktop shell's

  // `outputs` outputs of that size side by side, each a window of Weston's on the X screen.
  WestonDesktop(int width, int height, int outputs = 1);
  ~WestonDesktop();
  WestonDesktop(const WestonDesktop&) = delete;
  WestonDesktop& operator=(const WestonDesktop&) = delete;

  // The program that is not installed, when one is not: then there is no desktop.
  const std::string& missing() const { return missing_; }
  // Why the desktop did not come up although everything is installed; empty when it did.
  const std::string& failure() const { return failure_; }
  explicit operator bool() const { return missing_.empty() && failure_.empty(); }

  // An output's size.
  int width() const { return width_; }
  int height() const { return height_; }
  int outputs() const { return outputs_; }

  struct View {
    std::string title;
    int pid = 0;
    QRect rect;               // on the output, its shadow and decoration included
    bool fullScreen = false;  // in the shell's full-screen layer, above the panel
  };
  // The top-level windows Weston shows, with `pid` only that process's.
  std::vector<View> windows(int pid = 0) const;
  // Where the pointer's image stands, when it shows one, and the process that gave that image.
  QRect pointer(int* imageOf = nullptr) const;
  // The output as the user sees it (the pointer's image included); null when it cannot be read.
  QImage grab() const;
  bool screenshot(const std::string& path) const { return grab().save(QString::fromStdString(path), "PNG"); }
  // Runs xdotool with these arguments on the X server Weston reads its input from.
  bool xdotool(const QStringList& arguments) const;

  // Starts a program as a Wayland client of this desktop only: no X display is named to it.
  void start(QProcess& process, const QString& program, const QStringList& arguments,
             const QProcessEnvironment& added) const;

 private:
  bool run(const QString& program, const QStringList& arguments, QByteArray* output = nullptr) const;
  QByteArray sceneGraph() const;

  int width_, height_, outputs_;
  std::string missing_, failure_;
  QTemporaryDir runtime_;  // Weston's XDG_RUNTIME_DIR, its socket in it
  QProcess server_, compositor_;
  QString display_;
};

// The colour that covers the whole image but for the rectangle left out (the pointer's image);
// 0 when no one colour does, or there is no image.
uint32_t ColourCovering(const QImage& screen, const QRect& leftOut = {});
