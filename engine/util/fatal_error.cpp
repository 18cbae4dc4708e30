/*
 * Shows the message before throwing; the exception carries the text but not the caption.
 */
#include "engine/util/fatal_error.h"

#include "platform/os/message_box.h"

void FatalError(const std::string& text, const std::string& caption) {
    platform::ShowMessageBox(text, caption);
    throw FatalErrorException(text);
}
