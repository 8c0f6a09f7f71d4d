// Preloaded into the sanitizer test run only. Mesa unloads its GL driver
// (…/dri/*_dri.so) when the display is closed, before LeakSanitizer looks at
// the heap at exit: blocks the driver still holds through its own globals
// then look lost, and their stacks name only "<unknown module>", which no
// suppression can match. A driver that stays loaded keeps them reachable.
// Every other library is unloaded as usual.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <string.h>

int dlclose(void* handle) {
    static int (*next)(void*);
    if (next == NULL) next = (int (*)(void*))dlsym(RTLD_NEXT, "dlclose");
    struct link_map* module = NULL;
    if (dlinfo(handle, RTLD_DI_LINKMAP, &module) == 0 && module != NULL && module->l_name != NULL) {
        const char* name = module->l_name;
        const size_t length = strlen(name);
        if (strstr(name, "/dri/") != NULL && length > 7 && strcmp(name + length - 7, "_dri.so") == 0) return 0;
    }
    return next(handle);
}
