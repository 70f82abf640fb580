// The printable sheet's twelve writing lines as plain data: which character stands on each line
// and how the lines are rewritten when a character is picked, removed, mixed in or cleared.
#pragma once

#include <array>

inline constexpr int kSheetLines = 12;
inline constexpr int kSheetCharacters = 37;
// The value of a line that shows no character.
inline constexpr int kEmptyLine = 100;

// Whoever shows the lines: told of every line written and of every swap of two lines.
class SheetLines {
  public:
    virtual ~SheetLines() = default;
    virtual void lineWritten(int line, int value) = 0;
    virtual void linesSwapped(int a, int b) = 0;
};

class SheetModel {
  public:
    SheetModel() { slots.fill(kEmptyLine); }

    // A character (1..37) picked onto the sheet; false, and nothing changed, when twelve
    // are picked already.
    bool pick(int id);
    // A picked character taken off the sheet.
    void remove(int id);
    // Every line empty, nothing picked, LastAlphaBetSelected -1.
    void clear();
    // Twelve different characters, one a line, drawn from the random source in line order and
    // left unsorted. What stood on the lines before counts as taken until its line is redrawn.
    std::array<int, kSheetLines> mix();

    // Lines per character for a pick, from the count before it; sets the group count.
    int GetNoOfTimeAlphabetLine();
    // Rewrites the lines after a pick of LastAlphaBetSelected (count already raised), then sorts.
    void AddLineTexture();
    // Takes LastAlphaBetSelected off the lines (count already lowered) and shares them out again.
    void RemoveLineTexture();
    // Ascending by character, empty lines last.
    void SortArray();
    bool isNumberExist(int id) const;
    int emptyLines() const;

    int Total_Alphabet_Selected = 0;
    int LastAlphaBetSelected = 0;
    int linesPerCharacter = 0;
    int characterGroupCount = 0;
    std::array<int, kSheetLines> slots{};
    SheetLines* lines = nullptr;

  private:
    void write(int line, int value);
};
