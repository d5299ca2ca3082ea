/*
 * Builds the placeholder's template: a captioned box that repeats its caption as text above one
 * default button.
 */
#include "app/PlaceholderWindows.h"

PlaceholderTemplate::PlaceholderTemplate(const std::string& caption)
    : placeholder{"", caption, {0, 0, 160, 60}, WS_CAPTION | WS_SYSMENU,
                  {
                      {-1, ControlKind::Text, caption, {0, 8, 160, 20}, 8},
                      {1, ControlKind::BorButton, "", {60, 36, 40, 16}, BS_DEFPUSHBUTTON},
                  }} {}
