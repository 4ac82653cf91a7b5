#pragma once

namespace content {

struct Mood;
struct Shore;
struct ShoreDefinition;

/// Strews the shore with grass, rocks and what the tide leaves, and closes the view with headlands and birds.
void Dress(const Shore& a_Shore, const ShoreDefinition& a_Definition, const Mood& a_Mood);

} // namespace content
