// Every page that an operator can reach, with one setting to change on each page that has any.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace test {

/// After `edit`, and only then, `look` gives `expected`. A page without settings has no `edit`, and one that shows
/// nothing of the recorder's has no `look` either.
struct Setting {
    std::function<void(QWidget& page)> edit;
    std::function<QString(QWidget& page)> look;
    QString expected;
};

struct Page {
    const char* group;
    const char* label;
    Setting setting;
};

/// In the order of their buttons.
const std::vector<Page>& pages();

}  // namespace test
