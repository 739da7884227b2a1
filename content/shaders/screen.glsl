// The vertex stage of a pass over the whole target.
VARYING vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 oColor;
#endif
