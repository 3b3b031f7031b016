/* A "Shutdown.dll" someone left in a folder the program must never load
   from. Loading it at all runs its constructor, which leaves a marker file
   in the current folder. */
#include <stdio.h>

__attribute__((constructor)) static void markLoaded(void)
{
    FILE *marker = fopen("planted-module-was-loaded", "w");
    if (marker)
        fclose(marker);
}

__attribute__((visibility("default"))) int Suspend(void)
{
    return 1;
}
