// A buffered file that is safe to use while it holds nothing.
#pragma once

#include <cstdio>

/// The operations of a standard-library stream. Each comment gives the result when no file is held.
class IFile {
public:
    virtual ~IFile() = default;

    virtual bool Close() = 0;                                                                      ///< true
    virtual unsigned long Read(void* buffer, unsigned long size, unsigned long count) = 0;         ///< 0
    virtual unsigned long Write(const void* buffer, unsigned long size, unsigned long count) = 0;  ///< 0
    virtual bool Seek(int offset, int whence) = 0;                                                 ///< false
    virtual long Tell() = 0;                                                                       ///< 0
    virtual long Size() = 0;                                                                       ///< -1
    virtual bool Flush() = 0;                                                                      ///< false
    virtual bool Eof() = 0;                                                                        ///< true
    virtual int Error() = 0;                                                                       ///< -1
    virtual bool PutC(unsigned char byte) = 0;                                                     ///< false
    virtual int GetC() = 0;                                                                        ///< -1
};

class IOFile : public IFile {
public:
    IOFile() = default;
    /// Works on a stream opened elsewhere, and closes it only when it `owns` it.
    explicit IOFile(std::FILE* stream, bool owns = true) : m_stream(stream), m_owns(owns) {}
    IOFile(const IOFile&) = delete;
    IOFile& operator=(const IOFile&) = delete;
    ~IOFile() override;

    /// `mode` is that of fopen. Refused while a file is held.
    bool Open(const char* path, const char* mode);
    /// False when buffered data could not be written; the file is closed all the same.
    bool Close() override;

    unsigned long Read(void* buffer, unsigned long size, unsigned long count) override;
    unsigned long Write(const void* buffer, unsigned long size, unsigned long count) override;
    bool Seek(int offset, int whence) override;
    long Tell() override;
    /// Keeps the position. -1 for a stream that cannot seek.
    long Size() override;
    bool Flush() override;
    bool Eof() override;
    int Error() override;
    bool PutC(unsigned char byte) override;
    int GetC() override;

private:
    std::FILE* m_stream = nullptr;
    bool m_owns = true;
};
