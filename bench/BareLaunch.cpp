// Shows one frame of the pictures that it is given.

#include "bench/BareWindow.h"

int main(int count, char** arguments) {
    nightlanterns::BareWindow window;
    for (int i = 1; i < count; ++i) window.add(arguments[i], {0, 0, 1280, 720});
    window.drawFrame();
}
