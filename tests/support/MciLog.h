#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/mci/Mci.h"

// While it lives, MCI commands are written down instead of reaching the devices, and answered
// from a table; "cdaudio" has the id kCdId.
class MciLog : public MciHandler {
 public:
  static constexpr MCIDEVICEID kCdId = 7;

  MciLog() : previous_(SetMciHandler(this)) {}
  ~MciLog() override { SetMciHandler(previous_); }

  MCIERROR Command(const std::string& command, std::string& answer, TWindowsObject* callback) override {
    commands.push_back(callback ? command + " [to window]" : command);
    if (auto found = answers.find(command); found != answers.end()) answer = found->second;
    if (auto found = results.find(command); found != results.end()) return found->second;
    return 0;
  }
  MCIDEVICEID DeviceId(std::string_view device) override { return device == "cdaudio" ? kCdId : 0; }

  // The commands sent since the last take.
  std::vector<std::string> take() { return std::exchange(commands, {}); }

  std::vector<std::string> commands;
  std::map<std::string, std::string> answers;
  std::map<std::string, MCIERROR> results;

 private:
  MciHandler* previous_;
};
