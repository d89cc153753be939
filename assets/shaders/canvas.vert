#version 300 es
precision highp float;

uniform vec2 uCanvasSize;

layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

out vec4 vColor;
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
    vColor = aColor;
#ifdef TEXTURED
    vUv = aUv;
#endif
    gl_Position = vec4(aPosition / uCanvasSize * 2.0 - 1.0, 0.0, 1.0);
}
