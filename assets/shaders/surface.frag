#version 300 es
// Software renderers emulate lower precisions, which makes them the slower ones.
precision highp float;

in vec4 vColor;
#ifdef TEXTURED
in vec3 vAdded;
in vec2 vUv;
uniform highp sampler2D uTexture;
#endif

out vec4 oColor;

void main() {
#ifdef TEXTURED
    oColor = texture(uTexture, vUv) * vColor + vec4(vAdded, 0.0);
#else
    oColor = vColor;
#endif
#ifdef CUT_OUT
    if (oColor.a < 0.5) discard;
#endif
}
