#pragma once

#include <QIcon>

#include <string>

// The icon resource of that name ("ICON_1"), from the program's resources (":/icons/NAME.png");
// the platform's application icon when there is none.
QIcon LoadIconResource(const std::string& name);
