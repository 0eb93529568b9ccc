precision lowp float;

#include "GeometryShader20.frag"
