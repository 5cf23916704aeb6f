// The floor for start-up: an empty main window with a menu bar and a status bar, shown and
// painted once.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include "FirstPaintQuit.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  for (const char* title : {"&File", "&Options", "Size", "?"}) {
    window.menuBar()->addMenu(title)->addAction("Item");
  }
  window.statusBar()->showMessage("Ready");
  auto* central = new QWidget(&window);
  window.setCentralWidget(central);
  window.resize(373, 249);
  FirstPaintQuit quit(central);
  window.show();
  return app.exec();
}
