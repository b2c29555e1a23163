#pragma once

#include <string_view>

#include "engine/render/gl/gl_object.h"

namespace engine {

/// A linked shader program. One text holds both stages: it is compiled once with VERTEX defined and once without, and
/// `varying` stands for what goes from the first to the second. The samplers `uTexture` and `uShadowMap` and the block
/// `Scene` are bound to the units below.
class GlProgram {
public:
    static constexpr GLint kTextureUnit = 0;
    static constexpr GLint kShadowUnit = 1;
    static constexpr GLuint kSceneBinding = 0;

    /// Throws `Failure` with the compiler's message.
    explicit GlProgram(std::string_view source);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

}  // namespace engine
