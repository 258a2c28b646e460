// luar: the Lumetra Ardwen desktop program.
#include "LuStartup.h"

int main(int argc, char** argv)
{
    return LuStartup::run(argc, argv);
}
