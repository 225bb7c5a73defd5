#include "IOFile.h"

#include <utility>

IOFile::~IOFile() {
    IOFile::Close();
}

bool IOFile::Open(const char* path, const char* mode) {
    if (m_stream || !path || !mode) {
        return false;
    }
    m_stream = std::fopen(path, mode);
    m_owns = true;
    return m_stream != nullptr;
}

bool IOFile::Close() {
    return !m_stream || !m_owns || std::fclose(std::exchange(m_stream, nullptr)) == 0;
}

unsigned long IOFile::Read(void* buffer, unsigned long size, unsigned long count) {
    return m_stream && buffer ? std::fread(buffer, size, count, m_stream) : 0;
}

unsigned long IOFile::Write(const void* buffer, unsigned long size, unsigned long count) {
    return m_stream && buffer ? std::fwrite(buffer, size, count, m_stream) : 0;
}

bool IOFile::Seek(int offset, int whence) {
    return m_stream && std::fseek(m_stream, offset, whence) == 0;
}

long IOFile::Tell() {
    return m_stream ? std::ftell(m_stream) : 0;
}

long IOFile::Size() {
    const long position = Tell();
    if (!Seek(0, SEEK_END)) {
        return -1;
    }
    const long size = Tell();
    return std::fseek(m_stream, position, SEEK_SET) == 0 ? size : -1;
}

bool IOFile::Flush() {
    return m_stream && std::fflush(m_stream) == 0;
}

bool IOFile::Eof() {
    return !m_stream || std::feof(m_stream) != 0;
}

int IOFile::Error() {
    return m_stream ? std::ferror(m_stream) : -1;
}

bool IOFile::PutC(unsigned char byte) {
    return m_stream && std::fputc(byte, m_stream) != EOF;
}

int IOFile::GetC() {
    return m_stream ? std::fgetc(m_stream) : EOF;
}
