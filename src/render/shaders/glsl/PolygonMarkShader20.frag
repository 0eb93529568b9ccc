#include "PolygonShader20.frag"
