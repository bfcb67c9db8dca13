/*
 * Hands the command line to kessaStartUp and exits with its result.
 */
#include <kessastartup.h>

int main(int argc, char *argv[])
{
    return kessaStartUp(argc, argv);
}
