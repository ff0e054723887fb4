/* The scenes both GDIs draw for the differential test: real GDI in gdi-reference.exe under
 * Wine, and ours in test_gdidiff. C, so that mingw-w64 builds it as it stands. */
#ifndef GDI_SCENES_H
#define GDI_SCENES_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct GdiScene {
    const char* name;
    int width;
    int height;
    /* Pixels allowed to differ. */
    int residue;
    void (*draw)(HDC dc, int parameter);
    int parameter;
} GdiScene;

/* Every scene draws on a white 32-bit top-down DIB of its size. */
extern const GdiScene kGdiScenes[];
extern const int kGdiSceneCount;

#ifdef __cplusplus
}
#endif

#endif
