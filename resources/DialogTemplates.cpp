#include "resources/DialogTemplate.h"

#include <array>

// Every dialog template of the program, by resource name. A new template is declared here
// and listed in the table.

const DialogTemplate* FindDialogTemplate(const std::string& name) {
  static const std::array<const DialogTemplate*, 0> templates{};
  for (const DialogTemplate* found : templates)
    if (found->name == name) return found;
  return nullptr;
}
