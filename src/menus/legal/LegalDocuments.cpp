/*
 * Fetches the legal texts by their localization keys and prepares them for a reader that shows
 * plain text only. PlainText strips the markdown in passes, each of which returns a new string,
 * and then drops the title. CutIntoPages fills pages greedily and leaves the question of what fits
 * to its caller, so nothing here depends on fonts or screen sizes.
 */
#include "menus/legal/LegalDocuments.h"

#include "foundation/text/RidazorLocalization.h"

#include <algorithm>

namespace ostravel {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr std::string_view ParagraphBreak = "\n\n";
constexpr auto None = std::string_view::npos;

/// Empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // `separator` must not be empty, or the loop would never advance. The pieces are views into
    // the caller's text and must not outlive it.
    for (std::size_t end; (end = text.find(separator)) != None; text.remove_prefix(end + separator.size()))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string Without(std::string_view text, std::string_view unwanted) {
    std::string rest;
    for (const std::string_view piece : Split(text, unwanted)) rest += piece;
    return rest;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    return first == None ? std::string_view() : text.substr(first, text.find_last_not_of(WhiteSpace) + 1 - first);
}

/// "[text](target)" becomes "text".
std::string WithoutLinkTargets(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t textEnd = text[at] == '[' ? text.find(']', at) : None;
        const bool hasTarget = textEnd != None && textEnd > at + 1 && text.substr(textEnd).starts_with("](");
        const std::size_t targetEnd = hasTarget ? text.find(')', textEnd) : None;
        // An empty text or an empty target is no link, so "[]()" and "[a]()" stay as written.
        if (targetEnd != None && targetEnd > textEnd + 2) {
            plain += text.substr(at + 1, textEnd - at - 1);
            // Leaves `at` on the closing bracket; the loop's own step then moves past it.
            at = targetEnd;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

std::string WithoutHeadingMarks(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        // A mark counts only at the start of a line: "## Terms" becomes "Terms", while "No. #5"
        // keeps its sign. When only marks and white space follow, the search gives npos, which
        // ends the loop.
        if (text[at] == '#' && (at == 0 || text[at - 1] == '\n'))
            at = text.find_first_not_of(WhiteSpace, text.find_first_not_of('#', at));
        else
            plain += text[at++];
    }
    return plain;
}

std::string Joined(const std::string& page, std::string_view separator, std::string_view addition) {
    return page.empty() ? std::string(addition) : std::string(page).append(separator).append(addition);
}

} // namespace

std::string LegalDocuments::PolicyText() {
    return RidazorLocalization::Text("legal.policy_text");
}

std::string LegalDocuments::ConsentText() {
    return RidazorLocalization::Text("legal.consent_text");
}

std::string LegalDocuments::ConsentLabel() {
    return RidazorLocalization::Text("legal.consent_label");
}

std::string LegalDocuments::PlainText(std::string_view markdown) {
    // Carriage returns go first, because with them "\r\n\r\n" would not be found as a
    // ParagraphBreak when the pages are cut.
    const std::string text = Without(WithoutHeadingMarks(WithoutLinkTargets(Without(markdown, "\r"))), "**");
    const std::size_t titleEnd = text.find('\n');
    // A text of one line has no title to drop and is returned whole.
    return titleEnd == None ? text : std::string(Trimmed(std::string_view(text).substr(titleEnd)));
}

std::vector<std::string> LegalDocuments::CutIntoPages(const std::string& document,
                                                      const std::function<bool(const std::string&)>& fits) {
    std::vector<std::string> pages;
    std::string page;
    const auto turnPage = [&] {
        if (!page.empty()) pages.push_back(std::move(page));
        // A moved-from string has no specified content, so it is cleared before the next page
        // begins.
        page.clear();
    };
    const auto tryAdding = [&](std::string_view separator, std::string_view addition) {
        std::string longer = Joined(page, separator, addition);
        if (!fits(longer)) return false;
        page = std::move(longer);
        return true;
    };

    for (const std::string_view paragraph : Split(document, ParagraphBreak)) {
        if (paragraph.empty() || tryAdding(ParagraphBreak, paragraph)) continue;
        turnPage();
        // A paragraph that did not fit behind the others starts on a fresh page and is rebuilt
        // there word by word, so it comes out whole if it fits alone. If it runs over, its last
        // page stays open for the next paragraph.
        for (const std::string_view word : Split(paragraph, " ")) {
            if (tryAdding(" ", word)) continue;
            turnPage();
            // Taken without asking `fits`: a word too long for an empty page still gets one, since
            // words are never cut.
            page = word;
        }
    }
    turnPage();
    // An empty document still yields one empty page, so the reader can show "1 / 1".
    if (pages.empty()) pages.push_back(document);
    return pages;
}

} // namespace ostravel
