// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/editor_window.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>

#include "desktop/menu_bar_keys.h"
#include "editor/brick_clipboard.h"
#include "editor/edit_operations.h"
#include "editor/level_storage.h"
#include "game/series.h"
#include "levels/brick_sprite.h"
#include "render/pictures.h"

namespace korvelin::editor {

namespace {

// One pixel of the screen the game was designed on.
constexpr float kNudgeStep = 15;

struct Colour {
  int code;
  const char* name;
};
const Colour kColours[] = {{1, "Violet"}, {2, "Groen"}, {3, "Geel"}, {4, "Rood"}};

// Drawn at the sizes a palette button shows, at device pixel ratios 1 and 2, so it stays sharp.
QIcon brickIcon(int code) {
  QIcon icon;
  for (const QSize size : {QSize(32, 16), QSize(64, 32)})
    icon.addPixmap(QPixmap::fromImage(spriteImage(brickPicture(code, Picture::None), size)));
  return icon;
}

}  // namespace

EditorWindow::EditorWindow(QString programFolder, QString game, AuthorDialogs* dialogs)
    : programFolder_(std::move(programFolder)),
      ownDialogs_(dialogs ? nullptr : std::make_unique<QtAuthorDialogs>(this)),
      dialogs_(dialogs ? *dialogs : *ownDialogs_),
      canvas_(new LevelCanvas(document_, this)),
      problems_(new ProblemList(document_, this)),
      tool_(*canvas_, document_, stack_, placement_),
      testPlay_(std::move(game)) {
  setWindowIcon(QIcon(QStringLiteral(":/editor/example.telvex.Korvelin.Editor.png")));
  setCentralWidget(canvas_);
  canvas_->setFocusPolicy(Qt::StrongFocus);
  canvas_->setFocus();
  canvas_->setTool(&tool_);
  canvas_->setToolTip(tool_.statusText());

  auto* dock = new QDockWidget(QStringLiteral("Problemen"), this);
  dock->setObjectName(QStringLiteral("problemen"));
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  dock->setWidget(problems_);
  addDockWidget(Qt::RightDockWidgetArea, dock);

  buildActions();
  new MenuBarKeys(*this);
  buildToolBar();
  buildStatusBar();

  connect(&stack_, &QUndoStack::cleanChanged, this, &EditorWindow::updateTitle);
  connect(&document_, &LevelDocument::bricksChanged, this, &EditorWindow::updateCounts);
  connect(&document_, &LevelDocument::selectionChanged, this, &EditorWindow::updateCounts);
  connect(&testPlay_, &TestPlay::ended, this, [this] {
    setEnabled(true);
    statusBar()->showMessage(QStringLiteral("Terug van het testspel."), 3000);
    raise();
    activateWindow();
  });
  resize(1180, 760);
  load();
}

EditorWindow::~EditorWindow() = default;

QAction* EditorWindow::addAction(QMenu* menu, const QString& name, const QString& text,
                                 const QKeySequence& key, const QString& tip) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setShortcut(key);
  action->setToolTip(tip);
  action->setStatusTip(tip);
  if (menu)
    menu->addAction(action);
  else
    QWidget::addAction(action);
  return action;
}

void EditorWindow::buildActions() {
  buildFileMenu();
  QMenu* edit = buildEditMenu();
  buildNudgeMenu(edit);
  buildColourMenu();
}

void EditorWindow::buildFileMenu() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Bestand"));
  connect(addAction(file, "opslaan", QStringLiteral("&Opslaan"), QKeySequence::Save,
                    QStringLiteral("Het level opslaan in het formaat van het spel")),
          &QAction::triggered, this, &EditorWindow::save);
  connect(addAction(file, "testspelen", QStringLiteral("&Testspelen"), Qt::Key_F5,
                    QStringLiteral("Het spel starten met dit level, ook als het nog niet is "
                                   "opgeslagen")),
          &QAction::triggered, this, &EditorWindow::startTestPlay);
  file->addSeparator();
  connect(addAction(file, "afsluiten", QStringLiteral("&Afsluiten"), QKeySequence::Quit,
                    QStringLiteral("De editor sluiten")),
          &QAction::triggered, this, &QWidget::close);
}

