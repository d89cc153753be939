#version 300 es
precision highp float;

uniform vec4 uColor;

out vec4 oColor;

void main() {
    oColor = uColor;
}
