/*
 * Builds a program from one text by compiling it twice, once for each stage, and linking the two.
 * Compile errors are only collected on the way: the link status decides whether the constructor
 * throws, with the messages of both stages and the linker.
 */
#include "engine/render/gl/gl_program.h"

#include <array>

#include "engine/base/failure.h"

namespace engine {
namespace {

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, std::string_view source) {
    // GLSL ES wants `#version` on the very first line, so the defines can only follow it.
    const std::string text =
        fmt::format("#version 300 es\nprecision highp float;\n{}\n{}",
                    stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define varying out" : "#define varying in", source);
    const char* const start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    // An attached shader is merely marked here and goes with the program.
    glDeleteShader(shader);
    return message.data();
}

}  // namespace

GlProgram::GlProgram(std::string_view source) : _name(glCreateProgram()) {
    std::string messages = AttachStage(_name, GL_VERTEX_SHADER, source);
    messages += AttachStage(_name, GL_FRAGMENT_SHADER, source);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
        // The destructor does not run when a constructor throws, so the name is released by hand.
        glDeleteProgram(_name);
        throw Failure("A shader could not be built: {}{}", messages, message.data());
    }
    // `glUniform1i` writes to the program in use. A sampler the text lacks has location -1, which
    // GL ignores; a missing block has to be checked for.
    Use();
    glUniform1i(Uniform("uTexture"), kTextureUnit);
    glUniform1i(Uniform("uShadowMap"), kShadowUnit);
    const GLuint block = glGetUniformBlockIndex(_name, "Scene");
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(_name, block, kSceneBinding);
}

}  // namespace engine
