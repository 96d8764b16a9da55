// SPDX-FileCopyrightText: 2026 Korvelin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's menus, tool bar and status bar: every command as one named action, with
// its keys, reachable from the menus, the keyboard and, for the common ones, the tool bar.
#include <QActionGroup>
#include <QComboBox>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "desktop/menu_bar_keys.h"
#include "editor_model/brick_clipboard.h"
#include "editor/brick_colours.h"
#include "editor_model/edit_operations.h"
#include "editor/editor_window.h"

namespace korvelin::editor {

namespace {

// One pixel of the screen the game was designed on.
constexpr double kNudgeStep = 15;

}  // namespace

QAction* EditorWindow::addAction(QMenu* menu, const QString& name, const QString& text,
                                 const QList<QKeySequence>& keys, const QString& tip) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  action->setShortcuts(keys);
  action->setToolTip(tip);
  action->setStatusTip(tip);
  menu->addAction(action);
  return action;
}

QAction* EditorWindow::action(const QString& name) const {
  return findChild<QAction*>(name);
}

QString EditorWindow::colourAction(int code) {
  return QStringLiteral("kleur%1").arg(code);
}

void EditorWindow::buildActions() {
  buildFileMenu();
  buildEditMenu();
  buildToolMenu();
  buildViewMenu();
  buildColourMenu();
  buildHelpMenu();
  new MenuBarKeys(*this);
}

