// Feeds the core's public operations with arbitrary patterns, labels, indexes and captions, in
// any order. The only acceptable failures are the core's own documented exceptions.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/click_session.h"
#include "commands/mode_table.h"
#include "commands/summary.h"
#include "notation/notation.h"
#include "selection/catalogue.h"
#include "selection/selection.h"
#include "spelling/spelling.h"

namespace {

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    int byte() { return empty() ? 0 : data_[pos_++]; }
    int small() { return byte() % 12 - 2; }  // -2..9: around and beyond every valid range
    std::string text() {
        std::string s;
        for (int n = byte() % 10; n > 0 && !empty(); --n) s.push_back(static_cast<char>(byte()));
        return s;
    }
    std::vector<std::string> captions() {
        std::vector<std::string> c;
        for (int n = byte() % 9; n > 0; --n) c.push_back(text());
        return c;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    armilo::CalculatorState state;
    // Beside the raw operations, the same clicks through the window's groups and buttons.
    armilo::CalculatorState sessionState;
    armilo::ClickSession session(sessionState);
    const std::vector<std::string> modes(armilo::ModeCaptions.begin(), armilo::ModeCaptions.end());
    while (!in.empty()) {
        try {
            switch (in.byte() % 10) {
                case 0:
                    armilo::ChooseTonic(state, in.small(), in.captions());
                    break;
                case 1:
                    armilo::ChooseMode(state, in.small(), in.captions());
                    break;
                case 2: {
                    const int family = in.small();
                    const int item = in.byte() % 30 - 2;
                    // Mostly the family's real items, sometimes arbitrary captions.
                    const auto captions =
                        in.byte() % 4 ? armilo::FamilyItems(family) : in.captions();
                    armilo::ChooseScale(state, family, item, captions);
                    break;
                }
                case 3:
                    armilo::RunSummary(state, in.byte() % 2 ? modes : in.captions());
                    break;
                case 4: {
                    const auto rows = armilo::ShowModeTable(state, in.small());
                    Check(rows.empty() || rows.size() == armilo::kRowsPerBlock);
                    break;
                }
                case 5:
                    armilo::FormodeTexts(in.text());
                    break;
                case 6: {
                    armilo::Texts7 letters;
                    for (auto& l : letters) l = in.text();
                    armilo::SpellNotes(in.text(), in.small(), in.small(), letters);
                    break;
                }
                case 7:
                    armilo::SpellFormula(in.text(), in.small());
                    break;
                case 8: {
                    const auto scale = armilo::FindScale(in.text());
                    if (scale) Check(armilo::ItemIndexOf(*scale) >= 0);
                    armilo::FindFamily(in.text());
                    armilo::AccidentalSigns(in.byte() - 128);
                    break;
                }
                case 9:
                    switch (in.byte() % 6) {
                        case 0:
                            session.clickTonic(in.small());
                            break;
                        case 1:
                            session.clickMode(in.small());
                            break;
                        case 2:
                            session.clickFamily(in.small(), in.byte() % 30 - 2);
                            break;
                        case 3:
                            session.clickCancel(in.small());
                            break;
                        case 4:
                            session.pressShow();
                            break;
                        case 5: {
                            const auto rows = session.pressTable(in.small());
                            Check(rows.empty() || rows.size() == armilo::kRowsPerBlock);
                            break;
                        }
                    }
                    break;
            }
        } catch (const armilo::ConversionError&) {
        } catch (const std::out_of_range&) {
        }
        // Whatever came before, the marks keep their meaning.
        for (int k = 0; k < 7; ++k) {
            const int mark = state.FamilyMarks[static_cast<std::size_t>(k)];
            Check(mark == 0 || mark == k + 1);
            const int clicked = session.state().FamilyMarks[static_cast<std::size_t>(k)];
            Check(clicked == 0 || clicked == k + 1);
        }
    }
    return 0;
}
