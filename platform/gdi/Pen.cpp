/*
 * Makes pens the caller owns, and hands out shared stock pens from function-local statics, built
 * on the first call and kept until exit.
 */
#include "platform/gdi/Pen.h"

std::unique_ptr<Pen> CreatePen(int style, int width, COLORREF color) {
  return std::make_unique<Pen>(style, width, color);
}

Pen* GetStockObject(int index) {
  static Pen white(PS_SOLID, 1, RGB(255, 255, 255));
  static Pen black(PS_SOLID, 1, RGB(0, 0, 0));
  static Pen none(PS_NULL, 1, 0);
  switch (index) {
    case WHITE_PEN: return &white;
    case BLACK_PEN: return &black;
    case NULL_PEN: return &none;
    default: return nullptr;
  }
}
