#pragma once

#include <memory>
#include <string>

#include "display/render/PaletteDescription.h"
#include "platform/gdi/BandThreads.h"
#include "platform/gdi/Bitmap.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/Steps.h"

// The fields of a display window that the renderer reads and writes. The window embeds one and
// hands it to RenderPicture and CaptureWindow; the settings are copied in when the window is made.
struct RenderState {
  int Pictures = 1;          // 1 one picture, above 1 a grid, 0 or less a collage
  bool AutoSize = false;     // enlarge smaller pictures to fit
  bool ClearScreen = false;  // blank the area before each picture
  int Palette = 0;           // non-zero: show every picture through the fixed palette
  bool DisplayFileNames = false;
  std::string EntryPath;  // the current library entry, for the caption

  std::unique_ptr<Bitmap> RepaintBitmap;        // the area (or last cell) as last drawn through memory
  PaletteDescription PaletteBlock;              // the palette the pictures are shown with
  bool PaletteNeeded = true;                    // rebuild the description from the next indexed picture
  int CellCounter = 0;                          // the grid cell of the next picture
  std::unique_ptr<BandThreads> DrawingThreads;  // made for the first picture, kept for the next

  // The built description, or null when none has been built yet.
  const PaletteDescription* LogPalette() const { return PaletteBlock ? &PaletteBlock : nullptr; }
};

// What the renderer asks of the window it draws for.
class RenderCalls {
 public:
  virtual ~RenderCalls() = default;

  // False for a window without an effect list: pictures then go straight onto the window.
  virtual bool HasEffectList() const = 0;
  virtual int ChooseEffect() = 0;
  // Brings the memory picture (width x height) onto the window with its corner at (x, y), in steps.
  virtual Steps<> RunEffect(int effect, DeviceContext& memory, int width, int height, DeviceContext& window, int x,
                            int y) = 0;
  virtual void DrawCaption(DeviceContext& dc, int width, int height, int weight, int shadow, int divisor, int offsetX,
                           int offsetY) = 0;
};
