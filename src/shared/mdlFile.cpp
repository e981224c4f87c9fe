/*
 * Keeps a table of open files under small handles, from 1 to 511. OpenFile checks the mode, kind
 * and record length through refusalFor before it touches the disk. It then takes the lowest free
 * handle and stores the stream with its kind and mode. Closing a handle erases its entry, whose
 * deleter closes the stream. WriteAt writes bytes into an open binary or random file at a 1-based
 * position, and the path checks resolve each name through ResolvePath, turning filesystem errors
 * into false or -1.
 */
#include "shared/mdlFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <system_error>

#include "runtime/Application.h"
#include "runtime/PathResolver.h"
#include "runtime/WholeFile.h"

namespace quillo {

namespace {

namespace fs = std::filesystem;

// Handles run from 1 to this; freeHandle gives 0 when every one is taken.
constexpr std::int16_t kMaxHandles = 511;
// Files and writes past this length are refused, so every length fits the int32 results.
constexpr std::int64_t kMaxLength = std::numeric_limits<std::int32_t>::max();

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

struct OpenRecordFile {
    FileHandle file;
    std::uint8_t kind;
    std::uint8_t mode;
    // The record length for the random kind only; 0 for the others.
    std::int16_t recordLength;
};

// The open files by handle; a handle is closed when its entry goes.
std::map<std::int16_t, OpenRecordFile>& openFiles() {
    static std::map<std::int16_t, OpenRecordFile> files;
    return files;
}

// A name with an embedded NUL would be cut short at the C library call, so it is refused.
bool usableName(const std::string& path) {
    return !path.empty() && path.find('\0') == std::string::npos;
}

bool isText(std::uint8_t kind) {
    return kind == 0 || kind == 2;
}
bool isBinary(std::uint8_t kind) {
    return kind == kKindBinary || kind == kKindRandom;
}

// The refusal for a mode and kind before the file is touched, or 0.
std::int16_t refusalFor(const std::string& path, std::uint8_t mode, std::uint8_t kind,
                        std::int32_t recordLength) {
    // The order of the checks decides the code: a bad kind is reported before a bad record length
    // or mode.
    if (!isText(kind) && !isBinary(kind)) return kOpenUnknownModeOrKind;
    if (kind == kKindRandom && (recordLength < 1 || recordLength > 32767))
        return kOpenNoRecordLength;
    if (mode == 0) return kOpenModeZero;
    if (mode > kModeAppend) return kOpenUnknownModeOrKind;
    // Text kinds refuse read-write, and binary kinds refuse append.
    if (isText(kind) ? mode == kModeReadWrite : mode == kModeAppend) return kOpenModeNotForKind;
    bool needsFile = mode == kModeRead || mode == kModeReadWrite;
    // Only read and read-write need the file to exist already.
    if (needsFile && !FileExists(path)) return kOpenNeedsExistingFile;
    return 0;
}

// The C mode that opens a file for the mode and kind. Binary writing keeps an existing file's
// bytes, so it opens for update, creating the file first when it is missing.
const char* openMode(const std::string& resolved, std::uint8_t mode, std::uint8_t kind) {
    switch (mode) {
        case kModeRead:
            return "rb";
        case kModeWrite:
            if (isText(kind)) return "wb";
            // "wb" would empty the file, and "r+b" fails on a missing file, so a missing file is
            // created with "w+b".
            return FileExists(resolved) ? "r+b" : "w+b";
        case kModeReadWrite:
            return "r+b";
        default:
            return "ab";
    }
}

std::int16_t freeHandle() {
    // The lowest free handle is taken first, so a closed handle is reused by the next open.
    for (std::int16_t handle = 1; handle <= kMaxHandles; ++handle)
        if (!openFiles().contains(handle)) return handle;
    return 0;
}

OpenRecordFile* findOpen(std::int16_t handle) {
    auto found = openFiles().find(handle);
    return found == openFiles().end() ? nullptr : &found->second;
}

// The length of an open file, its position left at the end; -1 when it cannot be found.
std::int64_t lengthOf(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    return std::ftell(file);
}

bool isReadOnly(const std::string& resolved) {
    std::error_code error;
    fs::perms perms = fs::status(resolved, error).permissions();
    // A file whose status cannot be read counts as read-only, so DeleteFile leaves it alone.
    if (error) return true;
    constexpr fs::perms writable =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // Writable when any of owner, group or others may write.
    return (perms & writable) == fs::perms::none;
}

}  // namespace

bool FileExists(const std::string& path) {
    if (!usableName(path)) return false;
    std::error_code error;
    return fs::is_regular_file(runtime::ResolvePath(path), error);
}

bool FolderExists(const std::string& path) {
    if (!usableName(path)) return false;
    std::error_code error;
    return fs::is_directory(runtime::ResolvePath(path), error);
}

bool DeleteFile(const std::string& path, bool askFirst) {
    // A missing file counts as already deleted and gives true.
    if (!FileExists(path)) return true;
    if (askFirst) {
        runtime::MsgBoxResult answer = runtime::app().backend().dialogs().messageBox(
            "Are you sure you want to delete this File?", runtime::MsgBoxButtons::YesNo,
            runtime::MsgBoxIcon::None, "");
        // Any answer but Yes keeps the file and gives false.
        if (answer != runtime::MsgBoxResult::Yes) return false;
    }
    std::string resolved = runtime::ResolvePath(path);
    if (isReadOnly(resolved)) return false;
    std::error_code error;
    return fs::remove(resolved, error) && !error;
}

std::int16_t OpenFile(const std::string& path, std::uint8_t mode, std::uint8_t kind,
                      std::int32_t recordLength) {
    if (std::int16_t refusal = refusalFor(path, mode, kind, recordLength)) return refusal;
    std::int16_t handle = freeHandle();
    // refusalFor checks the name only for modes that need an existing file, so it is checked again
    // here.
    if (handle == 0 || !usableName(path)) return kOpenRefused;
    std::string resolved = runtime::ResolvePath(path);
    FileHandle file(std::fopen(resolved.c_str(), openMode(resolved, mode, kind)), std::fclose);
    if (!file) return kOpenRefused;
    std::int16_t records = kind == kKindRandom ? static_cast<std::int16_t>(recordLength) : 0;
    // From here the map owns the stream; CloseFile erasing the entry closes it.
    openFiles().emplace(handle, OpenRecordFile{std::move(file), kind, mode, records});
    return handle;
}

bool CloseFile(std::int16_t handle) {
    return openFiles().erase(handle) > 0;
}

std::int32_t WriteAt(std::int16_t handle, std::string_view data, std::int32_t position) {
    OpenRecordFile* open = findOpen(handle);
    if (!open || position < 0 || !isBinary(open->kind)) return -1;
    if (open->mode != kModeWrite && open->mode != kModeReadWrite) return -1;
    std::FILE* file = open->file.get();
    std::int64_t length = lengthOf(file);
    if (length < 0) return -1;
    // Position is 1-based, and 0 or a place past the end appends: in a 10-byte file, position 3
    // writes from offset 2, while 0 or 11 writes from offset 10.
    std::int64_t at = position == 0 || position > length ? length : position - 1;
    std::int64_t end = at + static_cast<std::int64_t>(data.size());
    if (end > kMaxLength) return -1;
    if (std::fseek(file, static_cast<long>(at), SEEK_SET) != 0) return -1;
    if (std::fwrite(data.data(), 1, data.size(), file) != data.size()) return -1;
    // Flushed so that the bytes reach the file before the next length or read.
    if (std::fflush(file) != 0) return -1;
    // The file's new length: 4 bytes at offset 2 of a 10-byte file give 10, and at offset 10 they
    // give 14.
    return static_cast<std::int32_t>(std::max(length, end));
}

std::int32_t GetFileSize(const std::string& path) {
    if (!FileExists(path)) return -1;
    std::error_code error;
    std::uintmax_t size = fs::file_size(runtime::ResolvePath(path), error);
    // A size past kMaxLength gives -1, as a missing file does.
    if (error || size > static_cast<std::uintmax_t>(kMaxLength)) return -1;
    return static_cast<std::int32_t>(size);
}

std::string ReadFileText(const std::string& path) {
    // A missing or unreadable file reads as the empty text.
    return runtime::ReadRegularFile(path).value_or("");
}

}  // namespace quillo