void EditorWindow::buildFileMenu() {
  // Opslaan first and Afsluiten last, where the keyboard finds them at once (Down, Up).
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Bestand"));
  connect(addAction(file, "opslaan", QStringLiteral("&Opslaan"), {QKeySequence::Save},
                    QStringLiteral("Het level opslaan in het formaat van het spel")),
          &QAction::triggered, this, [this] { save(session()); });
  connect(addAction(file, "setOpslaanIn", QStringLiteral("Set opslaan in &andere map…"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                    QStringLiteral("Alle levels in een andere map opslaan en daar verder werken")),
          &QAction::triggered, this, &EditorWindow::askForSetFolder);
  connect(addAction(file, "nieuw", QStringLiteral("&Nieuw (leeg level)"), {QKeySequence::New},
                    QStringLiteral("Dit level leegmaken om opnieuw te beginnen")),
          &QAction::triggered, this, &EditorWindow::newLevel);
  connect(addAction(file, "mapOpenen", QStringLiteral("&Map openen…"), {QKeySequence::Open},
                    QStringLiteral("De levels van een andere map bewerken")),
          &QAction::triggered, this, &EditorWindow::askForFolder);
  file->addSeparator();
  connect(addAction(file, "testspelen", QStringLiteral("&Testspelen"), {Qt::Key_F5},
                    QStringLiteral("Het spel starten met dit level, ook als het nog niet is "
                                   "opgeslagen; F5 opnieuw start het opnieuw")),
          &QAction::triggered, this, &EditorWindow::startTestPlay);
  connect(addAction(file, "testspelStoppen", QStringLiteral("Testspel &stoppen"),
                    {QKeySequence(Qt::SHIFT | Qt::Key_F5)},
                    QStringLiteral("Het testspel meteen beëindigen")),
          &QAction::triggered, &testPlay_, &TestPlay::stop);
  file->addSeparator();
  connect(addAction(file, "afsluiten", QStringLiteral("&Afsluiten"), {QKeySequence::Quit},
                    QStringLiteral("De editor sluiten")),
          &QAction::triggered, this, &QWidget::close);
}

void EditorWindow::buildEditMenu() {
  QMenu* edit = menuBar()->addMenu(QStringLiteral("Be&werken"));
  QAction* undo =
      addAction(edit, "ongedaan", QStringLiteral("&Ongedaan maken"), {QKeySequence::Undo},
                QStringLiteral("De laatste wijziging terugdraaien"));
  QAction* redo = addAction(
      edit, "opnieuw", QStringLiteral("Opnie&uw doen"),
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
      QStringLiteral("De teruggedraaide wijziging opnieuw doen"));
  undo->setEnabled(false);
  redo->setEnabled(false);
  connect(undo, &QAction::triggered, &undo_, &QUndoGroup::undo);
  connect(redo, &QAction::triggered, &undo_, &QUndoGroup::redo);
  connect(&undo_, &QUndoGroup::canUndoChanged, undo, &QAction::setEnabled);
  connect(&undo_, &QUndoGroup::canRedoChanged, redo, &QAction::setEnabled);
  connect(&undo_, &QUndoGroup::undoTextChanged, undo, [undo](const QString& text) {
    undo->setText(text.isEmpty() ? QStringLiteral("&Ongedaan maken")
                                 : QStringLiteral("&Ongedaan maken: %1").arg(text));
  });
  connect(&undo_, &QUndoGroup::redoTextChanged, redo, [redo](const QString& text) {
    redo->setText(text.isEmpty() ? QStringLiteral("Opnie&uw doen")
                                 : QStringLiteral("Opnie&uw doen: %1").arg(text));
  });
  edit->addSeparator();
  connect(addAction(edit, "knippen", QStringLiteral("&Knippen"), {QKeySequence::Cut},
                    QStringLiteral("De gekozen blokjes naar het klembord verplaatsen")),
          &QAction::triggered, this, [this] {
            copyBricks(selectedBricks(document()));
            deleteSelection(document(), undoStack());
          });
  connect(addAction(edit, "kopieren", QStringLiteral("Kop&iëren"), {QKeySequence::Copy},
                    QStringLiteral("De gekozen blokjes naar het klembord kopiëren")),
          &QAction::triggered, this, [this] { copyBricks(selectedBricks(document())); });
  connect(addAction(edit, "plakken", QStringLiteral("&Plakken"), {QKeySequence::Paste},
                    QStringLiteral("De blokjes van het klembord toevoegen, bij de muis als die "
                                   "op het speelveld staat")),
          &QAction::triggered, this, &EditorWindow::paste);
  connect(addAction(edit, "dupliceren", QStringLiteral("&Dupliceren"),
                    {QKeySequence(Qt::CTRL | Qt::Key_D)},
                    QStringLiteral("Een kopie van de gekozen blokjes één blokje lager toevoegen")),
          &QAction::triggered, this,
          [this] { tellIfRefused(duplicateSelection(document(), undoStack())); });
  connect(addAction(edit, "verwijderen", QStringLiteral("&Verwijderen"), {QKeySequence::Delete},
                    QStringLiteral("De gekozen blokjes weghalen")),
          &QAction::triggered, this, [this] { deleteSelection(document(), undoStack()); });
  connect(addAction(edit, "blokjeToevoegen", QStringLiteral("Blokje &toevoegen"), {Qt::Key_Insert},
                    QStringLiteral("Een blokje in de gekozen kleur rechts naast de selectie "
                                   "zetten (zonder muis)")),
          &QAction::triggered, this,
          [this] { tellIfRefused(addBesideSelection(document(), undoStack(), placement_)); });
  edit->addSeparator();
  connect(addAction(edit, "allesKiezen", QStringLiteral("&Alles kiezen"), {QKeySequence::SelectAll},
                    QStringLiteral("Alle blokjes van het level kiezen")),
          &QAction::triggered, this, [this] { document().selectAll(); });
  connect(addAction(edit, "kleurWijzigen", QStringLiteral("Gekozen blokjes in deze kl&eur"),
                    {Qt::Key_K}, QStringLiteral("De gekozen blokjes de kleur van het palet geven")),
          &QAction::triggered, this,
          [this] { recolourSelection(document(), undoStack(), placement_.colourCode); });
  edit->addSeparator();
  buildMirrorMenu(edit);
  buildNudgeMenu(edit);
}

void EditorWindow::buildMirrorMenu(QMenu* edit) {
  QMenu* mirror = edit->addMenu(QStringLiteral("&Spiegelen"));
  struct Choice {
    const char* name;
    const char* text;
    QKeySequence key;
    Mirror mirror;
  };
  const Choice choices[] = {
      {"spiegelLinksRechtsEigen", "Links ↔ rechts, om het eigen midden", Qt::Key_X,
       Mirror::LeftRightOwn},
      {"spiegelBovenOnderEigen", "Boven ↔ onder, om het eigen midden", Qt::Key_Y,
       Mirror::UpDownOwn},
      {"spiegelLinksRechtsVeld", "Links ↔ rechts, om het midden van het speelveld",
       QKeySequence(Qt::SHIFT | Qt::Key_X), Mirror::LeftRightField},
      {"spiegelBovenOnderVeld", "Boven ↔ onder, om het midden van het speelveld",
       QKeySequence(Qt::SHIFT | Qt::Key_Y), Mirror::UpDownField},
  };
  for (const Choice& choice : choices) {
    connect(addAction(mirror, choice.name, QString::fromUtf8(choice.text), {choice.key},
                      QStringLiteral("De gekozen blokjes spiegelen")),
            &QAction::triggered, this,
            [this, m = choice.mirror] { mirrorSelection(document(), undoStack(), m); });
  }
  mirror->addSeparator();
  connect(addAction(mirror, "spiegelKopie",
                    QStringLiteral("Gespiegeld kopiëren, om het midden van het speelveld"),
                    {QKeySequence(Qt::CTRL | Qt::Key_M)},
                    QStringLiteral("Van elk gekozen blokje een spiegelbeeld aan de andere kant "
                                   "van het midden zetten")),
          &QAction::triggered, this,
          [this] { tellIfRefused(mirrorCopySelection(document(), undoStack())); });
}

void EditorWindow::buildNudgeMenu(QMenu* edit) {
  QMenu* nudge = edit->addMenu(QStringLiteral("Ve&rschuiven"));
  struct Nudge {
    const char* name;
    const char* gridName;
    const char* text;
    Qt::Key key;
    double dx, dy;
  };
  const Nudge nudges[] = {{"schuif_links", "schuifVer_links", "Naar links", Qt::Key_Left, -1, 0},
                          {"schuif_rechts", "schuifVer_rechts", "Naar rechts", Qt::Key_Right, 1, 0},
                          {"schuif_omhoog", "schuifVer_omhoog", "Omhoog", Qt::Key_Up, 0, -1},
                          {"schuif_omlaag", "schuifVer_omlaag", "Omlaag", Qt::Key_Down, 0, 1}};
  for (const Nudge& n : nudges) {
    QAction* pixel = addAction(nudge, n.name, QString::fromUtf8(n.text), {n.key},
                               QStringLiteral("De gekozen blokjes één beeldpunt verschuiven"));
    QAction* step = addAction(nudge, n.gridName, QStringLiteral("%1, een rasterstap").arg(n.text),
                              {QKeySequence(Qt::SHIFT | n.key)},
                              QStringLiteral("De gekozen blokjes één rasterstap verschuiven"));
    connect(pixel, &QAction::triggered, this, [this, n] {
      moveSelection(document(), undoStack(), n.dx * kNudgeStep, n.dy * kNudgeStep,
                    placement_.symmetric);
    });
    connect(step, &QAction::triggered, this, [this, n] {
      moveSelection(document(), undoStack(), n.dx * placement_.grid, n.dy * placement_.grid,
                    placement_.symmetric);
    });
  }
}

void EditorWindow::buildToolMenu() {
  QMenu* tools = menuBar()->addMenu(QStringLiteral("&Gereedschap"));
  auto* group = new QActionGroup(this);
  const std::pair<const char*, CanvasTool*> choices[] = {{"gereedschapTekenen", &drawTool_},
                                                         {"gereedschapKiezen", &selectTool_}};
  for (const auto& [name, tool] : choices) {
    QAction* choose = addAction(tools, name, tool->name(), {tool->shortcut()}, tool->statusText());
    choose->setCheckable(true);
    choose->setChecked(tool == &drawTool_);
    group->addAction(choose);
    connect(choose, &QAction::triggered, this, [this, chosen = tool] { chooseTool(chosen); });
  }
  tools->addSeparator();
  QAction* symmetric = addAction(
      tools, "symmetrisch", QStringLiteral("S&ymmetrisch tekenen"), {Qt::Key_M},
      QStringLiteral("Elk blokje dat je tekent of verplaatst, neemt zijn spiegelbeeld om het "
                     "midden van het speelveld mee"));
  symmetric->setIconText(QStringLiteral("Symmetrisch"));
  symmetric->setCheckable(true);
  connect(symmetric, &QAction::toggled, this, [this](bool on) {
    placement_.symmetric = on;
    canvas_->setSymmetric(on);
  });
  QAction* free = addAction(tools, "vrijPlaatsen", QStringLiteral("&Vrij plaatsen"), {Qt::Key_V},
                            QStringLiteral("Blokjes op hele twips zetten in plaats van op het "
                                           "raster"));
  free->setCheckable(true);
  connect(free, &QAction::toggled, this, [this](bool on) { placement_.free = on; });
}

void EditorWindow::buildViewMenu() {
  QMenu* view = menuBar()->addMenu(QStringLiteral("Bee&ld"));
  connect(addAction(view, "inzoomen", QStringLiteral("&Inzoomen"),
                    {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                    QStringLiteral("Dichterbij (ook Ctrl + muiswiel)")),
          &QAction::triggered, canvas_, &LevelCanvas::zoomIn);
  connect(addAction(view, "uitzoomen", QStringLiteral("&Uitzoomen"), {QKeySequence::ZoomOut},
                    QStringLiteral("Verder weg, om blokjes buiten het speelveld te zien")),
          &QAction::triggered, canvas_, &LevelCanvas::zoomOut);
  connect(addAction(view, "passend", QStringLiteral("Hele &speelveld"),
                    {QKeySequence(Qt::CTRL | Qt::Key_0)},
                    QStringLiteral("Het hele speelveld in het venster")),
          &QAction::triggered, canvas_, &LevelCanvas::fitView);
  view->addSeparator();
  QAction* grid = addAction(view, "rasterTonen", QStringLiteral("&Raster tonen"), {Qt::Key_G},
                            QStringLiteral("Het raster en het midden van het speelveld tonen"));
  grid->setCheckable(true);
  grid->setChecked(true);
  connect(grid, &QAction::toggled, canvas_, &LevelCanvas::setGridShown);
}

void EditorWindow::buildColourMenu() {
  QMenu* colours = menuBar()->addMenu(QStringLiteral("&Kleur"));
  auto* group = new QActionGroup(this);
  for (const BrickColour& colour : kBrickColours) {
    const QString name = QString::fromUtf8(colour.name);
    QAction* choose = addAction(
        colours, colourAction(colour.code), name, {QKeySequence(Qt::Key_0 + colour.code)},
        QStringLiteral("Nieuwe blokjes worden %1 (toets %2)").arg(name.toLower()).arg(colour.code));
    choose->setIcon(brickIcon(colour.code));
    choose->setCheckable(true);
    choose->setChecked(colour.code == placement_.colourCode);
    group->addAction(choose);
    connect(choose, &QAction::triggered, this, [this, code = colour.code] { pickColour(code); });
  }
}

void EditorWindow::buildHelpMenu() {
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  connect(addAction(help, "hulp", QStringLiteral("&Hulp bij de levelbewerker"),
                    {QKeySequence(Qt::Key_F1)},
                    QStringLiteral("Het gereedschap, de toetsen, het bestandsformaat en de "
                                   "problemen uitgelegd")),
          &QAction::triggered, this, &EditorWindow::showHelp);
}

void EditorWindow::buildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("Werkbalk"));
  bar->setObjectName(QStringLiteral("werkbalk"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

  levelChoice_ = new QComboBox(bar);
  levelChoice_->setToolTip(
      QStringLiteral("Welk level je bewerkt (reeks en level); * : niet "
                     "opgeslagen"));
  for (int series = 1; series <= kSeriesCount; ++series) {
    for (int level = 1; level <= kLevelsPerSeries; ++level)
      levelChoice_->addItem(QString(), QVariant::fromValue(QPoint(series, level)));
  }
  connect(levelChoice_, &QComboBox::activated, this, [this](int index) {
    const QPoint chosen = levelChoice_->itemData(index).toPoint();
    chooseLevel(chosen.x(), chosen.y());
    // Back to the canvas, so that the arrow keys move bricks again instead of levels.
    canvas_->setFocus();
  });
  bar->addWidget(levelChoice_);
  // What matters most comes first, so that a narrow window folds away only the fine settings.
  bar->addAction(action("testspelen"));
  bar->addSeparator();
  for (const char* name : {"gereedschapTekenen", "gereedschapKiezen", "symmetrisch"})
    bar->addAction(action(name));
  bar->addSeparator();
  for (const BrickColour& colour : kBrickColours) bar->addAction(action(colourAction(colour.code)));
  bar->addSeparator();

  const auto spin = [bar](const QString& label, int least, int value, const QString& tip) {
    auto* caption = new QLabel(label, bar);
    auto* box = new QSpinBox(bar);
    // Up to two bricks' width: more is no grid and no gap.
    box->setRange(least, 900);
    box->setSuffix(QStringLiteral(" twips"));
    box->setValue(value);
    box->setToolTip(tip);
    caption->setToolTip(tip);
    caption->setBuddy(box);
    bar->addWidget(caption);
    bar->addWidget(box);
    return box;
  };
  grid_ = spin(QStringLiteral(" &Raster: "), 1, placement_.grid,
               QStringLiteral("De stap waarop blokjes vallen (15 twips is één beeldpunt); V: vrij "
                              "plaatsen"));
  gap_ = spin(QStringLiteral(" T&ussenruimte: "), 0, placement_.gap,
              QStringLiteral("De ruimte tussen de blokjes die je in één streek tekent"));
  connect(grid_, &QSpinBox::valueChanged, this, [this](int value) {
    placement_.grid = value;
    canvas_->setGrid(value);
  });
  connect(gap_, &QSpinBox::valueChanged, this, [this](int value) { placement_.gap = value; });
  for (QSpinBox* box : {grid_, gap_})
    connect(box, &QSpinBox::editingFinished, canvas_, qOverload<>(&QWidget::setFocus));
  // The keyboard reaches every button with Tab, not only the mouse.
  for (QAction* each : bar->actions()) {
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(each)))
      button->setFocusPolicy(Qt::TabFocus);
  }
  setTabOrder(problems_, levelChoice_);
}

