/*
 * Shows nothing and answers OK at once, so no caller waits.
 */
#include "platform/system/MessageBoxWindow.h"

#include "platform/system/MessageBox.h"

int ShowMessageBoxWindow(const std::string&, const std::string&, unsigned) { return IDOK; }
