#include "vexo_util.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    constexpr std::uint32_t kReflectedCastagnoli = 0x82F63B78;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1) ? kReflectedCastagnoli : 0);
        }
        table[byte] = crc;
    }
    return table;
}

constexpr auto crc_c = makeCrcTable();

using MapColumn = std::int32_t VEXO_MESSAGE_MAP::*;

int lookUp(const VEXO_MESSAGE_MAP* map, int count, MapColumn from, MapColumn to, int key) {
    for (int row = 0; map && row < count; ++row) {
        if (map[row].*from == key) {
            return map[row].*to;
        }
    }
    return -1;
}

}  // namespace

void* vexo_malloc(int size) {
    if (size < 1) {
        return nullptr;
    }
    void* block = std::malloc(size);
    if (!block) {
        std::printf("%s %d malloc error\n", __func__, __LINE__);
    }
    return block;
}

void vexo_free(void* block) {
    std::free(block);
}

void vexo_usleep(int us) {
    const timespec time{us / 1'000'000, (us % 1'000'000) * 1000L};
    nanosleep(&time, nullptr);
}

char* get_vexo_localtime() {
    static char text[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) {
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    }
    return text;
}

int kpl_vexo_get_messagetype(const VEXO_MESSAGE_MAP* map, int count, int command) {
    return lookUp(map, count, &VEXO_MESSAGE_MAP::command, &VEXO_MESSAGE_MAP::messageType, command);
}

int kpl_vexo_get_command(const VEXO_MESSAGE_MAP* map, int count, int type) {
    return lookUp(map, count, &VEXO_MESSAGE_MAP::messageType, &VEXO_MESSAGE_MAP::command, type);
}

void kpl_vexo_string2upper(char* text) {
    for (; text && *text; ++text) {
        *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
    }
}

unsigned int kpl_vexo_crc32(const unsigned char* data, unsigned int length) {
    std::uint32_t crc = ~0U;
    for (unsigned int i = 0; i < length; ++i) {
        crc = (crc >> 8) ^ crc_c[(crc ^ data[i]) & 0xFF];
    }
    return __builtin_bswap32(~crc);
}

bool Is_vexo_valid_frametype(unsigned char type) {
    constexpr std::uint32_t kValidTypes = 0x7FFF03;  // 0, 1 and 8 to 22
    return type < 32 && ((kValidTypes >> type) & 1) != 0;
}

int kpl_vexo_find_stxcode(const unsigned char* data, int length, const unsigned char* code, int codelength,
                          int& offset) {
    offset = 0;
    for (int start = 0; codelength >= 0 && codelength <= length - start; ++start) {
        if (kpl_vexo_find_etxcode(data + start, length - start, code, codelength)) {
            offset = start;
            return 1;
        }
    }
    return 0;
}

int kpl_vexo_find_etxcode(const unsigned char* data, int length, const unsigned char* code, int codelength) {
    return codelength >= 0 && codelength <= length && std::equal(code, code + codelength, data);
}
