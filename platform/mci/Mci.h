#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TWindowsObject;

// The media control interface: devices driven by command strings. Devices here: "sequencer"
// (MIDI and other music files) and "cdaudio" (the audio CD in the drive, or the drive or CUE/BIN
// image that LUMAVIST_CDROM names).
//
// A command is words separated by blanks: verb, device (its name or alias; for open, the device
// type, with "!" and the file after it for the sequencer), then keywords. A word may hold blanks
// inside double quotes, where two double quotes stand for one: MciQuoted writes any text, a file
// name above all, as one word, so that nothing in it is read as a keyword.
using MCIERROR = uint32_t;
using MCIDEVICEID = unsigned;

// Error codes, Windows' values.
constexpr MCIERROR MCIERR_BASE = 256;
constexpr MCIERROR MCIERR_UNRECOGNIZED_KEYWORD = MCIERR_BASE + 3;
constexpr MCIERROR MCIERR_UNRECOGNIZED_COMMAND = MCIERR_BASE + 5;
constexpr MCIERROR MCIERR_HARDWARE = MCIERR_BASE + 6;
constexpr MCIERROR MCIERR_INVALID_DEVICE_NAME = MCIERR_BASE + 7;
constexpr MCIERROR MCIERR_DEVICE_OPEN = MCIERR_BASE + 9;
constexpr MCIERROR MCIERR_MISSING_COMMAND_STRING = MCIERR_BASE + 11;
constexpr MCIERROR MCIERR_PARAM_OVERFLOW = MCIERR_BASE + 12;
constexpr MCIERROR MCIERR_MISSING_PARAMETER = MCIERR_BASE + 17;
constexpr MCIERROR MCIERR_UNSUPPORTED_FUNCTION = MCIERR_BASE + 18;
constexpr MCIERROR MCIERR_FILE_NOT_FOUND = MCIERR_BASE + 19;
constexpr MCIERROR MCIERR_DEVICE_NOT_READY = MCIERR_BASE + 20;
constexpr MCIERROR MCIERR_OUTOFRANGE = MCIERR_BASE + 26;
constexpr MCIERROR MCIERR_DUPLICATE_ALIAS = MCIERR_BASE + 33;
constexpr MCIERROR MCIERR_BAD_TIME_FORMAT = MCIERR_BASE + 37;
constexpr MCIERROR MCIERR_NO_CLOSING_QUOTE = MCIERR_BASE + 38;
constexpr MCIERROR MCIERR_INVALID_FILE = MCIERR_BASE + 40;

// The notification of a command sent with "notify": posted to its callback window when the
// command ends, wParam one of the MCI_NOTIFY_ values, the low word of lParam the device id.
constexpr unsigned MM_MCINOTIFY = 0x3B9;
constexpr unsigned MCI_NOTIFY_SUCCESSFUL = 0x0001;
constexpr unsigned MCI_NOTIFY_SUPERSEDED = 0x0002;
constexpr unsigned MCI_NOTIFY_ABORTED = 0x0004;
constexpr unsigned MCI_NOTIFY_FAILURE = 0x0008;

// Runs one command; 0 on success. The answer, if the command has one, goes to `answer`, cut to
// answerSize - 1 characters and a terminator (MCIERR_PARAM_OVERFLOW when it was cut); a failed
// command leaves it empty. Main thread only.
MCIERROR mciSendString(std::string_view command, char* answer = nullptr, unsigned answerSize = 0,
                       TWindowsObject* callback = nullptr);

// The id of the open device of that name or alias; 0 when none is open.
MCIDEVICEID mciGetDeviceID(std::string_view device);

// `text` as one word of a command, whatever it holds.
std::string MciQuoted(std::string_view text);

// The seam of tests: while a handler is set, commands and id requests go to it instead of the
// devices. The answer cut applies to what it answers.
class MciHandler {
 public:
  virtual ~MciHandler() = default;
  virtual MCIERROR Command(const std::string& command, std::string& answer, TWindowsObject* callback) = 0;
  virtual MCIDEVICEID DeviceId(std::string_view device) = 0;
};
// Sets the handler (null: the devices again); returns the one it replaces.
MciHandler* SetMciHandler(MciHandler* handler);
