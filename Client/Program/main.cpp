// The program "Client": no command line options. Start-up creates the data
// module and shows the login window; the hall and the quick-gift pop-up are
// built while the login window waits for the user; the hall runs only after
// a successful login.

#include "Client/Program/ProgramRun.h"
#include "Platform/Base/Paths.h"

int main(int argc, char** argv) {
    RunProgram(argc, argv, corvane::ProgramFolder());
    return 0;
}
