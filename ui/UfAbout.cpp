#include "ui/UfAbout.h"

#include <QApplication>
#include <algorithm>

#include "files/ProgramFolder.h"
#include "platform/TScreen.h"
#include "ui/DialogPattern.h"
#include "ui/LicenceNotice.h"
#include "ui/WebSite.h"
#include "ui_UfAbout.h"

namespace {

// The eleven lines of credits, then the licence notice.
QString Credits() {
  const QStringList lines = {"Ondulor, written by the Ondulor team",
                             "Ondulor Software, Lyon",
                             QStringLiteral("Mail: ") + kContactMail,
                             QStringLiteral("Web: ") + kWebSiteUrl,
                             "",
                             "Thanks to all users for their support!",
                             "Translations:",
                             "English and French: the Ondulor team",
                             "Swedish and Finnish: Nordic friends",
                             "",
                             ""};
  return (lines + LicenceNotice()).join('\n');
}

// The box's place, moved up and left only as far as keeps its whole frame in the work area. A
// screen at a high DPI has fewer logical pixels than the place was drawn for (1280 x 1024 at
// 192 DPI is 640 x 512), and Windows, unlike most X window managers, leaves a window hanging
// below the task bar.
QPoint PlaceInside(const QRect& work, const QSize& frame) {
  if (work.isEmpty()) return TfrmAbout::kPlace;
  const auto keepIn = [](int place, int first, int room, int length) {
    return std::max(first, std::min(place, first + room - length));
  };
  return {keepIn(TfrmAbout::kPlace.x(), work.left(), work.width(), frame.width()),
          keepIn(TfrmAbout::kPlace.y(), work.top(), work.height(), frame.height())};
}

}  // namespace

QByteArray DefaultLogoPath() {
  const QByteArray folder = ProgramFolder();
  return folder.isEmpty() ? QByteArray() : folder + "logo.gif";
}

TfrmAbout::TfrmAbout(QWidget* parent, const QByteArray& logoPath)
    : QDialog(parent), ui_(std::make_unique<Ui::frmAbout>()) {
  // Before the memo exists, so that its text is laid out once, in the font it shows.
  DialogPattern::UseDialogFont(*this);
  ui_->setupUi(this);
  // A fixed dialog frame from the window system: a title and a close button, nothing to resize.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientSize);
  // The main window and the seek dialog wait, the notification icon's window does not.
  setWindowModality(Qt::WindowModal);
  ui_->Memo1->setPlainText(Credits());
  ui_->Memo1->setAccessibleName(QStringLiteral("Credits"));  // it has no label to name it
  ui_->GIFImage1->LoadFromFile(logoPath);
  ui_->GIFImage1->setAccessibleName(QStringLiteral("Logo"));  // a picture has no text to name it
  connect(ui_->Button1, &QPushButton::clicked, this, &TfrmAbout::Button1Click);
  ui_->Memo1->setFocus();
  // Placed at every show. Until the window manager has framed it, its size is taken for the
  // client's, so a work area too small for the box is checked once more when it is framed (see
  // moveEvent). Esc is not a way out: there is no cancel button. Return clicks the Ok button only
  // while it has the focus, as a push button does; in the memo it starts a new line.
  pattern_ =
      new DialogPattern(*this,
                        {[this] {
                           if (focusWidget() != ui_->Button1) return false;
                           ui_->Button1->click();
                           return true;
                         },
                         [] { return true; }},
                        DialogPattern::Placing::EveryShow, [this] {
                          awaitingFrame_ = frameGeometry() == geometry();
                          move(PlaceInside(TScreen::Areas().WorkArea, frameGeometry().size()));
                        });
}

TfrmAbout::~TfrmAbout() = default;

void TfrmAbout::Button1Click() {
  close();
}

void TfrmAbout::setVisible(bool visible) {
  if (visible) pattern_->Showing();
  QDialog::setVisible(visible);
}

void TfrmAbout::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  if (!awaitingFrame_ || frameGeometry() == geometry()) return;
  awaitingFrame_ = false;
  const QPoint place = PlaceInside(TScreen::Areas().WorkArea, frameGeometry().size());
  if (place != pos()) move(place);
}
