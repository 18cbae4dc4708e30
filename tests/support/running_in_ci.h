#pragma once

namespace test_support {

// True on the CI server (CI=true): what a test needs and finds missing there (a GL context, the
// data set the build writes) is a failure, never a skip.
bool RunningInCi();

}  // namespace test_support
