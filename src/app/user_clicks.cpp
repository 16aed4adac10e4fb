// SPDX-FileCopyrightText: 2026 The Zentrolab developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/user_clicks.h"

#include <memory>
#include <utility>

namespace zl {
namespace {

// Counts the button's check state changes. A click always starts with
// `pressed` (mouse, keys, click(), animateClick()) and changes the state, if
// at all, before `clicked`: a click during which the count stayed is one that
// changed nothing, and only such a click runs the handler itself.
struct ToggleCount {
  int changes = 0;
  int atPress = 0;
};

}  // namespace

void ConnectUserClicks(QAbstractButton& button, QObject* context, std::function<void()> handler) {
  if (!button.isCheckable()) {
    QObject::connect(&button, &QAbstractButton::clicked, context, std::move(handler));
    return;
  }
  auto count = std::make_shared<ToggleCount>();
  const bool runsWhenUnchecked = !button.autoExclusive();
  QObject::connect(&button, &QAbstractButton::toggled, context,
                   [count, handler, runsWhenUnchecked](bool checked) {
                     ++count->changes;
                     if (checked || runsWhenUnchecked) handler();
                   });
  QObject::connect(&button, &QAbstractButton::pressed, context,
                   [count] { count->atPress = count->changes; });
  QObject::connect(&button, &QAbstractButton::clicked, context, [count, handler] {
    if (count->changes == count->atPress) handler();
  });
}

}  // namespace zl
