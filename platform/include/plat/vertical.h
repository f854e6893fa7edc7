// Vertical writing with the "@" faces. A face name that begins with "@"
// resolves like the face without it and makes the face a vertical one: drawn
// with an escapement of 2700 its line runs top to bottom, its full-width
// characters stand upright and advance by the em, and its half-width ones
// lie turned 90 degrees clockwise and advance by their width. Text extents
// and character widths of the face answer with these advances.
#pragma once

namespace plat::gdi {

// How a character of a vertical face stands on its line. Brackets, dashes,
// the long vowel mark and the ellipsis take their vertical form turned as
// the half-width characters are; commas, full stops and small kana take
// theirs upright, moved to the upper right of their square. The characters
// themselves stay as written (a PDF keeps them searchable).
enum class VerticalGlyph { Upright, Turned, TurnedForm, RaisedForm };
// c is a UTF-16 code unit.
VerticalGlyph VerticalGlyphOf(char16_t c);

}  // namespace plat::gdi
