/*
 * Hands the command line to Launch, with an error box for what it tells.
 */
#include "app/Launch.h"
#include "app/Session.h"
#include "platform/window/ErrorBox.h"

int main(int argc, char** argv) {
    return brix::Launch(argc, argv,
                        [](const std::string& message) { brix::platform::ShowErrorBox(brix::kGameTitle, message); });
}