QMenu* EditorWindow::buildEditMenu() {
  QMenu* edit = menuBar()->addMenu(QStringLiteral("Be&werken"));
  QAction* undo = addAction(edit, "ongedaan", QStringLiteral("&Ongedaan maken"), QKeySequence::Undo,
                            QStringLiteral("De laatste wijziging terugdraaien"));
  QAction* redo = addAction(edit, "opnieuw", QStringLiteral("Opnie&uw doen"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                            QStringLiteral("De teruggedraaide wijziging opnieuw doen"));
  undo->setEnabled(false);
  redo->setEnabled(false);
  connect(undo, &QAction::triggered, &stack_, &QUndoStack::undo);
  connect(redo, &QAction::triggered, &stack_, &QUndoStack::redo);
  connect(&stack_, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
  connect(&stack_, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
  connect(&stack_, &QUndoStack::undoTextChanged, undo, [undo](const QString& text) {
    undo->setText(text.isEmpty() ? QStringLiteral("&Ongedaan maken")
                                 : QStringLiteral("&Ongedaan maken: %1").arg(text));
  });
  connect(&stack_, &QUndoStack::redoTextChanged, redo, [redo](const QString& text) {
    redo->setText(text.isEmpty() ? QStringLiteral("Opnie&uw doen")
                                 : QStringLiteral("Opnie&uw doen: %1").arg(text));
  });
  edit->addSeparator();
  connect(addAction(edit, "knippen", QStringLiteral("&Knippen"), QKeySequence::Cut,
                    QStringLiteral("De gekozen blokjes naar het klembord verplaatsen")),
          &QAction::triggered, this, [this] {
            copyBricks(selectedBricks(document_));
            deleteSelection(document_, stack_);
          });
  connect(addAction(edit, "kopieren", QStringLiteral("Kop&iëren"), QKeySequence::Copy,
                    QStringLiteral("De gekozen blokjes naar het klembord kopiëren")),
          &QAction::triggered, this, [this] { copyBricks(selectedBricks(document_)); });
  connect(addAction(edit, "plakken", QStringLiteral("&Plakken"), QKeySequence::Paste,
                    QStringLiteral("De blokjes van het klembord achteraan toevoegen")),
          &QAction::triggered, this,
          [this] { pasteBricks(document_, stack_, clipboardBricks(), QStringLiteral("Plakken")); });
  connect(addAction(edit, "dupliceren", QStringLiteral("&Dupliceren"),
                    QKeySequence(Qt::CTRL | Qt::Key_D),
                    QStringLiteral("Een kopie van de gekozen blokjes achteraan toevoegen")),
          &QAction::triggered, this, [this] {
            pasteBricks(document_, stack_, selectedBricks(document_), QStringLiteral("Dupliceren"));
          });
  connect(addAction(edit, "verwijderen", QStringLiteral("&Verwijderen"), QKeySequence::Delete,
                    QStringLiteral("De gekozen blokjes weghalen")),
          &QAction::triggered, this, [this] { deleteSelection(document_, stack_); });
  edit->addSeparator();
  connect(addAction(edit, "allesKiezen", QStringLiteral("&Alles kiezen"), QKeySequence::SelectAll,
                    QStringLiteral("Alle blokjes van het level kiezen")),
          &QAction::triggered, &document_, &LevelDocument::selectAll);
  connect(addAction(edit, "kleurWijzigen", QStringLiteral("Gekozen blokjes in deze kl&eur"),
                    Qt::Key_K, QStringLiteral("De gekozen blokjes de kleur van het palet geven")),
          &QAction::triggered, this,
          [this] { recolourSelection(document_, stack_, placement_.colourCode); });

  return edit;
}

void EditorWindow::buildNudgeMenu(QMenu* edit) {
  QMenu* nudge = edit->addMenu(QStringLiteral("Ve&rschuiven"));
  struct Nudge {
    const char* name;
    const char* text;
    Qt::Key key;
    float dx, dy;
  };
  const Nudge nudges[] = {{"links", "Naar links", Qt::Key_Left, -1, 0},
                          {"rechts", "Naar rechts", Qt::Key_Right, 1, 0},
                          {"omhoog", "Omhoog", Qt::Key_Up, 0, -1},
                          {"omlaag", "Omlaag", Qt::Key_Down, 0, 1}};
  for (const Nudge& n : nudges) {
    connect(addAction(nudge, QStringLiteral("schuif_%1").arg(n.name), QString::fromUtf8(n.text),
                      n.key, QStringLiteral("De gekozen blokjes één beeldpunt verschuiven")),
            &QAction::triggered, this,
            [this, n] { nudgeSelection(document_, stack_, n.dx * kNudgeStep, n.dy * kNudgeStep); });
    connect(
        addAction(nudge, QStringLiteral("schuifVer_%1").arg(n.name),
                  QStringLiteral("%1, een rasterstap").arg(n.text), QKeySequence(Qt::SHIFT | n.key),
                  QStringLiteral("De gekozen blokjes één rasterstap verschuiven")),
        &QAction::triggered, this, [this, n] {
          const auto step = static_cast<float>(placement_.grid);
          nudgeSelection(document_, stack_, n.dx * step, n.dy * step);
        });
  }
}

void EditorWindow::buildColourMenu() {
  QMenu* colours = menuBar()->addMenu(QStringLiteral("&Kleur"));
  auto* group = new QActionGroup(this);
  for (const Colour& colour : kColours) {
    QAction* action =
        addAction(colours, QStringLiteral("kleur%1").arg(colour.code),
                  QString::fromUtf8(colour.name), QKeySequence(Qt::Key_0 + colour.code),
                  QStringLiteral("Nieuwe blokjes worden %1 (toets %2)")
                      .arg(QString::fromUtf8(colour.name).toLower())
                      .arg(colour.code));
    action->setIcon(brickIcon(colour.code));
    action->setCheckable(true);
    action->setChecked(colour.code == placement_.colourCode);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, code = colour.code] { pickColour(code); });
  }
}

void EditorWindow::buildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Werkbalk"));
  bar->setObjectName(QStringLiteral("werkbalk"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

  levelChoice_ = new QComboBox(bar);
  levelChoice_->setToolTip(QStringLiteral("Welk level je bewerkt (reeks en level)"));
  for (int series = 1; series <= kSeriesCount; ++series) {
    for (int level = 1; level <= kLevelsPerSeries; ++level) {
      levelChoice_->addItem(QStringLiteral("Reeks %1, level %2").arg(series).arg(level),
                            QVariant::fromValue(QPoint(series, level)));
    }
  }
  connect(levelChoice_, &QComboBox::activated, this, [this](int index) {
    const QPoint chosen = levelChoice_->itemData(index).toPoint();
    chooseLevel(chosen.x(), chosen.y());
    // Back to the canvas, so that the arrow keys move bricks again instead of levels.
    canvas_->setFocus();
  });
  bar->addWidget(levelChoice_);
  bar->addSeparator();

  for (const Colour& colour : kColours)
    bar->addAction(findChild<QAction*>(QStringLiteral("kleur%1").arg(colour.code)));
  bar->addSeparator();

  auto* gridLabel = new QLabel(QStringLiteral(" Raster: "), bar);
  bar->addWidget(gridLabel);
  grid_ = new QSpinBox(bar);
  grid_->setRange(1, 900);
  grid_->setSuffix(QStringLiteral(" twips"));
  grid_->setValue(placement_.grid);
  grid_->setToolTip(
      QStringLiteral("De stap waarop blokjes vallen (15 twips is één beeldpunt); "
                     "houd Alt ingedrukt om vrij te plaatsen"));
  gridLabel->setToolTip(grid_->toolTip());
  connect(grid_, &QSpinBox::valueChanged, this, [this](int value) { placement_.grid = value; });
  connect(grid_, &QSpinBox::editingFinished, canvas_, qOverload<>(&QWidget::setFocus));
  bar->addWidget(grid_);
  bar->addSeparator();
  bar->addAction(findChild<QAction*>(QStringLiteral("testspelen")));
}

void EditorWindow::buildStatusBar() {
  pointer_ = new QLabel(this);
  counts_ = new QLabel(this);
  problemCounts_ = new QLabel(this);
  pointer_->setToolTip(QStringLiteral("De plaats van de muis in twips (links, boven)"));
  statusBar()->addPermanentWidget(problemCounts_);
  statusBar()->addPermanentWidget(counts_);
  statusBar()->addPermanentWidget(pointer_);
  connect(canvas_, &LevelCanvas::pointerMoved, this, [this](QPointF twips) {
    pointer_->setText(QStringLiteral("%1, %2").arg(qRound(twips.x())).arg(qRound(twips.y())));
  });
  connect(problems_, &ProblemList::checked, this, [this](int errors, int warnings) {
    problemCounts_->setText(QStringLiteral("%1 %2, %3 %4")
                                .arg(errors)
                                .arg(errors == 1 ? "fout" : "fouten")
                                .arg(warnings)
                                .arg(warnings == 1 ? "waarschuwing" : "waarschuwingen"));
  });
  statusBar()->showMessage(tool_.statusText());
}

QString EditorWindow::levelPath() const {
  return QDir(programFolder_)
      .filePath(QStringLiteral("Data/") + QString::fromStdString(levelFileName(series_, level_)));
}

bool EditorWindow::chooseLevel(int series, int level) {
  if (series == series_ && level == level_)
    return true;
  if (!settleUnsaved()) {
    levelChoice_->setCurrentIndex((series_ - 1) * 3 + level_ - 1);
    return false;
  }
  series_ = series;
  level_ = level;
  levelChoice_->setCurrentIndex((series_ - 1) * 3 + level_ - 1);
  load();
  return true;
}

void EditorWindow::load() {
  OpenedLevel opened = openLevel(levelPath());
  unsavable_ = opened.savable ? QString() : opened.message;
  stack_.clear();
  document_.reset(std::move(opened.bricks));
  problems_->setFileProblems(std::move(opened.fileProblems));
  updateTitle();
  const QString name = QFileInfo(levelPath()).fileName();
  if (opened.missing)
    statusBar()->showMessage(QStringLiteral("%1 bestaat nog niet: een leeg level.").arg(name));
  if (!opened.message.isEmpty())
    dialogs_.tell(opened.message);
}

bool EditorWindow::save() {
  if (!unsavable_.isEmpty()) {
    dialogs_.tell(QStringLiteral("Er is niets opgeslagen. %1").arg(unsavable_));
    return false;
  }
  const QString failure = saveLevel(levelPath(), document_.bricks());
  if (!failure.isEmpty()) {
    dialogs_.tell(failure);
    return false;
  }
  stack_.setClean();
  // The file now holds exactly the bricks shown, so what was wrong with the old file is gone.
  problems_->setFileProblems({});
  statusBar()->showMessage(QStringLiteral("Opgeslagen: %1").arg(levelPath()), 5000);
  return true;
}

bool EditorWindow::settleUnsaved() {
  if (stack_.isClean())
    return true;
  switch (dialogs_.askToSave(QFileInfo(levelPath()).fileName())) {
    case UnsavedChoice::Save:
      return save();
    case UnsavedChoice::Discard:
      return true;
    case UnsavedChoice::Cancel:
      return false;
  }
  return false;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (testPlay_.running()) {
    statusBar()->showMessage(QStringLiteral("Sluit eerst het spel."), 5000);
    event->ignore();
    return;
  }
  if (settleUnsaved())
    event->accept();
  else
    event->ignore();
}

void EditorWindow::startTestPlay() {
  const QString failure = testPlay_.start(document_.bricks(), programFolder_);
  if (!failure.isEmpty()) {
    dialogs_.tell(failure);
    return;
  }
  // The author comes back to the editor just as it was once the game ends.
  setEnabled(false);
  statusBar()->showMessage(QStringLiteral("Het spel loopt; sluit het om verder te bewerken."));
}

void EditorWindow::pickColour(int code) {
  placement_.colourCode = code;
  findChild<QAction*>(QStringLiteral("kleur%1").arg(code))->setChecked(true);
}

void EditorWindow::updateTitle() {
  setWindowTitle(QStringLiteral("%1[*] (reeks %2, level %3) - Korvelin-levelbewerker")
                     .arg(QString::fromStdString(levelFileName(series_, level_)))
                     .arg(series_)
                     .arg(level_));
  setWindowModified(!stack_.isClean());
}

void EditorWindow::updateCounts() {
  const std::size_t bricks = document_.size();
  counts_->setText(QStringLiteral("%1 %2, %3 gekozen")
                       .arg(bricks)
                       .arg(bricks == 1 ? QStringLiteral("blokje") : QStringLiteral("blokjes"))
                       .arg(document_.selectionSize()));
}

}  // namespace korvelin::editor
