#pragma once

#include <memory>
#include <string>

#include "platform/mci/MciDevice.h"

// The device types, each opened by its own maker; the maker's error when it cannot open.
std::unique_ptr<MciDevice> OpenSequencer(MCIDEVICEID id, const std::string& file, MCIERROR& error);
std::unique_ptr<MciDevice> OpenCdAudio(MCIDEVICEID id, MCIERROR& error);
