// The message types of the device and alarm pages, and a short way to say what a request must hold.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "gui/DialogTest.h"

namespace test {

enum MessageType {
    kGetPtzProtocols = 0x200A,
    kReboot = 0x3006,
    kGetCameraProtocols = 0x3033,
    kGetDecoder = 0x4006,
    kGetRs232 = 0x4007,
    kGetOutput = 0x4009,
    kGetExceptions = 0x400E,
    kGetDst = 0x400F,
    kGetCameraInputs = 0x4053,
    kGetCameraOutputs = 0x4054,
    kGetRebootPlan = 0x4055,
    kGetCameras = 0x4065,
    kGetInput = 0x4068,
    kGetVideoFormat = 0x4073,
    kGetDevice = 0x4093,
    kSetDecoder = 0x4106,
    kSetRs232 = 0x4107,
    kSetOutput = 0x4109,
    kSetTime = 0x410A,
    kSetExceptions = 0x410E,
    kSetDst = 0x410F,
    kSetRebootPlan = 0x4154,
    kSetInput = 0x4165,
    kSetVideoFormat = 0x416E,
    kSetDevice = 0x418C,
};

inline const std::string kReadError = "error: Get parameter error";
inline const std::string kSendError = "error: Save parameter error";

/// A request of that type which has at least these attributes, written as in XML: "CH='1' EN='0'".
MATCHER_P2(Sent, type, attributes, "") {
    *result_listener << arg.xml;
    const sim::Element wanted = sim::Element::parse(std::string("<P ") + attributes + "/>");
    return arg.type == type && std::all_of(wanted.attributes.begin(), wanted.attributes.end(), [&](const auto& each) {
               return arg.has(each.first) && arg.text(each.first) == each.second;
           });
}

class PageTest : public DialogTest {
protected:
    /// Gives a stored record these attributes.
    void seed(int type, int index, const std::string& attributes) {
        settings().edit(type, index, [&](sim::Element& record) {
            for (const auto& [name, value] : sim::Element::parse("<P " + attributes + "/>").attributes) {
                record.set(name, value);
            }
        });
    }
    void seed(int type, const std::string& attributes) { seed(type, sim::Settings::kDeviceWide, attributes); }

    /// Ticks these numbers in the picker behind "Copy to..".
    void copyTo(const QStringList& numbers) {
        inDialogOf(get("btnCopy"), [&](QDialog& picker) {
            for (const QString& number : numbers) {
                click(button(picker, number));
            }
            click(button(picker, "OK"));
        });
    }
};

}  // namespace test
