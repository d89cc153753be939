#version 300 es
// Flattens a mesh on to the ground, along the light.

layout(location = 0) in vec3 aPosition;

uniform mat4 uToWorld;
uniform mat4 uToClip;
uniform vec2 uSlant;  // how far the shadow moves in x and z for each unit of height
uniform float uHeight;

void main() {
    vec3 position = (uToWorld * vec4(aPosition, 1.0)).xyz;
    vec2 ground = position.xz + uSlant * max(position.y, 0.0);
    gl_Position = uToClip * vec4(ground.x, uHeight, ground.y, 1.0);
}