void EditorWindow::buildStatusBar() {
  pointer_ = new QLabel(this);
  zoom_ = new QLabel(QStringLiteral("zoom 100%"), this);
  counts_ = new QLabel(this);
  problemCounts_ = new QLabel(this);
  pointer_->setToolTip(QStringLiteral("De plaats van de muis in twips (links, boven)"));
  statusBar()->addPermanentWidget(problemCounts_);
  statusBar()->addPermanentWidget(counts_);
  statusBar()->addPermanentWidget(zoom_);
  statusBar()->addPermanentWidget(pointer_);
  connect(canvas_, &LevelCanvas::pointerMoved, this, [this](QPointF twips) {
    pointer_->setText(QStringLiteral("%1, %2").arg(qRound(twips.x())).arg(qRound(twips.y())));
  });
  connect(canvas_, &LevelCanvas::zoomChanged, this, [this](double zoom) {
    zoom_->setText(QStringLiteral("zoom %1%").arg(qRound(zoom * 100)));
  });
  connect(problems_, &ProblemList::checked, this, [this](int errors, int warnings) {
    problemCounts_->setText(QStringLiteral("%1 %2, %3 %4")
                                .arg(errors)
                                .arg(errors == 1 ? "fout" : "fouten")
                                .arg(warnings)
                                .arg(warnings == 1 ? "waarschuwing" : "waarschuwingen"));
  });
}

}  // namespace korvelin::editor
