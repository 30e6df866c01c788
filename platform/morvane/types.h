// The handles and plain values that the host's function tables share.
//
// Unless an entry says otherwise, it runs on the host's main thread only, it may raise a host error
// (see core.h), and what it is handed stays the caller's. An entry that takes something over does
// so only when it returns.
#pragma once

#include <cstdint>

using QSBool = uint16_t;

// An interned name.
using QSAtom = uint16_t;
inline constexpr QSAtom kNullAtom = 0xFFFF;

// A 16.16 fixed-point number.
using QSFixed = int32_t;
inline constexpr QSFixed kFixedOne = 0x10000;

// Any procedure, on its way through an entry that does not call it.
using QSProc = void (*)();

using QSText = struct QSTextRec*;
using QSCabinet = struct QSCabinetRec*;
using QSStream = struct QSStreamRec*;
using QSFile = struct QSFileRec*;
using QSFileSystem = struct QSFileSystemRec*;
using QSPath = struct QSPathRec*;

// A document has three layers: its PDF objects, the model over them, and the model in a window.
using NoxDoc = struct NoxDocRec*;
using NoxObjHandle = struct NoxObjRec*;
using PDDoc = struct PDDocRec*;
using ViewDoc = struct ViewDocRec*;

using ExtensionId = struct ExtensionRec*;
using HostCursor = struct HostCursorRec*;
using HostWindow = void*;  // An HWND on Windows.
using HostModule = void*;  // An HMODULE on Windows.

// A Windows character-set number, or kCharsetPdfText.
using HostCharset = int32_t;
inline constexpr HostCharset kCharsetAnsi = 0;
inline constexpr HostCharset kCharsetPdfText = 255;  // PDFDocEncoding

using HostErrorCode = uint32_t;
inline constexpr HostErrorCode kHostErrWrongType = 1;
inline constexpr HostErrorCode kHostErrOutOfMemory = 2;
inline constexpr HostErrorCode kHostErrBadNumber = 0x20010010;
inline constexpr HostErrorCode kHostErrGeneral = 0x40000001;
inline constexpr HostErrorCode kHostErrNoLicense = 0x40000002;
inline constexpr HostErrorCode kHostErrBadParameter = 0x40000003;
inline constexpr HostErrorCode kHostErrFile = 0x400A0000;  // Or-ed with a file error code.
