#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Math.h"

namespace vow {

/// Owns one OpenGL name.
template <auto Generate, auto Delete>
class GlName {
 public:
  GlName() { Generate(1, &name_); }
  ~GlName() { Delete(1, &name_); }
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;

bool IsSoftwareRenderer();

inline void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

void BindTexture(int unit, GLuint texture);
/// For the bound texture.
void SetFilters(GLint minifying, GLint wrap);
/// Gives `texture` its storage and makes it an attachment of `framebuffer`, which stays bound.
void AttachTexture(GLuint framebuffer, GLenum attachment, GLuint texture, GLenum format, glm::ivec2 size);

/// Vertices and indices on the graphics card.
class GlGeometry {
 public:
  /// Bytes are read as 0 to 1, and signed ones as -1 to 1.
  struct Attribute {
    int count;
    GLenum type;
    std::size_t offset;
  };

  GlGeometry(std::span<const Attribute> layout, int stride);

  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);
  void Draw(int firstIndex, int indexCount) const;

 private:
  GlVertexArray array_;
  GlBuffer vertices_;
  GlBuffer indices_;
};

/// A pair of shaders. Uniforms that it does not have are passed over.
class GlProgram {
 public:
  /// Throws std::runtime_error with the driver's words when they do not compile.
  GlProgram(const std::string& defines, const char* vertexSource, const char* fragmentSource);
  ~GlProgram() { glDeleteProgram(name_); }
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(name_); }

  // `uniform` must be a literal.
  void Set(const char* uniform, int value) { glUniform1i(Locate(uniform), value); }
  void Set(const char* uniform, float value) { glUniform1f(Locate(uniform), value); }
  void Set(const char* uniform, Vec2 value) { glUniform2fv(Locate(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec3 value) { glUniform3fv(Locate(uniform), 1, &value.x); }
  void Set(const char* uniform, Vec4 value) { glUniform4fv(Locate(uniform), 1, &value.x); }
  void Set(const char* uniform, const Mat4& value) { glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x); }
  void Set(const char* uniform, std::span<const Vec4> values) {
    glUniform4fv(Locate(uniform), GLsizei(values.size()), &values[0].x);
  }

 private:
  GLint Locate(const char* uniform);

  GLuint name_;
  std::unordered_map<std::string_view, GLint> locations_;
};

}  // namespace vow
