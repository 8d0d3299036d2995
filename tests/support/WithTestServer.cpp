// Runs a program with the address of a test server as its argument, for as long as that program runs.

#include "support/TestServer.h"

#include <iostream>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ZarnikTest;

int main(int ArgumentCount, char** Arguments)
{
    if (ArgumentCount != 2)
    {
        std::cerr << "Usage: with_test_server PROGRAM\n";
        return 2;
    }

    const VTestServer Server(MakeScene({.Subjects = {SmallSubject(1, "Walker")}, .ForcePlate = true}), {.Rate = 100});
    std::string Address = Server.Address();
    char* Command[] = {Arguments[1], Address.data(), nullptr};

    pid_t Child = 0;
    int Status = 0;
    if (posix_spawn(&Child, Command[0], nullptr, nullptr, Command, environ) != 0 || waitpid(Child, &Status, 0) < 0)
    {
        std::cerr << "Cannot run " << Command[0] << '\n';
        return 2;
    }
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : 1;
}
