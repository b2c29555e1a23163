#pragma once

/// The engine layer: objects and components, content, physics, animation, drawing, interface and the platform.
/// It knows nothing of ropes, money or levels.
namespace engine {}
