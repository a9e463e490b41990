#pragma once

namespace tintora::test {

// Qt reports misuse (a failed connect, a widget touched without an
// application, a painter on a device it cannot paint) only as a warning on
// stderr, and carries on. From this call on every Qt warning, critical or fatal
// message fails the test under way; one outside any test is counted instead.
void failTestsOnQtWarnings();

// Qt warnings raised before the first or after the last test.
int qtWarningsOutsideTests();

} // namespace tintora::test
