#pragma once
// How long a test waits for something it expects to happen: long enough for
// a machine busy with other work (a compositor or a process that the
// scheduler starves for seconds), and waited out only by a test that fails.
// A wait for something that must not happen waits for an event that proves
// it would have happened by then, never for a set time.

namespace vantrel::testing {

constexpr int kPatienceMs = 30000;

} // namespace vantrel::testing
