// Shared inside io only: the console device under the FILE nodes of the
// standard handles, and the two console FILE nodes made at start-up.
#pragma once

#include "interp/io/io.h"

namespace toval {

void writePrompt();            // the prompt on *STANDARD-OUTPUT*; clears consoleAtLineStart
int consoleReadChar();         // the line editor
void consoleWriteChar(int c);  // the screen, with the break check
Node* consoleInputNode();      // the FILE node made at start-up for standard input
Node* consoleOutputNode();

}  // namespace toval
