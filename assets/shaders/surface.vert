#version 300 es
// Lights and fogs each vertex, which leaves next to nothing to do for each pixel.
// Variants: LIT, SWAYS, TEXTURED, CUT_OUT.

const int kLights = 3;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

uniform mat4 uToWorld;
uniform mat4 uToClip;
uniform vec3 uEye;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec4 uUvTransform;  // scale, offset
uniform vec2 uSway;         // height, angle
uniform vec3 uFogColor;
uniform vec3 uFog;          // start, 1 / length, greatest share

// Amounts of light are linear, so that they add up; colours of surfaces are as displayed.
uniform vec3 uAmbientAbove;
uniform vec3 uAmbientBelow;
uniform vec3 uRim;
uniform vec3 uToLight[kLights];
uniform vec3 uLight[kLights];

out vec4 vColor;
#ifdef TEXTURED
out vec3 vAdded;
out vec2 vUv;
#endif

void main() {
    vec3 position = (uToWorld * vec4(aPosition, 1.0)).xyz;
    vec4 color = uColor * aColor;
#ifdef SWAYS
    // Alpha carries a phase here. Speeds are whole multiples, so that the angle can wrap round.
    float speed = 2.0 + floor(fract(aColor.a * 17.0) * 3.0);
    position.y += uSway.x * max(sin(uSway.y * speed + aColor.a * 100.0), 0.0);
    color.a = uColor.a;
#endif
    vec3 toEye = uEye - position;
    float range = length(toEye);
    vec3 added = uEmission;

#ifdef LIT
    vec3 normal = normalize(mat3(uToWorld) * aNormal);
    vec3 light = mix(uAmbientBelow, uAmbientAbove, 0.5 + 0.5 * normal.y);
    for (int i = 0; i < kLights; ++i) light += uLight[i] * max(dot(normal, uToLight[i]), 0.0);
    color.rgb *= sqrt(light);

    // Level ground is always seen at a glancing angle, and gets no rim.
    float edge = 1.0 - abs(dot(normal, toEye / range));
    added += uRim * edge * edge * edge * (1.0 - normal.y * normal.y);
#endif

    float fog = clamp((range - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
    color.rgb *= 1.0 - fog;
    added = mix(added, uFogColor, fog);

#ifdef TEXTURED
    vColor = color;
    vAdded = added;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#else
    vColor = vec4(color.rgb + added, color.a);
#endif
    gl_Position = uToClip * vec4(position, 1.0);
}
