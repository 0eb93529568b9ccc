#include "ModelShader20.frag"
