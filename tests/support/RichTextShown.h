/*
 * Flattens a QTextDocument into plain values and compares two documents through them inside a
 * GoogleTest test. Both documents go through the same flattening, which joins neighbouring pieces
 * of equal format and swaps object numbers for object formats, so that differences in internal
 * bookkeeping drop out before the comparison. Failure messages carry the caller's name and the
 * differing formats spelled out.
 */
#pragma once
// What a rich-text rendering shows, for tests that compare two ways of
// making it: per paragraph its formats and its runs of text of one format
// (however the runs are cut into pieces), pictures by their object's format.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextObject>
#include <string>
#include <utility>
#include <vector>

namespace corvane::test {

struct TRichTextShown {
    struct TBlock {
        QTextBlockFormat Format;
        QTextCharFormat CharFormat;
        std::vector<std::pair<QString, QTextCharFormat>> Runs;
    };
    std::vector<TBlock> Blocks;
};

// Lies above UserProperty, so it cannot collide with Qt's own property ids, and as an ordinary
// property it takes part in the format comparison.
inline constexpr int kShownObjectFormat = QTextFormat::UserProperty + 100;

inline TRichTextShown RichTextShownOf(const QTextDocument& document) {
    TRichTextShown shown;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        TRichTextShown::TBlock b{block.blockFormat(), block.charFormat(), {}};
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            // A picture's object: its format, not its number, is shown.
            if (format.hasProperty(QTextFormat::ObjectIndex)) {
                // The lookup needs ObjectIndex, so it must come before that property is cleared
                // below.
                const QTextObject* object = document.objectForFormat(format);
                format.setProperty(kShownObjectFormat,
                                   object != nullptr ? QVariant(object->format()) : QVariant());
                format.clearProperty(QTextFormat::ObjectIndex);
            }
            // Pieces "ab" and "cd" of equal format become one run "abcd". The empty check comes
            // first because back() needs an element.
            if (!b.Runs.empty() && b.Runs.back().second == format)
                b.Runs.back().first += fragment.text();
            else
                b.Runs.emplace_back(fragment.text(), format);
        }
        shown.Blocks.push_back(std::move(b));
    }
    return shown;
}

// Writes each property as "id=value "; a value with no string form leaves nothing after the equals
// sign.
inline std::string DescribeFormat(const QTextFormat& format) {
    std::string out;
    const auto properties = format.properties();
    for (auto it = properties.begin(); it != properties.end(); ++it)
        out += std::to_string(it.key()) + "=" + it.value().toString().toStdString() + " ";
    return out;
}

// The first document is labelled "import" in the messages, the second "direct". A failed ASSERT
// leaves only this function, so the calling test goes on.
inline void ExpectSameShown(const QTextDocument& expected, const QTextDocument& actual,
                            const std::string& name) {
    const TRichTextShown a = RichTextShownOf(expected), b = RichTextShownOf(actual);
    // Fatal, because the loop uses the indexes of one list on both.
    ASSERT_EQ(a.Blocks.size(), b.Blocks.size()) << name;
    for (std::size_t i = 0; i < a.Blocks.size(); ++i) {
        EXPECT_EQ(a.Blocks[i].Format, b.Blocks[i].Format) << name << " block " << i;
        EXPECT_EQ(a.Blocks[i].CharFormat, b.Blocks[i].CharFormat) << name << " block " << i;
        // Fatal for the same reason; the message prints both whole texts, since the run counts
        // alone would not show where they part.
        ASSERT_EQ(a.Blocks[i].Runs.size(), b.Blocks[i].Runs.size())
            << name << " block " << i << ": " << expected.toPlainText().toStdString() << " / "
            << actual.toPlainText().toStdString();
        for (std::size_t r = 0; r < a.Blocks[i].Runs.size(); ++r) {
            EXPECT_EQ(a.Blocks[i].Runs[r].first.toStdString(), b.Blocks[i].Runs[r].first.toStdString())
                << name << " run " << r;
            EXPECT_EQ(a.Blocks[i].Runs[r].second, b.Blocks[i].Runs[r].second)
                << name << " run " << r << "\n  import: " << DescribeFormat(a.Blocks[i].Runs[r].second)
                << "\n  direct: " << DescribeFormat(b.Blocks[i].Runs[r].second);
        }
    }
}

}  // namespace corvane::test
