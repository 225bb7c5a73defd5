/*
 * Supplies the neutral behaviour that a page keeps where it overrides nothing.
 */
#include "cfgPage.h"

#include "tabStops.h"

namespace {
constexpr int kDefaultItemCount = 64;
}

CSys_D* cfgPage::m_poSys_D = nullptr;

cfgPage::cfgPage(QWidget* parent) : QWidget(parent), m_baLoaded(kDefaultItemCount) {
    // Hidden explicitly, since a child widget would otherwise appear together with its parent.
    hide();
}

int cfgPage::getInfo() {
    return 1;
}

int cfgPage::saveInfo() {
    return 1;
}

void cfgPage::clearLoaded() {
    m_baLoaded.fill(false);
}

bool cfgPage::focusNextPrevChild(bool next) {
    orderTabStops(*this);
    return QWidget::focusNextPrevChild(next);
}

#include "moc_cfgPage.cpp"
