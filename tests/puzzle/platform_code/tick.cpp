// What the include check must refuse: a platform header and a platform
// branch. Never compiled.
#if defined(_WIN32)
#include <windows.h>
#endif
