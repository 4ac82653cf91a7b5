#pragma once

#include <utility>

#include <epoxy/gl.h>

namespace engine {

/// Owns one GL name. Needs the context both when it is made and when it dies.
template <typename Kind> class GlObject {
public:
    GlObject() : m_Name(Kind::Create()) {}
    GlObject(GlObject&& a_Other) noexcept : m_Name(std::exchange(a_Other.m_Name, 0)) {}
    GlObject& operator=(GlObject&& a_Other) noexcept
    {
        std::swap(m_Name, a_Other.m_Name);
        return *this;
    }
    ~GlObject() { Kind::Delete(m_Name); }

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name;
};

/// A kind made and deleted by a glGen... and glDelete... pair.
template <auto& Generate, auto& Release> struct GlGeneratedKind {
    static GLuint Create()
    {
        GLuint name = 0;
        Generate(1, &name);
        return name;
    }
    static void Delete(GLuint a_Name) { Release(1, &a_Name); }
};

struct GlProgramKind {
    static GLuint Create() { return glCreateProgram(); }
    static void Delete(GLuint a_Name) { glDeleteProgram(a_Name); }
};

using GlBuffer = GlObject<GlGeneratedKind<glGenBuffers, glDeleteBuffers>>;
using GlFramebuffer = GlObject<GlGeneratedKind<glGenFramebuffers, glDeleteFramebuffers>>;
using GlProgram = GlObject<GlProgramKind>;
using GlRenderbuffer = GlObject<GlGeneratedKind<glGenRenderbuffers, glDeleteRenderbuffers>>;
using GlTexture = GlObject<GlGeneratedKind<glGenTextures, glDeleteTextures>>;
using GlVertexArray = GlObject<GlGeneratedKind<glGenVertexArrays, glDeleteVertexArrays>>;

} // namespace engine
