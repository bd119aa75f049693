/*
 * Wraps the OpenGL ES calls for textures, framebuffer attachments, geometry and shader programs.
 * The helpers work on the context's current bindings and leave their own behind, so whoever calls
 * next must bind what it needs. GlGeometry records its vertex layout once in a vertex array, which
 * is then all that a draw has to bind. GlProgram compiles both stages with the same defines, links
 * them, and looks up uniform locations as they are first asked for.
 */
#include "engine/render/backend/Gl.h"

#include <array>
#include <stdexcept>

namespace vow {
namespace {

constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";

void Compile(GLuint program, GLenum stage, const std::string& defines, const char* source) {
  const GLuint shader = glCreateShader(stage);
  // The preamble has to come first, because GLSL ES accepts a #version line only at the very start
  // of the source.
  const std::array parts{kPreamble, defines.c_str(), source};
  glShaderSource(shader, parts.size(), parts.data(), nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 1024> log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // An attached shader is only flagged here. It lives until the program that uses it is deleted,
  // so no one has to keep its name.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

}  // namespace

bool IsSoftwareRenderer() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  constexpr std::array kMarks{"llvmpipe", "softpipe", "SwiftShader", "Software"};
  return std::any_of(kMarks.begin(), kMarks.end(), [&](const char* mark) { return name.find(mark) != name.npos; });
}

void BindTexture(int unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
}

void SetFilters(GLint minifying, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minifying);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void AttachTexture(GLuint framebuffer, GLenum attachment, GLuint texture, GLenum format, glm::ivec2 size) {
  // This takes over texture unit 0, whatever was bound there.
  BindTexture(0, texture);
  // Storage given this way is immutable: a texture can go through here once, and another size
  // takes a new texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  SetFilters(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

GlGeometry::GlGeometry(std::span<const Attribute> layout, int stride) {
  // The vertex array goes first, because it records the index buffer and the attribute pointers
  // that are bound after it.
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  for (GLuint location = 0; location < layout.size(); ++location) {
    const Attribute& attribute = layout[location];
    glEnableVertexAttribArray(location);
    // An attribute's place in the layout is its shader location. Types other than GL_FLOAT are
    // normalized, so an unsigned byte of 255 arrives as 1.
    glVertexAttribPointer(location, attribute.count, attribute.type, attribute.type != GL_FLOAT, stride,
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

void GlGeometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
  glBindVertexArray(array_);
  // The vertex array remembers the index buffer but not the GL_ARRAY_BUFFER binding, so only the
  // latter is bound again.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), usage);
}

void GlGeometry::Draw(int firstIndex, int indexCount) const {
  glBindVertexArray(array_);
  // The offset is in bytes: a first index of 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

GlProgram::GlProgram(const std::string& defines, const char* vertexSource, const char* fragmentSource)
    : name_(glCreateProgram()) {
  Compile(name_, GL_VERTEX_SHADER, defines, vertexSource);
  Compile(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(name_);
  GLint linked = 0;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> log{};
  glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("A pair of shaders does not link: ") + log.data());
}

GLint GlProgram::Locate(const char* uniform) {
  // The map keeps a view of the text, not a copy. A location of -1 is remembered as well, and
  // OpenGL ignores values set there.
  const auto [entry, isNew] = locations_.try_emplace(uniform);
  if (isNew) entry->second = glGetUniformLocation(name_, uniform);
  return entry->second;
}

}  // namespace vow
