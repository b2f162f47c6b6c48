/*
 * Turns shader files into a linked program, and wraps the few GL calls that set up textures and
 * vertex attributes. Program's constructor has Attach compile one stage after the other and then
 * links them, while ReadSource splices in included files on the way. Failures are logged and the
 * work carries on, so a Program object exists even when it cannot draw. SetFilter and SetAttribute
 * act on whatever texture, vertex array and array buffer are bound at the time.
 */
#include "engine/render/gl/Gl.h"

#include <fstream>

#include "engine/core/Engine.h"

namespace engine::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
constexpr std::string_view kInclude = "#include \"";

std::string ReadSource(const std::string& fileName) {
    std::ifstream file(Engine::Current().setup.assetFolder / "shaders" / fileName);
    if (!file) Log::Error("Cannot read the shader {}", fileName);
    std::string source;
    for (std::string line; std::getline(file, line);) {
        // The directive must begin its line, without indentation. The file name runs from the
        // opening quote to the last quote on the line, and an included file may include others in
        // turn.
        if (line.starts_with(kInclude)) {
            line = ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
        }
        source += line + '\n';
    }
    return source;
}

void Attach(GLuint program, GLenum stage, const std::string& fileName, std::string_view defines) {
    // GLSL ES wants the version directive on the very first line, so the preamble leads, and the
    // defines must precede the code that tests them.
    const std::string source = fmt::format("{}{}\n{}", kPreamble, defines, ReadSource(fileName));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        Log::Error("The shader {} does not compile: {}", fileName, message.data());
    }
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; GL frees it along with the program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertexName, std::string_view fragmentName, std::string_view defines)
    : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, fmt::format("{}.vert", vertexName), defines);
    Attach(name, GL_FRAGMENT_SHADER, fmt::format("{}.frag", fragmentName), defines);
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(name, message.size(), nullptr, message.data());
        Log::Error("The shaders {} and {} do not link: {}", vertexName, fragmentName, message.data());
    }
}

void Program::SetSampler(const char* sampler, int unit) const {
    // glUniform1i writes to the current program, whichever that is.
    Use();
    glUniform1i(Uniform(sampler), unit);
}

void SetFilter(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers
}

void SetAttribute(GLuint location, int count, GLenum type, bool normalised, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalised ? GL_TRUE : GL_FALSE, GLsizei(stride),
                          BufferOffset(offset));
}

}  // namespace engine::gl
