#include <gtest/gtest.h>

#include <QApplication>

#ifdef LUMAVIST_TEST_DECODES
#include "decode/DecodeCeiling.h"
#endif

#include "platform/ui/EffectPacer.h"
#include "support/UnboundControls.h"

void FailOnUnboundControls() {
  SetUnboundControlReporter([](const std::string& window, int id) {
    ADD_FAILURE() << "control " << id << " of \"" << window << "\" is not in its template";
  });
}

// A test program of a layer that decodes serves the child decodes of its own shows
// (decode/DecodeCeiling). Every test program runs with one QApplication on the offscreen platform, so
// window and dialog tests can create real widgets without a display, and with SDL's silent audio
// driver, so that no test plays through the machine's speakers. Effects run unpaced. A
// control object bound to an id its dialog's template lacks fails the test that made the dialog.
int main(int argc, char** argv) {
#ifdef LUMAVIST_TEST_DECODES
  if (const std::optional<int> served = ServeCeilingDecode(argc, argv)) return *served;
#endif
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  SetEffectPacing(false);
  FailOnUnboundControls();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
