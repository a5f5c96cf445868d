/*
 * Closes a POSIX descriptor when its owner goes out of scope. Copying is deleted because two
 * owners would close the same number twice.
 */
#pragma once

#include <unistd.h>

namespace velmora {

/// Owns the result of `open`.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number(number) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (isOpen())
            ::close(number);
    }

    bool isOpen() const { return number >= 0; }
    int get() const { return number; }

private:
    int number;
};

} // namespace velmora
