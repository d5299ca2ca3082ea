/*
 * Looks up a dialog's template by resource name, with a linear search over one fixed table of
 * pointers to the template globals.
 */
#include "resources/DialogTemplates.h"

#include <array>

#include "resources/Dialog1.h"
#include "resources/Dialog2.h"
#include "resources/Dialog3.h"
#include "resources/Dialog4.h"
#include "resources/Dialog5.h"
#include "resources/Dialog6.h"
#include "resources/Dialog7.h"

std::span<const DialogTemplate* const> AllDialogTemplates() {
  // The array size is written out, so it must grow with the list.
  static const std::array<const DialogTemplate*, 7> templates{&Dialog1, &Dialog2, &Dialog3, &Dialog4,
                                                              &Dialog5, &Dialog6, &Dialog7};
  return templates;
}

const DialogTemplate* FindDialogTemplate(const std::string& name) {
  for (const DialogTemplate* found : AllDialogTemplates())
    if (found->name == name) return found;
  return nullptr;
}
