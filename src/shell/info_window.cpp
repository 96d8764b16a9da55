// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/info_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "render/colours.h"
#include "render/pictures.h"
#include "shell/window_placement.h"

namespace korvelin {

namespace {

using namespace colours;

// A push button whose caption wraps onto more lines when its box is too narrow for one.
class WrappingButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  // The style draws the button's box from an option whose text is emptied, and the caption is then
  // painted over it separately, because the style would draw it without wrapping.
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // The inset keeps the caption off the frame: a button of 100 by 40 pixels leaves 92 by 36 for
    // the words.
    painter.drawItemText(rect().adjusted(4, 2, -4, -2),
                         Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                         isEnabled(), text(), QPalette::ButtonText);
  }
};

QString agreementText() {
  QFile file(":/text/agreement.txt");
  // Without the resource the window still opens, with an empty agreement.
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll()).replace("\r\n", "\n");
}

}  // namespace

InfoWindow::InfoWindow(double pixelsPerTwip)
    : TwipsPage(kLightGrey, pixelsPerTwip, PageOrigin::Centred),
      text2_(new QPlainTextEdit),
      cmdSluit_(new WrappingButton) {
  setWindowTitle("TELVEX - Uw partner in educatieve software");
  useTitleBarOnly(*this);
  // Closing deletes the window, so it must be created with new, and pointers to it or its controls
  // must not be used afterwards.
  setAttribute(Qt::WA_DeleteOnClose);

  addPicture(logoImage, {360, 240, 3240, 2220})->setObjectName("imgLogo");
  const TextStyle contact{kBlue, 12};
  addLabel("E-mail : ", {3840, 240, 1095, 375}, contact);
  addLabel("info@telvex.example", {5760, 240, 3255, 375}, contact);
  addLabel("Website : ", {3840, 1680, 1455, 375}, contact);
  addLabel("www.telvex.example", {5760, 1680, 3735, 375}, contact);
  addLabel("GEBRUIKSOVEREENKOMST", {360, 2760, 4455, 495},
           {kRed, 14.25, true, Qt::AlignLeft, true});

  text2_->setReadOnly(true);
  text2_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  text2_->setPlainText(agreementText());
  QPalette yellow = text2_->palette();
  yellow.setColor(QPalette::Base, kPaleYellow);
  text2_->setPalette(yellow);
  place(text2_, {360, 3360, 11535, 3735});

  // The ampersand makes Alt+A press the button; paintEvent() has to ask for mnemonics too, or the
  // ampersand itself would be drawn.
  cmdSluit_->setText("Ik heb de overeenkomst gelezen en ga &akkoord");
  QFont bold("Arial");
  bold.setBold(true);
  cmdSluit_->setFont(bold);
  place(cmdSluit_, {4680, 7440, 3375, 615}, 9.75);
  // The click only closes the window; closeEvent() is the one place that emits agreed().
  connect(cmdSluit_, &QPushButton::clicked, this, &QWidget::close);
}

void InfoWindow::closeEvent(QCloseEvent* event) {
  // The window manager's close (or Alt+F4) agrees as the button does: the game must never be
  // left running with no window to see it by.
  if (!agreed_) {
    // Set before the signal, so that a slot closing this window again cannot make it emit twice.
    agreed_ = true;
    emit agreed();
  }
  event->accept();
}

}  // namespace korvelin
