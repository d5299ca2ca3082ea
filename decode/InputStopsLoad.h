#pragma once

// The yield between two rows of a load: lets the system run, and tells whether waiting
// keyboard or mouse input stops the load, which it does only with `abortOnInput`.
bool InputStopsLoad(bool abortOnInput);
