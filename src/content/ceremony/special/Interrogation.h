#pragma once

namespace vow {

class CriminalEvent;
class Object;
struct Day;

/// Builds the cake thief's interrogation and his cell, and has his arrest lead there from `hall`.
void AddInterrogation(const Day& day, Object& hall, CriminalEvent& crime);

}  // namespace vow
