#version 300 es
precision highp float;

// Colours and textures are premultiplied by alpha.
in vec4 vColor;
#ifdef TEXTURED
in vec2 vUv;
uniform highp sampler2D uTexture;
#endif

out vec4 oColor;

void main() {
#ifdef TEXTURED
    oColor = vColor * texture(uTexture, vUv);
#else
    oColor = vColor;
#endif
}
