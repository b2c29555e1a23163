/*
 * Boils down what a picture is drawn from to one running 64-bit value. The `Add` overloads break
 * views, lighting, draw lists and contents into plain values, whose bytes `AddBytes` cuts into
 * words for `Mix`. Bitmaps and lasting meshes count by id and version, which spares reading their
 * data, while scratch meshes and draw lists count by content. Order matters throughout, so the
 * same things added in another order give another value.
 */
#include "engine/render/view/fingerprint.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/render/texture/texture.h"
#include "engine/render/view/lighting.h"
#include "engine/render/view/view_contents.h"

namespace engine {
namespace {

void AddSurface(Fingerprint& print, const Surface& surface) {
    print.Add(surface.color);
    print.Add(surface.emission);
    print.Add(surface.texture.Id());
    print.Add(surface.mapping);
    print.Add(surface.tiling);
    print.Add(surface.offset);
    for (const float value : {surface.gloss, surface.rim, surface.glow, surface.saturation, surface.fog})
        print.Add(value);
    print.Add(surface.lit);
    print.Add(surface.blend);
    print.Add(surface.twoSided);
}

void AddDraw(Fingerprint& print, const SurfaceDraw& draw, const ViewContents& contents) {
    const MeshData& mesh = *draw.placed.mesh;
    // A mesh worked out for this picture is new each time, however alike; a lasting one changes its version.
    if (contents.IsScratch(mesh)) {
        print.Add(mesh);
    } else {
        print.Add(mesh.Id());
        print.Add(mesh.Version());
    }
    print.Add(draw.placed.toWorld);
    print.Add(draw.placed.twoSided);
    print.Add(draw.slot);
    AddSurface(print, draw.surface);
    if (draw.texture) print.Add(*draw.texture);
    print.Add(draw.receivesShadows);
}

void AddItem(Fingerprint& print, const ViewContents::Item& item, const ViewContents& contents) {
    // The kind goes in first, so that a surface draw and a placed list are told apart before their
    // own values follow.
    print.Add(item.what.index());
    if (const auto* draw = std::get_if<SurfaceDraw>(&item.what)) return AddDraw(print, *draw, contents);
    const auto& placed = std::get<DrawQueue::PlacedList>(item.what);
    print.Add(*placed.list);
    print.Add(placed.placement.toWorld);
    print.Add(placed.placement.depthTested);
}

}  // namespace

void Fingerprint::AddBytes(std::span<const std::byte> bytes) {
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
        uint64_t word = 0;
        // Copied rather than cast, since the bytes may not be aligned for a 64-bit read.
        std::memcpy(&word, bytes.data() + at, sizeof word);
        Mix(word);
    }
    uint64_t tail = 0;
    if (at < bytes.size()) std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    // The tail has at most 7 bytes, which on a little-endian machine leaves the top byte free for
    // the length, modulo 256. Twelve bytes make one full word, then a tail of four bytes marked
    // with 12.
    Mix(tail ^ (static_cast<uint64_t>(bytes.size()) << 56));
}

// Each step can be undone for a known word, as the multiplier is odd: two values that differ still
// differ after taking in the same word.
void Fingerprint::Mix(uint64_t word) {
    // The multiplication carries each bit upwards, and the shift brings the high bits back down.
    _value = (_value ^ word) * 0x9FB21C651E98DF25ULL;
    _value ^= _value >> 29;
}

void Fingerprint::Add(Identity identity) {
    Add(identity.slot);
    Add(identity.generation);
}

void Fingerprint::Add(const Bitmap& bitmap) {
    Add(bitmap.Id());
    Add(bitmap.Version());
    Add(bitmap.repeats);
    Add(bitmap.mipmapped);
}

void Fingerprint::Add(const MeshData& mesh) {
    AddAll(std::span<const MeshVertex>(mesh.vertices));
    // `AddAll` puts each slot's length in front, so moving triangles from one slot to the next
    // changes the value even if the indices run on alike.
    for (const std::vector<uint32_t>& slot : mesh.Slots()) AddAll(std::span<const uint32_t>(slot));
}

void Fingerprint::Add(const DrawList& list) {
    Add(list, list.Commands());
}

void Fingerprint::Add(const DrawList& list, std::span<const DrawCommand> commands) {
    Add(commands.size());
    for (const DrawCommand& command : commands) {
        Add(command.state.style);
        if (command.state.texture) Add(*command.state.texture);
        Add(command.state.clip.has_value());
        if (command.state.clip) Add(*command.state.clip);
        Add(command.state.additive);
        const auto indices = list.Indices().subspan(command.firstIndex, command.indexCount);
        AddAll(indices);
        // `minmax` needs at least one index.
        if (indices.empty()) continue;
        const auto [low, high] = std::ranges::minmax(indices);
        // Only the stretch of vertices that the command spans: indices from 8 to 11 add four
        // vertices, starting at 8. Unused vertices within the stretch count too.
        AddAll(list.Vertices().subspan(low, high - low + 1));
    }
}

void Fingerprint::Add(const View& view) {
    Add(view.worldToClip);
    Add(view.pose.position);
    Add(view.pose.rotation);
    Add(view.lens.fieldOfView);
    Add(view.lens.orthographic);
    Add(view.aspect);
}

void Fingerprint::Add(const Lighting& lighting) {
    Add(lighting.sunRotation);
    Add(lighting.sun);
    Add(lighting.air);
}

void Fingerprint::Add(const ViewContents& contents) {
    for (const auto items : {contents.Solid(), contents.SeeThrough()}) {
        // The count marks where each group ends, so an item that passes from solid to see-through
        // changes the value.
        Add(items.size());
        for (const ViewContents::Item& item : items) AddItem(*this, item, contents);
    }
    Add(contents.ShadowCasters().size());
    for (const SurfaceDraw& caster : contents.ShadowCasters()) AddDraw(*this, caster, contents);
}

}  // namespace engine
