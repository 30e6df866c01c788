#pragma once

// OS_EXPORT marks what a shared library offers, OS_IMPORT what its clients take from it.
#ifdef _WIN32
#define OS_EXPORT __declspec(dllexport)
#define OS_IMPORT __declspec(dllimport)
#else
#define OS_EXPORT __attribute__((visibility("default")))
#define OS_IMPORT __attribute__((visibility("default")))
#endif
