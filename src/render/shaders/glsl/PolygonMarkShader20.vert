#include "PolygonShader20.vert"
