#pragma once

// The yield between two rows of a load: lets the system run, and tells whether the load stops.
// A request to end the program (platform/ui/Termination) always stops it; waiting keyboard or
// mouse input stops it only with `abortOnInput`.
bool InputStopsLoad(bool abortOnInput);
