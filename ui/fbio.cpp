#include "ui/fbio.h"

#include "chart/ChartRenderer.h"
#include "components/Clock.h"
#include "components/Dialogs.h"
#include "ui_fbio.h"

TfrmMain::TfrmMain(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::frmMain>()) {
  ui_->setupUi(this);
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate() {
  birthDate_ = Now();
  state_.ViewDate = Now();
  DrawChart();
}

void TfrmMain::DrawChart() {
  TImage* map = ui_->map;
  ChartTarget target{map->Canvas(), map->width(), map->height(), [map] { map->Refresh(); },
                     [](std::string_view text) {
                       ShowMessage(QString::fromUtf8(text.data(), qsizetype(text.size())));
                     }};
  ::DrawChart(target, state_, state_.ViewDate, birthDate_, state_.CurveWidth);
}
