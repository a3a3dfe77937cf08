// Tool for trying the chooser by hand: loads "Picmaru.dll" as the drawing program does, calls
// it with the program's arguments on FOLDER and prints the result and the chosen name.
// try_picmaru FOLDER [LIBRARY]   (LIBRARY: by default build/bin/Picmaru.dll)
#include <dlfcn.h>

#include <QApplication>
#include <cstdio>

#include "drawing/picturechooser/picmaru.h"

using ChooseFunction = int (*)(char*, const char*, const char*, const char*, const char*,
                               const char*, const char*, int, int, int, int, int, int, int, int,
                               int);

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: try_picmaru FOLDER [LIBRARY]\n");
        return 2;
    }
    QApplication app(argc, argv);
    const char* library = argc == 3 ? argv[2] : PICMARU_DEFAULT_LIBRARY;
    void* handle = ::dlopen(library, RTLD_NOW);
    if (!handle) {
        std::fprintf(stderr, "try_picmaru: %s\n", ::dlerror());
        return 1;
    }
    auto choose = reinterpret_cast<ChooseFunction>(::dlsym(handle, PICMARU_FUNCTION_NAME));
    if (!choose) {
        std::fprintf(stderr, "try_picmaru: no %s in %s\n", PICMARU_FUNCTION_NAME, library);
        return 1;
    }
    char name[512];
    const int result = choose(name, argv[1], "bmps.ext", "Choose a picture", "&OK", "&Cancel",
                              "Open &File", 500, 350, 80, 70, 5, 3, 10, 8062, 100);
    std::printf("%d \"%s\"\n", result, name);
    ::dlclose(handle);
    return 0;
}
