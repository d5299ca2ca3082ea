#pragma once

#include <memory>

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/GdiTypes.h"

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

// Stock object indices of the pens.
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;

// A pen for lines: solid in one colour, `width` units wide (0 and 1 are one unit), or null.
class Pen : public GdiObject {
 public:
  Pen(int style, int width, COLORREF color) : style_(style), width_(width < 1 ? 1 : width), color_(color) {}

  bool draws() const { return style_ != PS_NULL; }
  int width() const { return width_; }
  COLORREF color() const { return color_; }

 private:
  int style_;
  int width_;
  COLORREF color_;
};

// Every style but PS_NULL draws solid.
std::unique_ptr<Pen> CreatePen(int style, int width, COLORREF color);

// WHITE_PEN, BLACK_PEN or NULL_PEN; null for other indices. Stock pens are never deleted.
Pen* GetStockObject(int index);
