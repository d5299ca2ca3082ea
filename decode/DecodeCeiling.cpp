#include "decode/DecodeCeiling.h"

#include <cstring>
#include <span>
#include <vector>

#include "decode/DecodePicture.h"
#include "decode/InputStopsLoad.h"
#include "platform/system/ChildProcess.h"

namespace {

constexpr const char* ChildMode = "--decode-under-ceiling";
// The child's descriptors: its end of the messages, and the memory the DIB comes back in.
constexpr int ChildMessages = 3;
constexpr int ChildPicture = 4;
// How long the parent waits for a message before it yields and looks at the input again.
constexpr int WaitMilliseconds = 4;

// One message between the child and the parent, either way.
struct Message {
  enum Kind : int32_t { AskGate, AskShownSize, Answer, Done } kind = Done;
  int32_t width = 0;   // a size asked or answered; for Done, the fault, or -1 for a picture
  int32_t height = 0;  // a size asked or answered; for an answer to the gate, 1 or 0
  int32_t depth = 0;   // the depth the gate is asked at
  int64_t size = 0;    // for Done with a picture, the DIB's bytes
};

bool send(const FileDescriptor& end, const Message& message) {
  return SendMessage(end, std::span(reinterpret_cast<const uint8_t*>(&message), sizeof message));
}

std::optional<Message> receive(const FileDescriptor& end) {
  Message message;
  if (!ReceiveMessage(end, std::span(reinterpret_cast<uint8_t*>(&message), sizeof message))) return std::nullopt;
  return message;
}

// The child: asks its parent the gate and the shown size, decodes, writes the DIB into the
// shared memory and says so.
int serveChild(PictureKind kind, ScreenColours screen, bool gate, bool shown, const std::string& name) {
  EndWithParent();
  UseOneMallocArena();
  if (CeilingLimitsAddressSpace && !LimitAddressSpace(DecodeCeiling)) return 1;
  const FileDescriptor parent(ChildMessages), picture(ChildPicture);
  const auto ask = [&parent](const Message& question) {
    return send(parent, question) ? receive(parent) : std::nullopt;
  };
  DecodeOptions options{.screen = screen};
  if (gate) {
    options.gate = [&ask](int width, int height, int depth) {
      const std::optional<Message> answer = ask({Message::AskGate, width, height, depth});
      return answer && answer->height != 0;
    };
  }
  if (shown) {
    options.shownSize = [&ask](int width, int height) {
      const std::optional<Message> answer = ask({Message::AskShownSize, width, height});
      return answer ? ShownSize{answer->width, answer->height} : ShownSize{width, height};
    };
  }
  DecodeResult decoded = DecodePicture(kind, name, options);
  Message done{Message::Done, decoded.fault() ? int32_t(*decoded.fault()) : -1};
  if (const PackedDib dib = decoded.takePicture()) {
    const DibLock<const uint8_t> bytes = dib.lock();
    if (!bytes || !WriteAll(picture, bytes.bytes())) return 1;
    done.size = int64_t(bytes.size());
  }
  return send(parent, done) ? 0 : 1;
}

DecodeResult pictureFrom(PictureKind kind, const FileDescriptor& memory, int64_t size) {
  PackedDib dib = PackedDib::Allocate(size, PackedDib::Fill::Uninitialised);
  if (!dib) return DecodeError{kind, DecodeFault::NoMemory};
  const DibLock<uint8_t> block = dib.lock();
  if (!block) return DecodeError{kind, DecodeFault::NoLock};
  if (!TakeSharedMemory(memory, block.data(), block.size())) return DecodeError{kind, DecodeFault::Unreadable};
  return dib;
}

}  // namespace

bool FitsDecodeCeiling(int64_t bytes) {
  const std::optional<int64_t> limit = AddressSpaceLimit();
  return (limit && *limit <= DecodeCeiling) || bytes <= EstimateCeiling;
}

bool DecodesUnderCeiling(PictureKind kind) { return kind == PictureKind::Heif || kind == PictureKind::Jxl; }

DecodeResult DecodeUnderCeiling(PictureKind kind, const std::string& name, const DecodeOptions& options) {
  const DecodeError unreadable{kind, DecodeFault::Unreadable};
  FileDescriptor memory = CreateSharedMemory("lumavist-picture");
  std::optional<std::pair<FileDescriptor, FileDescriptor>> ends = CreateMessagePair();
  if (!memory || !ends) return DecodeError{kind, DecodeFault::NoMemory};
  const int passed[] = {ends->second.get(), memory.get()};
  std::optional<ChildProcess> child =
      ChildProcess::Start({ChildMode, std::to_string(int(kind)), std::to_string(int(options.screen)),
                           options.gate ? "1" : "0", options.shownSize ? "1" : "0", name},
                          passed);
  if (!child) return DecodeError{kind, DecodeFault::NoMemory};
  // Only the child holds its end now, so its end, however it comes, is seen here.
  ends->second.reset();
  const FileDescriptor& messages = ends->first;
  for (;;) {
    if (WaitForMessage(messages, WaitMilliseconds)) {
      const std::optional<Message> message = receive(messages);
      if (!message) return unreadable;
      switch (message->kind) {
        case Message::AskGate: {
          const bool passes = PassesGate(options.gate, message->width, message->height, message->depth);
          if (!send(messages, {Message::Answer, 0, passes ? 1 : 0})) return unreadable;
          break;
        }
        case Message::AskShownSize: {
          const ShownSize shown = options.shownSize(message->width, message->height);
          if (!send(messages, {Message::Answer, shown.width, shown.height})) return unreadable;
          break;
        }
        case Message::Done:
          if (!child->wait()) return unreadable;
          // Memory short in the child is the ceiling reached: the picture is unreadable, as the
          // child's death there makes it, not the program short of memory.
          if (DecodeFault(message->width) == DecodeFault::NoMemory) return unreadable;
          if (message->width >= 0) return DecodeError{kind, DecodeFault(message->width)};
          return pictureFrom(kind, memory, message->size);
        case Message::Answer: return unreadable;
      }
    }
    if (InputStopsLoad(options.abortOnInput)) return DecodeError{kind, DecodeFault::StoppedByInput};
  }
}

std::optional<int> ServeCeilingDecode(int argc, char** argv) {
  if (argc != 7 || std::strcmp(argv[1], ChildMode) != 0) return std::nullopt;
  const auto flag = [](const char* text) { return std::strcmp(text, "1") == 0; };
  return serveChild(PictureKind(std::atoi(argv[2])), ScreenColours(std::atoi(argv[3])), flag(argv[4]), flag(argv[5]),
                    argv[6]);
}
