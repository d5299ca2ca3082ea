#include "resources/DialogTemplate.h"

#include <array>

// Every dialog template of the program, by resource name. A new template is declared here
// and listed in the table.

extern const DialogTemplate Dialog5;
extern const DialogTemplate Dialog6;

const DialogTemplate* FindDialogTemplate(const std::string& name) {
  static const std::array<const DialogTemplate*, 2> templates{&Dialog5, &Dialog6};
  for (const DialogTemplate* found : templates)
    if (found->name == name) return found;
  return nullptr;
}
