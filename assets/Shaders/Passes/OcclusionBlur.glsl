// Blurs the occlusion map along one axis. Depths are averaged over the covered part only, the nearer counting more.
//! name Ostravel/Passes/OcclusionBlur
//! depth off
//! vector _Step 0 0 0 0
//! float _DepthRange 1
//! include Shaders/FlatVertex
//! include Shaders/Nearness

//! fragment
uniform highp sampler2D uSource;

const int Reach = 5; // texels
const float Spread = 2.7;

vec4 Fragment() {
    float steepness = NearnessWeight * _DepthRange;
    float total = 0.0, covered = 0.0, nearness = 0.0;
    for (int i = -Reach; i <= Reach; ++i) {
        vec2 seen = textureLod(uSource, vUv + _Step.xy * float(i), 0.0).rg;
        float weight = exp(-0.5 * float(i * i) / (Spread * Spread));
        total += weight;
        covered += weight * seen.g;
        nearness += weight * seen.g * exp(-steepness * seen.r);
    }
    return vec4(covered > 0.0 ? -log(nearness / covered) / steepness : 1.0, covered / total, 0.0, 1.0);
}
