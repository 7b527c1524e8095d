#pragma once

// A test that cannot run here because a tool or an encoder is missing skips
// on a developer's machine; under CI (CI=true) the same gap fails the run, so
// a green CI run means every test really ran.

#include <QTest>
#include <QtGlobal>

namespace sonavex::testing {

inline bool underCi()
{
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

} // namespace sonavex::testing

#define SKIP_OR_FAIL(reason)                                                                                           \
    do {                                                                                                               \
        if (::sonavex::testing::underCi())                                                                             \
            QFAIL(reason " (CI=true: a missing tool fails the run)");                                                  \
        QSKIP(reason);                                                                                                 \
    } while (false)
