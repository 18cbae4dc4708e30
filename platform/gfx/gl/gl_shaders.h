#pragma once

// The shaders of every draw: the fixed-function stage of the device (texel times vertex colour,
// alpha test) and the effect passes. One vertex shader serves all; the fragment shader is compiled
// once per combination of stage operations, alpha test and effect pass that a frame uses, with
// those choices as constants, so that the software rasteriser runs only the arithmetic of the
// draw at hand instead of branching through every pass for every pixel.
#include <string>

namespace platform::gfx::gl_shaders {

// What a fragment-shader variant fixes at compile time.
struct FragmentVariant {
    int colorOp = 4;   // stage 0: 2 texture, 3 diffuse, 4 modulate
    int alphaOp = 4;
    int alphaFunc = 0; // 0: no alpha test; else the device's compare function 1..7
    int pass = -1;     // -1: no effect; else program * 16 + pass
};

inline constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aTex0;
layout(location = 3) in vec2 aTex1;
uniform bool uXyzw;       // positions are x, y, z, w for a vertex stage, not pixels with rhw
uniform bool uRegionTex1; // second coordinate from the region rectangle (effect passes 4-6)
uniform vec4 uRect;       // x, y, width, height
out vec4 vColor;
out vec2 vTex0;
out vec2 vTex1;
void main() {
    vec4 clip;
    if (uXyzw) {
        clip = vec4(aPosition.x / 320.0 - 1.0, 1.0 - aPosition.y / 240.0, aPosition.z, aPosition.w);
    } else {
        float w = aPosition.w != 0.0 ? 1.0 / aPosition.w : 1.0;
        clip = vec4((aPosition.x / 320.0 - 1.0) * w, (1.0 - aPosition.y / 240.0) * w, aPosition.z * w, w);
    }
    // The vertices carry Direct3D's pixel centres on whole numbers (the -0.5 shift); GL's lie on
    // halves, so move half a pixel back. Depth 0..1 becomes GL's -1..1.
    gl_Position = vec4(clip.x + clip.w * (0.5 / 320.0), clip.y - clip.w * (0.5 / 240.0), 2.0 * clip.z - clip.w, clip.w);
    vColor = aColor;
    vTex0 = aTex0;
    vTex1 = uRegionTex1 ? vec2((uRect.x + aTex0.x * uRect.z) / 256.0, (uRect.y + aTex0.y * uRect.w) / 256.0) : aTex1;
}
)";

inline constexpr const char* kFragmentBody = R"(
in vec4 vColor;
in vec2 vTex0;
in vec2 vTex1;
uniform sampler2D uTexture0;
uniform sampler2D uTexture1;
uniform float uAlphaRef; // 0..255
uniform vec4 uArg0;
uniform vec4 uArg1;
out vec4 fragColor;

vec3 StageColor(int op, vec4 t, vec4 d) {
    if (op == 2) return t.rgb;
    if (op == 3 || op == 1) return d.rgb;
    return t.rgb * d.rgb;
}
float StageAlpha(int op, vec4 t, vec4 d) {
    if (op == 2) return t.a;
    if (op == 3 || op == 1) return d.a;
    return t.a * d.a;
}
bool Compare(int func, float a, float ref) {
    if (func == 1) return false;
    if (func == 2) return a < ref;
    if (func == 3) return a == ref;
    if (func == 4) return a <= ref;
    if (func == 5) return a > ref;
    if (func == 6) return a != ref;
    if (func == 7) return a >= ref;
    return true;
}
vec4 Grey(vec4 c, vec3 weights) { return vec4(vec3(dot(c.rgb, weights)), c.a); }
// Pass 4: where the texel is keyed (k = 0.26 r - g + 0.26 b above 0.5) the second texture shows.
vec4 KeyReplace(vec4 t) {
    float k = 0.26 * t.r - t.g + 0.26 * t.b;
    return k > 0.5 ? texture(uTexture1, vTex1) : t;
}

void main() {
    vec4 t = texture(uTexture0, vTex0);
    vec4 vc = vColor;
    vec4 c;
    int program = kPass >= 0 ? kPass / 16 : 0;
    int pass = kPass >= 0 ? kPass - program * 16 : -1;
    if (kPass < 0) {
        c = vec4(StageColor(kColorOp, t, vc), StageAlpha(kAlphaOp, t, vc));
    } else if (program == 1 && pass == 0) {
        c = clamp(t + uArg0, 0.0, 1.0) * vc;
    } else if (program == 1 && pass == 1) {
        c = vec4(mix(t.rgb, uArg0.rgb, uArg0.a), t.a) * vc;
    } else if (program == 1 && pass == 2) {
        c = Grey(t, uArg0.rgb) * vc;
    } else if (program == 1 && pass == 3) {
        vec4 g = Grey(t, uArg0.rgb);
        c = vec4(mix(g.rgb, uArg1.rgb, uArg1.a), g.a) * vc;
    } else if (program == 3) {
        // Stage overlay: the two spell pictures averaged, each weighted by its colour vector.
        vec4 t1 = texture(uTexture1, vTex1);
        c = vec4((uArg0.rgb * t.rgb + uArg1.rgb * t1.rgb) * 0.5, uArg0.a * t.a) * vc;
    } else if (pass == 4 || (program == 2 && pass == 0)) {
        c = KeyReplace(t) * vc;
    } else if (pass == 5 || (program == 2 && pass == 1)) {
        c = clamp(KeyReplace(t) * vc + uArg0, 0.0, 1.0) * vc;
    } else if (pass == 6 || (program == 2 && pass == 2)) {
        c = Grey(KeyReplace(t) * vc, uArg0.rgb) * vc;
    } else {
        c = t * vc;
    }
    c = clamp(c, 0.0, 1.0);
    if (kAlphaFunc != 0 && !Compare(kAlphaFunc, floor(c.a * 255.0 + 0.5), uAlphaRef))
        discard;
    fragColor = c;
}
)";

inline std::string FragmentSource(const FragmentVariant& variant) {
    return "#version 330 core\nconst int kColorOp = " + std::to_string(variant.colorOp) +
           ";\nconst int kAlphaOp = " + std::to_string(variant.alphaOp) +
           ";\nconst int kAlphaFunc = " + std::to_string(variant.alphaFunc) +
           ";\nconst int kPass = " + std::to_string(variant.pass) + ";\n" + kFragmentBody;
}

}  // namespace platform::gfx::gl_shaders
