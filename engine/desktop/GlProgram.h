#pragma once

#include <epoxy/gl.h>

#include <string_view>

namespace engine {

// A linked vertex + fragment shader program. Needs a current GL context for its whole life.
// Construction throws std::runtime_error with the driver's log when a stage fails.
class GlProgram {
public:
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_program); }
    // -1 when the uniform does not exist or was optimised away.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }
    GLuint Id() const { return _program; }

private:
    GLuint _program = 0;
};

}  // namespace engine
