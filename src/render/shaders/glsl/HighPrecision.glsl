// GL ES 2 lets a device do without highp in the fragment stage.
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define HIGHP highp
#else
#define HIGHP mediump
#endif
