/*
 * Passes a descriptor from owner to owner by leaving -1 behind, so that one object closes it.
 */
#include "platform/system/FileDescriptor.h"

#include <unistd.h>
#include <utility>

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    Close();
}

bool FileDescriptor::Close() {
    if (m_fd < 0)
        return true;
    // Cleared before the close, so a failed close is not repeated.
    return ::close(std::exchange(m_fd, -1)) == 0;
}
