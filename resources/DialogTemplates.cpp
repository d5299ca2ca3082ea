#include "resources/DialogTemplates.h"

#include <array>

#include "resources/Dialog5.h"
#include "resources/Dialog6.h"

std::span<const DialogTemplate* const> AllDialogTemplates() {
  static const std::array<const DialogTemplate*, 2> templates{&Dialog5, &Dialog6};
  return templates;
}

const DialogTemplate* FindDialogTemplate(const std::string& name) {
  for (const DialogTemplate* found : AllDialogTemplates())
    if (found->name == name) return found;
  return nullptr;
}
