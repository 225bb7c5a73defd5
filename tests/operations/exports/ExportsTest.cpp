// What libTrellis exports is what the public headers promise.
#include <dlfcn.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

#include "support/Command.h"

namespace {

using Names = std::set<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

Names matches(const std::string& text, const std::string& pattern) {
    const std::regex expression(pattern);
    Names names;
    for (std::sregex_iterator each(text.begin(), text.end(), expression), end; each != end; ++each) {
        names.insert(each->str(1));
    }
    return names;
}

Names without(const Names& all, const Names& some) {
    Names rest;
    std::set_difference(all.begin(), all.end(), some.begin(), some.end(), std::inserter(rest, rest.end()));
    return rest;
}

std::string symbols() {
    return test::outputOf(NM " --dynamic --defined-only --demangle '" LIBRARY "'");
}

/// The compiler's output for the public headers, read as a host written in C reads them.
std::string compileHeaders(const std::string& options) {
    return test::outputOf(COMPILER " -x c -std=c11 -I'" INCLUDE_DIR
                                   "' -include trellis/sdk.h -include trellis/dialog.h /dev/null " +
                          options);
}

/// The members of the codec's class and the XML names, as a C++ host sees them, each as the library's symbol names it.
Names declaredForCxx() {
    const std::string header =
        test::outputOf(COMPILER " -x c++ -std=c++17 -E -P -I'" INCLUDE_DIR "' -include trellis/codec.hpp /dev/null");
    const std::string opening = R"(class __attribute__((visibility("default"))) CCAPStructureWrapper {)";
    const std::size_t begin = header.find(opening);
    const std::size_t end = header.find("\n};", begin);
    if (begin == std::string::npos || end == std::string::npos) {
        ADD_FAILURE() << "The codec's class is not visible";
        return {};
    }
    Names declared;
    for (const std::string& member : matches(header.substr(begin, end - begin), R"(static\s+[\w\s*&]*?(\w+)\s*[(;])")) {
        declared.insert("CCAPStructureWrapper::" + member);
    }
    const Names names = matches(header, R"(visibility\("default"\)\)\)\s+const char (g_lpvexoXml\w+)\[\];)");
    EXPECT_EQ(names.size(), 536U);
    declared.insert(names.begin(), names.end());
    return declared;
}

TEST(ExportsTest, AreExactlyTheDeclaredFunctions) {
    // In a declaration that is marked visible, the name stands before the parameters or, for a twin, at the end.
    Names declared = matches(compileHeaders("-E -P"),
                             R"(visibility\("default"\)\)\)\s+(?:__typeof__\(\w+\))?[\w\s*]*?(\w+)\s*[(;])");
    const Names forCxx = declaredForCxx();
    declared.insert(forCxx.begin(), forCxx.end());
    const Names exported = matches(symbols(), R"(\w+ \w ([^(\n]+))");

    EXPECT_THAT(without(declared, exported), IsEmpty());
    // The dialog's C++ companions have no public header.
    EXPECT_THAT(without(exported, declared),
                ElementsAre("LogOut", "Login", "Trellis::Trellis", "Trellis::~Trellis", "checkUserRight",
                            "limitProcessTime", "m_oSys_D", "s_iUserState"));
}

TEST(ExportsTest, EveryFacadeFunctionHasItsTwin) {
    // The names of symbols, not the types in the codec's signatures.
    const std::string all = symbols();
    const Names facade = matches(all, R"(\w \w U7_NET_(\w+))");
    const Names twins = matches(all, R"(\w \w VEXO_NET_(\w+))");

    EXPECT_THAT(without(facade, twins), IsEmpty());
    EXPECT_THAT(without(twins, facade), ElementsAre("DVR_EnableAudio"));
    EXPECT_EQ(facade.size(), 459U);
    EXPECT_EQ(matches(all, R"(\w \w (U7_MP4Play_\w+))").size(), 90U);
}

TEST(ExportsTest, TheHeadersArePlainC) {
    compileHeaders("-fsyntax-only -Wall -Wextra -Werror");
}

TEST(ExportsTest, FunctionsWithoutAnOperationGiveTheirFixedResult) {
    void* library = dlopen(LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto call = [&](const char* name, int argument = 0) {
        return reinterpret_cast<int (*)(...)>(dlsym(library, name))(argument);
    };
    constexpr int kErrorBefore = 17;
    const struct {
        const char* name;
        int result;
        int lastError = kErrorBefore;
    } cases[] = {
        {"U7_NET_DVR_ControlV2", 1},
        {"U7_NET_DVR_AddDVR", -1},
        {"U7_NET_DVR_FindNextDirectory", 1004},
        {"U7_NET_VCA_RestartLib", 0},
        {"U7_NET_DVR_SetPictureDir", 1, 0},
        {"U7_NET_DVR_GetIPCByXML", 0, 0},
        {"VEXO_NET_DVR_EnableAudio", 0, 0},
        {"U7_NET_DVR_ManagerSVRSendMessage", 0},
        {"VEXO_NET_DVR_ManagerSVRSendMessage", 1},
    };
    for (const auto& each : cases) {
        call("U7_NET_DVR_RebootDVR", -1);
        EXPECT_EQ(call(each.name), each.result) << each.name;
        EXPECT_EQ(call("U7_NET_DVR_GetLastError"), each.lastError) << each.name;
    }
}

TEST(ExportsTest, EveryFunctionPrintsItsCallLineButThoseThatTheHeaderNames) {
    void* library = dlopen(LIBRARY, RTLD_NOW);
    ASSERT_NE(library, nullptr) << dlerror();
    const struct {
        const char* name;
        std::size_t lines;
    } cases[] = {
        {"U7_NET_DVR_GetLastError", 1},
        {"U7_NET_DVR_RealPlayDataProcessModel", 1},
        {"U7_NET_DVR_ControlV2", 1},
        {"VEXO_NET_DVR_SetCheckUserCallBack", 1},
        {"VEXO_NET_DVR_ManagerSVRSendMessage", 1},
        {"U7_NET_DVR_CloseSound", 0},
        {"VEXO_NET_DVR_CloseSound", 0},
        {"U7_NET_DVR_SetCheckUserCallBack", 0},
        {"U7_NET_DVR_ManagerSVRSendMessage", 0},
        {"U7_MP4Play_Stop", 0},
    };
    for (const auto& each : cases) {
        const auto function = reinterpret_cast<int (*)(...)>(dlsym(library, each.name));
        ASSERT_NE(function, nullptr) << each.name;
        testing::internal::CaptureStdout();
        function(0, 0);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), each.lines) << each.name << ": " << printed;
    }
}

}  // namespace
