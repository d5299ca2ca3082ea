/*
 * Reports an error through MessageBox, so an installed answerer receives it too.
 */
#include "platform/system/ReportError.h"

#include "platform/system/MessageBox.h"

int reportError(const std::string& message) {
  return MessageBox(message, "LUMAVIST ERROR", MB_SYSTEMMODAL | MB_ICONHAND);
}
