#pragma once
// What tests that go over every variant take from the variant table itself:
// a row added, moved or dropped there reaches every sweep without a copy in
// the tests to keep up, and a table of a test that means to cover every
// variant says which one it lacks.
#include "simulator/model/variants.h"
#include "support/case_names.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::testing {

// Every variant of the popup, the prompt left out, in popup order.
inline std::vector<const variants::Variant*> everyVariant()
{
    std::vector<const variants::Variant*> out;
    for (const auto& v : variants::all())
        if (!variants::isPrompt(v))
            out.push_back(&v);
    return out;
}

// Whether the user can switch the variant between its "Normal / TX" and
// "RX" channel tables.
inline bool hasTxRxPair(const variants::Variant& v) { return v.rxTable != nullptr; }

// One side of a variant: "Normal / TX", or "RX" where the variant has a pair.
struct VariantSide {
    std::string variant;
    bool tx = true;
};

inline void PrintTo(const VariantSide& s, std::ostream* os) { *os << s.variant << (s.tx ? " TX" : " RX"); }

inline std::string caseName(const VariantSide& s) { return caseName(s.variant) + (s.tx ? "_TX" : "_RX"); }

inline std::vector<VariantSide> everyVariantSide()
{
    std::vector<VariantSide> out;
    for (const auto* v : everyVariant()) {
        out.push_back({std::string(v->name), true});
        if (hasTxRxPair(*v))
            out.push_back({std::string(v->name), false});
    }
    return out;
}

// A test's own table of expected values per variant names each variant of
// the popup once and nothing else; `nameOf` gives a row's variant. Rows for
// texts that are no variant on purpose (the prompt, "No such chip") are left
// out by `extra`.
template <class Rows, class NameOf>
void expectOneRowPerVariant(const Rows& rows, NameOf nameOf, std::string_view what,
                            std::vector<std::string_view> extra = {})
{
    std::map<std::string, int> named;
    for (const auto& row : rows)
        ++named[std::string(nameOf(row))];
    for (const auto* v : everyVariant()) {
        const auto it = named.find(std::string(v->name));
        EXPECT_TRUE(it != named.end()) << what << " has no row for the variant \"" << v->name << "\"";
        if (it != named.end() && it->second != 1)
            ADD_FAILURE() << what << " has " << it->second << " rows for the variant \"" << v->name << "\"";
    }
    for (const auto& [name, count] : named) {
        bool known = variants::find(name) != nullptr;
        for (auto e : extra)
            known = known || e == name;
        EXPECT_TRUE(known) << what << " has a row for \"" << name << "\", which is no variant";
    }
}

} // namespace vantrel::testing
