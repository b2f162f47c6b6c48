#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <vector>

#include "engine/core/Math.h"

// Owners of GL objects. Each needs a current context from its construction to its end.
namespace engine::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &name); }
    Name(const Name&) = delete;
    Name& operator=(const Name&) = delete;
    ~Name() { Delete(1, &name); }
    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Built from shaders/<name>.vert and .frag among the assets. Each gets the version line, high precision and
/// `defines` in front, and may hold lines of the form #include "file". A failure is logged as an error.
class Program {
public:
    Program(std::string_view vertexName, std::string_view fragmentName, std::string_view defines = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    void Use() const { glUseProgram(name); }
    GLint Uniform(const char* uniform) const { return glGetUniformLocation(name, uniform); }
    /// Also makes the program current.
    void SetSampler(const char* sampler, int unit) const;
    operator GLuint() const { return name; }

private:
    GLuint name;
};

/// For the texture that is bound: clamped, with one filter both ways.
void SetFilter(GLint filter);

const void* BufferOffset(size_t bytes);

/// Binds the buffer and replaces what it holds.
template <class T>
void Upload(GLenum target, const Buffer& buffer, const std::vector<T>& values, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(values.size() * sizeof(T)), values.data(), usage);
}

/// Enables an attribute that reads from the bound array buffer; integers are scaled to 0..1 or -1..1 if `normalised`.
void SetAttribute(GLuint location, int count, GLenum type, bool normalised, size_t stride, size_t offset);

}  // namespace engine::gl
