/*
 * Shares the twelve sheet lines among the picked characters and reports each line change to a
 * listener, if one is set. A pick takes its share from GetNoOfTimeAlphabetLine, raises the count
 * and has AddLineTexture rewrite the lines; a removal lowers the count and has RemoveLineTexture
 * fill the gaps. AddLineTexture reads characters from fixed positions, so the lines must be sorted
 * when a pick starts, and both paths leave them sorted. Up to six characters hold equal blocks of
 * lines; from seven on each holds one.
 */
#include "minigames/sheet/sheet_model.h"

#include <utility>

#include "engine/log.h"
#include "engine/platform.h"

bool SheetModel::pick(int id) {
    if (Total_Alphabet_Selected >= kSheetLines) return false;
    LastAlphaBetSelected = id;
    // Runs before the count goes up, because the share is chosen from the old count: with 2 picked
    // it returns 4 lines each for the coming 3.
    linesPerCharacter = GetNoOfTimeAlphabetLine();
    ++Total_Alphabet_Selected;
    AddLineTexture();
    return true;
}

// The id has to be on the sheet, because the count drops whether or not a line holds it.
void SheetModel::remove(int id) {
    LastAlphaBetSelected = id;
    --Total_Alphabet_Selected;
    RemoveLineTexture();
}

void SheetModel::clear() {
    LastAlphaBetSelected = -1;
    Total_Alphabet_Selected = 0;
    for (int k = 0; k < kSheetLines; ++k) write(k, kEmptyLine);
}

std::array<int, kSheetLines> SheetModel::mix() {
    std::array<int, kSheetLines> drawn{};
    for (int k = 0; k < kSheetLines; ++k) {
        int id;
        do {
            // At most twelve of the 37 characters stand on the lines, so a free one exists for the
            // redraw to find.
            id = engine::random(kSheetCharacters) + 1;
        } while (isNumberExist(id));
        engine::log("randno%d", id);
        write(k, id);
        drawn[k] = id;
    }
    Total_Alphabet_Selected = kSheetLines;
    return drawn;
}

int SheetModel::GetNoOfTimeAlphabetLine() {
    const int c = Total_Alphabet_Selected;
    switch (c) {
        case 0:
            characterGroupCount = 1;
            for (int k = 0; k < kSheetLines; ++k) write(k, LastAlphaBetSelected);
            return 12;
        case 1:
            characterGroupCount = 2;
            return 6;
        case 2:
            characterGroupCount = 3;
            return 4;
        case 3:
            characterGroupCount = 4;
            return 3;
        case 4:
            characterGroupCount = 5;
            return 2;
        case 5:
            characterGroupCount = 6;
            return 2;
        default:
            characterGroupCount = c;
            return 1;
    }
}

void SheetModel::AddLineTexture() {
    const int n = Total_Alphabet_Selected;
    const int id = LastAlphaBetSelected;
    if (n >= 1 && n <= 4) {
        // Each group takes its character from the line where it starts, which still holds the
        // earlier layout, so the groups come out in the old order behind the new character.
        const int L = linesPerCharacter;
        for (int g = 0; g < characterGroupCount; ++g) {
            const int value = g == 0 ? id : slots[g * L];
            for (int k = g * L; k < (g + 1) * L && k < kSheetLines; ++k) {
                engine::log("numberOfEmptyTexture %d", emptyLines());
                if (g == 0) engine::log("LastAlphaBetSelected%d", id);
                write(k, value);
            }
            engine::log("index%d", (g + 1) * L);
        }
    } else if (n == 5) {
        static constexpr int kFrom[5] = {-1, 2, 4, 6, 9};
        for (int j = 0; j < 5; ++j) {
            const int value = j == 0 ? id : slots[kFrom[j]];
            for (int k = 2 * j; k < 2 * j + 2; ++k) {
                if (j == 0) engine::log("LastAlphaBetSelected%d", id);
                write(k, value);
            }
            engine::log("(j)%d", j);
        }
        write(10, kEmptyLine);
        write(11, kEmptyLine);
    } else if (n == 6) {
        write(10, id);
        write(11, id);
    } else if (n == 7) {
        // Each old pair shrinks to one line. The source line is never behind the target, so going
        // upwards loses nothing.
        for (int k = 1; k <= 6; ++k) write(k, slots[2 * k - 1]);
        write(0, id);
        for (int k = 7; k < kSheetLines; ++k) write(k, kEmptyLine);
    } else if (n >= 8 && n <= 11) {
        // Runs downwards so that each line is copied before it is overwritten.
        for (int k = n; k >= 1; --k) write(k, slots[k - 1]);
        write(0, id);
        for (int k = n; k < kSheetLines; ++k) write(k, kEmptyLine);
    } else if (n == 12) {
        write(11, id);
    }
    SortArray();
}

void SheetModel::RemoveLineTexture() {
    const int n = Total_Alphabet_Selected;
    for (int k = 0; k < kSheetLines; ++k) {
        if (slots[k] != LastAlphaBetSelected) continue;
        write(k, kEmptyLine);
        engine::log("Deleted %d", k);
    }
    // Sorting closes the gap, so the fixed source lines below meet one block each. With three left
    // from four, the blocks start at 0, 3 and 6, and each gains a fourth line.
    SortArray();
    auto copy = [this](int to, int from) { write(to, slots[from]); };
    switch (n) {
        case 1:
            for (int k = 6; k < kSheetLines; ++k) copy(k, 0);
            break;
        case 2:
            copy(8, 0);
            copy(9, 0);
            copy(10, 4);
            copy(11, 4);
            break;
        case 3:
            copy(9, 0);
            copy(10, 3);
            copy(11, 6);
            break;
        case 4:
            copy(8, 0);
            copy(9, 2);
            copy(10, 4);
            copy(11, 6);
            break;
        case 6:
            for (int k = 6; k < kSheetLines; ++k) copy(k, k - 6);
            break;
        // Five and seven to eleven keep the freed lines empty, the same layout a pick builds for
        // those counts.
        default:
            break;
    }
    if (n != 1) SortArray();
    engine::log("---------------------- ");
    engine::log("RemoveLineTexture Total_Alphabet_Selected%d ", n);
    engine::log("---------------------- ");
}

void SheetModel::SortArray() {
    for (int p = kSheetLines - 2; p >= 0; --p)
        for (int k = 0; k <= p; ++k) {
            if (slots[k + 1] >= slots[k]) continue;
            // Swapped directly, not through write, so the listener hears one swap instead of two
            // writes.
            std::swap(slots[k], slots[k + 1]);
            if (lines) lines->linesSwapped(k, k + 1);
        }
}

bool SheetModel::isNumberExist(int id) const {
    for (int v : slots)
        if (v == id) {
            engine::log("true");
            return true;
        }
    engine::log("false");
    return false;
}

int SheetModel::emptyLines() const {
    int n = 0;
    for (int v : slots) n += v == kEmptyLine;
    return n;
}

void SheetModel::write(int line, int value) {
    slots[line] = value;
    if (lines) lines->lineWritten(line, value);
}
