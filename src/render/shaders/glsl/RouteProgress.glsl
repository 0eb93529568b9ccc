uniform int u_TraceLineType;
uniform HIGHP float u_TexV;

const int kRouteAhead = 1;
const int kRouteBehind = 2;

// Whether the point at v along a route belongs to the other half than the one being drawn.
bool isInOtherHalf(HIGHP float v) {
    return (u_TraceLineType == kRouteAhead && v < u_TexV) || (u_TraceLineType == kRouteBehind && v > u_TexV);
}
