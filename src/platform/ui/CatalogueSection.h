#pragma once

// The section of the program file that holds its translation catalogues. It is
// not loaded with the program: mapped, the catalogues not read would share
// pages (and the kernel's read-ahead) with data the program touches, and each
// would count in its memory; read from the file, only the one needed does.
#define NOCTAVO_CATALOGUE_SECTION ".qm_catalogues"
