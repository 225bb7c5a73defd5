#include "vexo/LastError.h"

#include <cstring>

#include "vexo/Export.h"

namespace {

struct ErrorText {
    std::uint32_t error;
    const char* text;
};

// Hosts compare and translate these texts, so their spelling stays.
constexpr ErrorText kTexts[] = {
    {U7_ERR_NONE, "No error"},
    {U7_ERR_LOGIN_REFUSED, "User name or password error"},
    {U7_ERR_NO_RIGHT, "Not authorized to do this operation"},
    {U7_ERR_NOT_INITIALIZED, "SDK is not initialized"},
    {U7_ERR_CHANNEL, "Channel number error"},
    {U7_ERR_TOO_MANY_CLIENTS, "The number of clients connectted to the device has exceeded the max limit"},
    {U7_ERR_VERSION, "Version mismatch"},
    {U7_ERR_CONNECT, "Failed to connect to the device"},
    {U7_ERR_SEND, "Failed to send data to the device"},
    {U7_ERR_RECEIVE, "Failed to receive data from the device"},
    {U7_ERR_TIMEOUT, "Timeout when receiving data from the device"},
    {U7_ERR_BAD_DATA, "The data send to the device is illegal,or the data received from the device error"},
    {U7_ERR_CALL_ORDER, "API calling order error"},
    {U7_ERR_NOT_PERMITTED, "Not authorized for this operation"},
    {U7_ERR_COMMAND_TIMEOUT, "Executing command on the device is timeout"},
    {U7_ERR_SERIAL_PORT, "Serial port number error"},
    {U7_ERR_ALARM_PORT, "Alarm port number error"},
    {U7_ERR_PARAMETER, "Parameter error"},
    {U7_ERR_CHANNEL_FAULT, "Device channel is in exception status"},
    {U7_ERR_NO_DISK, "No hard disk on the device,and the operation of recording and hard disk configuration will fail"},
    {U7_ERR_DISK_NUMBER, "Hard disk number error"},
    {U7_ERR_DISK_FULL, "Device hard disk is full"},
    {U7_ERR_DISK_FAULT, "Device hard disk error"},
    {U7_ERR_UNSUPPORTED, "Device don't support this function"},
    {U7_ERR_BUSY, "Device is busy"},
    {U7_ERR_MODIFY, "Failed to modify device parameters"},
    {U7_ERR_PASSWORD_FORMAT, "The inputting password format is not correct"},
    {U7_ERR_DISK_FORMATTING, "Hard disk is formatting,and the operation can't be done"},
    {U7_ERR_NO_RESOURCE, "Not enough resource on the device"},
    {U7_ERR_DEVICE_OPERATION, "Device operation failed"},
    {U7_ERR_HOST_SOUND, "Failed to collect local audio data or to open audio output during voice talk/broadcasting"},
    {U7_ERR_VOICE_IN_USE, "Voice talk channel on the device has been occupied"},
    {U7_ERR_TIME_INPUT, "Time input is not correct"},
    {U7_ERR_NO_SUCH_RECORDING, "There is no selected file for playback"},
    {U7_ERR_CREATE_FILE, "Failed to create a file"},
    {U7_ERR_OPEN_FILE, "Failed to open a file"},
    {U7_ERR_UNFINISHED, "The last operation has not been completed"},
    {U7_ERR_PLAY_TIME, "Failed to get the current played time"},
    {U7_ERR_PLAYBACK, "Failed to start playback"},
    {U7_ERR_FILE_FORMAT, "The file format is not correct"},
    {U7_ERR_DIRECTORY, "File directory error"},
    {U7_ERR_ALLOCATION, "Resource allocation error"},
    {U7_ERR_AUDIO_MODE, "Sound adapter mode error"},
    {U7_ERR_SMALL_BUFFER, "Buffer is not enough"},
    {U7_ERR_CREATE_SOCKET, "Create SOCKET error"},
    {U7_ERR_SET_SOCKET, "Set SOCKET error"},
    {U7_ERR_SDK_LIMIT, "The number of login or preview connections has exceeded the SDK limitation"},
    {U7_ERR_NO_SUCH_USER, "Uers doesn't exist"},
    {U7_ERR_WRITE_FLASH, "Writing FLASH error"},
    {U7_ERR_UPGRADE, "Failed to upgrade device"},
    {U7_ERR_CARD_INITIALIZED, "The decode card has alreadly been initialed"},
    {U7_ERR_PLAYER, "Failed to call API of player SDK"},
    {U7_ERR_TOO_MANY_USERS, "The number of login user has reached the maximum limit"},
    {U7_ERR_LOCAL_ADDRESS, "Failed to get the IP address or physical address of local PC"},
    {U7_ERR_NOT_ENCODING, "This channel hasn't start encoding"},
    {U7_ERR_IP_MISMATCH, "IP address not match"},
    {U7_ERR_MAC_MISMATCH, "MAC address not match"},
    {U7_ERR_UPGRADE_LANGUAGE, "The language of upgrading file does not match the language of the device"},
    {U7_ERR_NO_PLAYER_PORT, "The number of player ports has reached the maximum"},
    {U7_ERR_BACKUP_FULL, "No enough space to backup file in backup device"},
    {U7_ERR_NO_BACKUP_DEVICE, "No backup device"},
    {U7_ERR_PICTURE_DEPTH,
     "The color quality seeting of the picture does not match the requirement,and it should be limited to 24"},
    {U7_ERR_PICTURE_DIMENSION, "The dimension is over 128x256"},
    {U7_ERR_PICTURE_SIZE, "The size of picture is over 100K"},
    {U7_ERR_LOAD_PLAYER, "Failed to load player SDK"},
    {U7_ERR_PLAYER_FUNCTION, "Can't find the function in player SDK"},
    {U7_ERR_AUDIO_IN_USE, "Sound adapter has been monopolized"},
    {U7_ERR_MULTICAST, "Failed to join to multicast group"},
    {U7_ERR_LOG_DIRECTORY, "Failed to create log file directory"},
    {U7_ERR_BIND_SOCKET, "Failed to bind SOCKET"},
    {U7_ERR_SOCKET_CLOSED, "SOCKET disconnected.It is caused by network disconnection or destination unreachable"},
    {U7_ERR_USER_BUSY, "The user ID is operating whe logout"},
    {U7_ERR_LISTEN, "Failed to listen"},
    {U7_ERR_EXCEPTION, "SDK program exception"},
    {U7_ERR_WRITE_FILE, "Failed to write file"},
    {U7_ERR_READ_ONLY_DISK, "Failed to format read-only HD"},
    {U7_ERR_USER_EXISTS, "This user name already exists in the user ocnfiguration structure"},
    {U7_ERR_IMPORT_DEVICE_TYPE, "Device type does not match when import configuration"},
    {U7_ERR_IMPORT_LANGUAGE, "Language does not match when import configuration"},
    {U7_ERR_IMPORT_VERSION, "Software version does not match when import configuration"},
    {U7_ERR_IP_CHANNEL_OFFLINE, "IP channel is not on-line when previewing"},
};

// The codes below the first of these have the empty text unless they are listed; the second is the one exception.
constexpr std::uint32_t kFirstUnknownCode = 96;
constexpr std::uint32_t kUnassignedCode = 87;

StdMutex g_textMutex;
char g_lpVexoLastErrorMsg[4096] GUARDED_BY(g_textMutex);

// Null for a code that leaves the previous text standing.
const char* textOf(std::uint32_t error) {
    for (const ErrorText& row : kTexts) {
        if (row.error == error) {
            return row.text;
        }
    }
    return error < kFirstUnknownCode && error != kUnassignedCode ? "" : nullptr;
}

void storeText(const char* text) {
    const LockGuard lock(g_textMutex);
    std::strcpy(g_lpVexoLastErrorMsg, text);
}

}  // namespace

void clearErrorText() {
    storeText("");
}

uint32_t VEXO_NET_DVR_GetLastError() {
    const CallFrame frame;
    return g_dwVexoClientLastError;
}

char* VEXO_NET_DVR_GetErrorMsg() {
    const CallFrame frame;
    if (!isRegistryOpen()) {
        return nullptr;
    }
    if (const char* text = textOf(g_dwVexoClientLastError)) {
        storeText(text);
    }
    return g_lpVexoLastErrorMsg;
}
