// The test library's headers on top of a target's set, compiled once for all
// the test programs that share it.
#pragma once

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
