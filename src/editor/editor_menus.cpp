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
#include "editor/brick_colours.h"
#include "editor/editor_window.h"
#include "editor_model/brick_clipboard.h"
#include "editor_model/edit_operations.h"
#include "text/translation_markers.h"

namespace korvelin::editor {

namespace {

// One pixel of the screen the game was designed on.
constexpr double kNudgeStep = 15;

}  // namespace

// The window is the parent of the action, because a menu does not take ownership of an action
// added to it. The object name is the key by which action() finds it again, so it has to be unique
// within the window. The tip serves both as tool tip and as the status bar's text.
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

// Searches the window's children by object name and gives null when none has it. It finds only
// what addAction() has already made, so buildToolBar() has to run after buildActions().
QAction* EditorWindow::action(const QString& name) const {
  return findChild<QAction*>(name);
}

// The one place that forms these names, such as "kleur3" for code 3: buildColourMenu() names its
// actions with it and buildToolBar() looks them up by it.
QString EditorWindow::colourAction(int code) {
  return QStringLiteral("kleur%1").arg(code);
}

// The menus stand in the menu bar in the order of these calls. The canvas must exist before this
// runs, since the view menu connects straight to it.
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
  QMenu* file = menuBar()->addMenu(_("&File"));
  // session() is asked when the action is triggered, not when the menu is built, so it saves the
  // session that is current then.
  connect(addAction(file, "opslaan", _("&Save"), {QKeySequence::Save},
                    _("Save the level in the game's format")),
          &QAction::triggered, this, [this] { save(session()); });
  connect(addAction(file, "setOpslaanIn", _("Save set in &another folder…"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                    _("Save all levels in another folder and go on working there")),
          &QAction::triggered, this, &EditorWindow::askForSetFolder);
  connect(addAction(file, "nieuw", _("&New (empty level)"), {QKeySequence::New},
                    _("Empty this level to start again")),
          &QAction::triggered, this, &EditorWindow::newLevel);
  connect(addAction(file, "mapOpenen", _("&Open folder…"), {QKeySequence::Open},
                    _("Edit the levels of another folder")),
          &QAction::triggered, this, &EditorWindow::askForFolder);
  QMenu* recent = file->addMenu(_("Open r&ecent folder"));
  recent->setObjectName(QStringLiteral("recenteMappen"));
  // Filled each time it is about to open, so the list is up to date without anyone having to
  // refresh it when a folder is opened.
  connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentFolders(recent); });
  connect(addAction(file, "vorigNiveau", _("P&revious level"), {Qt::Key_PageUp},
                    _("Edit the level before this one (from the first, the last)")),
          &QAction::triggered, this, [this] { stepLevel(-1); });
  connect(addAction(file, "volgendNiveau", _("Ne&xt level"), {Qt::Key_PageDown},
                    _("Edit the level after this one (from the last, the first)")),
          &QAction::triggered, this, [this] { stepLevel(1); });
  file->addSeparator();
  connect(addAction(file, "testspelen", _("&Test play"), {Qt::Key_F5},
                    _("Start the game with this level, even when it is not saved yet; F5 again "
                      "starts it again")),
          &QAction::triggered, this, &EditorWindow::startTestPlay);
  connect(addAction(file, "testspelStoppen", _("Stop test &play"),
                    {QKeySequence(Qt::SHIFT | Qt::Key_F5)}, _("End the test game at once")),
          &QAction::triggered, &testPlay_, &TestPlay::stop);
  file->addSeparator();
  connect(addAction(file, "afsluiten", _("&Quit"), {QKeySequence::Quit}, _("Close the editor")),
          &QAction::triggered, this, &QWidget::close);
}

// The commands ask for document() and undoStack() at the moment they are triggered, so one set of
// actions serves whichever level is being edited.
void EditorWindow::buildEditMenu() {
  QMenu* edit = menuBar()->addMenu(_("&Edit"));
  QAction* undo =
      addAction(edit, "ongedaan", _("&Undo"), {QKeySequence::Undo}, _("Take back the last change"));
  QAction* redo = addAction(
      edit, "opnieuw", _("&Redo"),
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
      _("Do the change taken back again"));
  // The group signals only changes, so the state before the first signal has to be set by hand;
  // otherwise both would look usable with nothing to undo.
  undo->setEnabled(false);
  redo->setEnabled(false);
  // These go to the undo group, which passes them on to its active stack. Its signals likewise
  // follow the active stack, so the state and text below change along when another stack becomes
  // active.
  connect(undo, &QAction::triggered, &undo_, &QUndoGroup::undo);
  connect(redo, &QAction::triggered, &undo_, &QUndoGroup::redo);
  connect(&undo_, &QUndoGroup::canUndoChanged, undo, &QAction::setEnabled);
  connect(&undo_, &QUndoGroup::canRedoChanged, redo, &QAction::setEnabled);
  // The text of the command is added to the menu entry: a command called "Draw" gives "Undo:
  // Draw". An empty text, when there is nothing to undo, brings back the plain entry.
  connect(&undo_, &QUndoGroup::undoTextChanged, undo, [undo](const QString& text) {
    undo->setText(text.isEmpty() ? _("&Undo") : QString(_("&Undo: %1")).arg(text));
  });
  connect(&undo_, &QUndoGroup::redoTextChanged, redo, [redo](const QString& text) {
    redo->setText(text.isEmpty() ? _("&Redo") : QString(_("&Redo: %1")).arg(text));
  });
  edit->addSeparator();
  connect(addAction(edit, "knippen", _("Cu&t"), {QKeySequence::Cut},
                    _("Move the chosen bricks to the clipboard")),
          &QAction::triggered, this, [this] {
            // The copy has to come first: once deleteSelection() has run, the chosen bricks are no
            // longer in the document to be read.
            copyBricks(selectedBricks(document()));
            deleteSelection(document(), undoStack());
          });
  connect(addAction(edit, "kopieren", _("&Copy"), {QKeySequence::Copy},
                    _("Copy the chosen bricks to the clipboard")),
          &QAction::triggered, this, [this] { copyBricks(selectedBricks(document())); });
  connect(addAction(edit, "plakken", _("&Paste"), {QKeySequence::Paste},
                    _("Add the bricks of the clipboard, at the mouse when it is on the playfield")),
          &QAction::triggered, this, &EditorWindow::paste);
  // Duplicating may be refused; what it returns goes to tellIfRefused(), as with adding a brick
  // and copying mirrored.
  connect(addAction(edit, "dupliceren", _("&Duplicate"), {QKeySequence(Qt::CTRL | Qt::Key_D)},
                    _("Add a copy of the chosen bricks one row of the grid lower")),
          &QAction::triggered, this,
          [this] { tellIfRefused(duplicateSelection(document(), undoStack(), placement_)); });
  connect(addAction(edit, "verwijderen", _("De&lete"), {QKeySequence::Delete},
                    _("Take the chosen bricks away")),
          &QAction::triggered, this, [this] { deleteSelection(document(), undoStack()); });
  connect(
      addAction(
          edit, "blokjeToevoegen", _("Add &brick"), {Qt::Key_Insert},
          _("Put a brick in the chosen colour to the right of the selection (without the mouse)")),
      &QAction::triggered, this,
      [this] { tellIfRefused(addBesideSelection(document(), undoStack(), placement_)); });
  edit->addSeparator();
  // Goes straight to the document and not through the undo stack, so choosing bricks is not a step
  // to undo.
  connect(addAction(edit, "allesKiezen", _("Select &all"), {QKeySequence::SelectAll},
                    _("Choose all bricks of the level")),
          &QAction::triggered, this, [this] { document().selectAll(); });
  // The colour is read from placement_ when the action is triggered, so it is the one picked last.
  connect(addAction(edit, "kleurWijzigen", _("Chosen bricks in this c&olour"), {Qt::Key_K},
                    _("Give the chosen bricks the palette's colour")),
          &QAction::triggered, this,
          [this] { recolourSelection(document(), undoStack(), placement_.colourCode); });
  connect(
      addAction(edit, "leesvolgorde", _("Order for &reading"), {QKeySequence(Qt::CTRL | Qt::Key_R)},
                _("Put the bricks in the file row by row from the top, each row from the left, "
                  "as the game's own levels are")),
      &QAction::triggered, this, [this] { orderForReading(document(), undoStack()); });
  edit->addSeparator();
  buildMirrorMenu(edit);
  buildNudgeMenu(edit);
}

// One row of the table makes one action, so another way to mirror needs only a row with its own
// name and key.
void EditorWindow::buildMirrorMenu(QMenu* edit) {
  QMenu* mirror = edit->addMenu(_("&Mirror"));
  struct Choice {
    const char* name;
    const char* text;
    QKeySequence key;
    Mirror mirror;
  };
  // N_ only marks the texts for the translators; the translation itself is looked up by _ in the
  // loop below. Both are needed, since _ on a variable gives the tools that collect texts nothing
  // to find.
  const Choice choices[] = {
      {"spiegelLinksRechtsEigen", N_("Left ↔ right, about their own middle"), Qt::Key_X,
       Mirror::LeftRightOwn},
      {"spiegelBovenOnderEigen", N_("Top ↔ bottom, about their own middle"), Qt::Key_Y,
       Mirror::UpDownOwn},
      {"spiegelLinksRechtsVeld", N_("Left ↔ right, about the middle of the playfield"),
       QKeySequence(Qt::SHIFT | Qt::Key_X), Mirror::LeftRightField},
      {"spiegelBovenOnderVeld", N_("Top ↔ bottom, about the middle of the playfield"),
       QKeySequence(Qt::SHIFT | Qt::Key_Y), Mirror::UpDownField},
  };
  for (const Choice& choice : choices) {
    // The choice is copied into the lambda by value, because the table is local and gone by the
    // time the action is triggered.
    connect(
        addAction(mirror, choice.name, _(choice.text), {choice.key}, _("Mirror the chosen bricks")),
        &QAction::triggered, this,
        [this, m = choice.mirror] { mirrorSelection(document(), undoStack(), m); });
  }
  mirror->addSeparator();
  connect(addAction(mirror, "spiegelKopie", _("Copy mirrored, about the middle of the playfield"),
                    {QKeySequence(Qt::CTRL | Qt::Key_M)},
                    _("Put a mirror image of every chosen brick on the other side of the middle")),
          &QAction::triggered, this,
          [this] { tellIfRefused(mirrorCopySelection(document(), undoStack())); });
}

// Every direction gets two actions: the bare arrow key moves by one pixel, the same key with Shift
// by one step of the grid.
void EditorWindow::buildNudgeMenu(QMenu* edit) {
  QMenu* nudge = edit->addMenu(_("&Nudge"));
  struct Nudge {
    const char* name;
    const char* gridName;
    const char* text;
    Qt::Key key;
    // A direction of -1, 0 or 1 on each axis, to be multiplied by the length of the step; positive
    // is right and down.
    double dx, dy;
  };
  const Nudge nudges[] = {
      {"schuif_links", "schuifVer_links", N_("To the left"), Qt::Key_Left, -1, 0},
      {"schuif_rechts", "schuifVer_rechts", N_("To the right"), Qt::Key_Right, 1, 0},
      {"schuif_omhoog", "schuifVer_omhoog", N_("Up"), Qt::Key_Up, 0, -1},
      {"schuif_omlaag", "schuifVer_omlaag", N_("Down"), Qt::Key_Down, 0, 1}};
  for (const Nudge& n : nudges) {
    QAction* pixel =
        addAction(nudge, n.name, _(n.text), {n.key}, _("Move the chosen bricks by one pixel"));
    QAction* step =
        addAction(nudge, n.gridName, QString(_("%1, one grid step")).arg(_(n.text)),
                  {QKeySequence(Qt::SHIFT | n.key)}, _("Move the chosen bricks by one grid step"));
    // Left gives -1 * 15 = -15 twips across and 0 down. The symmetry goes along so that mirror
    // images can move with the chosen bricks.
    connect(pixel, &QAction::triggered, this, [this, n] {
      moveSelection(document(), undoStack(), n.dx * kNudgeStep, n.dy * kNudgeStep,
                    placement_.symmetry);
    });
    // The step is read from placement_ on each trigger, so a new value in the tool bar's fields
    // counts at once: with 480 across, Shift+Left moves by -480 twips.
    connect(step, &QAction::triggered, this, [this, n] {
      moveSelection(document(), undoStack(), n.dx * placement_.across, n.dy * placement_.down,
                    placement_.symmetry);
    });
  }
}

void EditorWindow::buildToolMenu() {
  QMenu* tools = menuBar()->addMenu(_("T&ools"));
  // An action group is exclusive by default, so checking one tool unchecks the one before.
  auto* group = new QActionGroup(this);
  const std::pair<const char*, CanvasTool*> choices[] = {{"gereedschapTekenen", &drawTool_},
                                                         {"gereedschapRechthoek", &rectangleTool_},
                                                         {"gereedschapLijn", &lineTool_},
                                                         {"gereedschapKiezen", &selectTool_}};
  for (const auto& [name, tool] : choices) {
    QAction* choose = addAction(tools, name, tool->name(), {tool->shortcut()}, tool->statusText());
    choose->setCheckable(true);
    // Must agree with the tool the window starts with: setChecked() does not emit triggered, so
    // chooseTool() is not called from here.
    choose->setChecked(tool == &drawTool_);
    group->addAction(choose);
    // Connected to triggered and not to toggled, which would also fire for the tool that the group
    // unchecks.
    connect(choose, &QAction::triggered, this, [this, chosen = tool] { chooseTool(chosen); });
  }
  tools->addSeparator();
  // Within this function this name hides the Mirror used by buildMirrorMenu().
  struct Mirror {
    const char* name;
    const char* text;
    const char* iconText;
    QKeySequence key;
    const char* tip;
    // A pointer to the member of Symmetry that the action switches, so that one lambda can serve
    // both rows.
    bool Symmetry::*axis;
  };
  const Mirror mirrors[] = {
      {"symmetrisch", N_("Draw s&ymmetrically"), N_("Symmetric"), Qt::Key_M,
       N_("Every brick you draw or move takes its mirror image about the middle of the playfield "
          "along"),
       &Symmetry::leftRight},
      {"symmetrischBovenOnder", N_("Draw symmetrically top ↔ &bottom"), N_("Top ↔ bottom"),
       QKeySequence(Qt::SHIFT | Qt::Key_M),
       N_("Every brick you draw or move takes its mirror image about the middle of the rows along "
          "(with M too: all four)"),
       &Symmetry::upDown},
  };
  // These two are in no action group, so they can be on together; then both leftRight and upDown
  // are true.
  for (const Mirror& mirror : mirrors) {
    QAction* choose = addAction(tools, mirror.name, _(mirror.text), {mirror.key}, _(mirror.tip));
    choose->setIconText(_(mirror.iconText));
    choose->setCheckable(true);
    // Connected to toggled, so that a change made by code with setChecked() reaches placement_
    // too. The canvas is handed the whole symmetry, not just the axis that changed.
    connect(choose, &QAction::toggled, this, [this, axis = mirror.axis](bool on) {
      placement_.symmetry.*axis = on;
      canvas_->setSymmetry(placement_.symmetry);
    });
  }
  QAction* free = addAction(tools, "vrijPlaatsen", _("Place &freely"), {Qt::Key_V},
                            _("Put bricks on whole twips instead of on the grid"));
  free->setCheckable(true);
  // The canvas is asked to repaint, as nothing else here tells it that the placing has changed.
  connect(free, &QAction::toggled, this, [this](bool on) {
    placement_.free = on;
    canvas_->update();
  });
  connect(addAction(tools, "rasterDoorKeuze", _("Grid &through the chosen brick"),
                    {QKeySequence(Qt::CTRL | Qt::Key_G)},
                    _("Lay the grid so that the chosen brick lies on it, for a level whose bricks "
                      "lie off the game's own grid")),
          &QAction::triggered, this, [this] {
            // With nothing chosen the grid stays where it is; with several bricks chosen the first
            // of the selection decides.
            const std::vector<std::size_t> chosen = document().selection();
            if (chosen.empty())
              return;
            const BrickRecord& brick = document().bricks()[chosen.front()];
            // The corner of the brick becomes the grid's origin: a brick at Top 100, Left 50 makes
            // the grid run through that point, and the steps across and down stay as they are.
            placement_.origin = {brick.Top, brick.Left};
            showGrid();
          });
}

void EditorWindow::buildViewMenu() {
  QMenu* view = menuBar()->addMenu(_("&View"));
  // Ctrl and the equals key is added because on many keyboards plus is Shift and that key, and
  // zooming in would otherwise need Shift as well.
  connect(addAction(view, "inzoomen", _("Zoom &in"),
                    {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                    _("Closer (also Ctrl + mouse wheel)")),
          &QAction::triggered, canvas_, &LevelCanvas::zoomIn);
  connect(addAction(view, "uitzoomen", _("Zoom &out"), {QKeySequence::ZoomOut},
                    _("Further away, to see bricks outside the playfield")),
          &QAction::triggered, canvas_, &LevelCanvas::zoomOut);
  connect(addAction(view, "passend", _("Whole &playfield"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
                    _("The whole playfield in the window")),
          &QAction::triggered, canvas_, &LevelCanvas::fitView);
  view->addSeparator();
  QAction* grid =
      addAction(view, "rasterTonen", _("Show &grid"), {Qt::Key_G},
                _("Show the places the bricks snap to and the middle of the playfield"));
  grid->setCheckable(true);
  // Checked before the connection is made, so the canvas gets no call from it. The two agree only
  // as long as the canvas itself starts with the grid shown.
  grid->setChecked(true);
  connect(grid, &QAction::toggled, canvas_, &LevelCanvas::setGridShown);
}

// The palette is made here once; buildToolBar() puts the same actions on the bar, so the checked
// colour shows the same in both places.
void EditorWindow::buildColourMenu() {
  QMenu* colours = menuBar()->addMenu(_("&Colour"));
  auto* group = new QActionGroup(this);
  for (const BrickColour& colour : kBrickColours) {
    const QString name = _(colour.name);
    // The digit keys have consecutive codes in Qt, so code 3 gives Qt::Key_0 + 3, the 3 key. This
    // holds for codes 0 to 9 only; a higher one would land on another key.
    QAction* choose =
        addAction(colours, colourAction(colour.code), name, {QKeySequence(Qt::Key_0 + colour.code)},
                  QString(_("New bricks become %1 (key %2)")).arg(name.toLower()).arg(colour.code));
    choose->setIcon(brickIcon(colour.code));
    choose->setCheckable(true);
    // The check mark starts from placement_, so the menu shows the colour that the first brick
    // will really get.
    choose->setChecked(colour.code == placement_.colourCode);
    group->addAction(choose);
    connect(choose, &QAction::triggered, this, [this, code = colour.code] { pickColour(code); });
  }
}

void EditorWindow::buildHelpMenu() {
  QMenu* help = menuBar()->addMenu(_("&Help"));
  connect(addAction(help, "hulp", _("Level editor &help"), {QKeySequence(Qt::Key_F1)},
                    _("The tools, the keys, the file format and the problems explained")),
          &QAction::triggered, this, &EditorWindow::showHelp);
}

// Needs the actions to look up, the list of problems for the tab order, and placement_ for the
// starting values of the grid's fields.
void EditorWindow::buildToolBar() {
  QToolBar* bar = addToolBar(_("Tool bar"));
  bar->setObjectName(QStringLiteral("werkbalk"));
  bar->setMovable(false);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

  levelChoice_ = new QComboBox(bar);
  // Each item carries its series as x and its level as y, and has no text yet. Items run by series
  // and then by level: with 10 levels in a series, series 2 level 3 would be item 12, counted from
  // 0.
  for (int series = 1; series <= kSeriesCount; ++series) {
    for (int level = 1; level <= kLevelsPerSeries; ++level)
      levelChoice_->addItem(QString(), QVariant::fromValue(QPoint(series, level)));
  }
  // QComboBox emits activated only when the user chooses, so setting the current item from code
  // does not open a level again.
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
  // These are the very actions of the menu, not copies, so check marks, keys and tips stay the
  // same in both. The names must match those given in buildToolMenu().
  for (const char* name : {"gereedschapTekenen", "gereedschapRechthoek", "gereedschapLijn",
                           "gereedschapKiezen", "symmetrisch", "symmetrischBovenOnder"})
    bar->addAction(action(name));
  bar->addSeparator();
  // The palette by its bricks alone (their names in the tips), so that the grid's fields fit
  // beside it.
  for (const BrickColour& colour : kBrickColours) {
    QAction* choose = action(colourAction(colour.code));
    bar->addAction(choose);
    // The bar makes the button for an action when the action is added, so it can only be asked for
    // afterwards.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(choose)))
      button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  }
  bar->addSeparator();

  // Makes a caption and its number field. The ampersand in the label, together with setBuddy(),
  // lets Alt and that letter move the focus to the field.
  const auto spin = [bar](const char* name, const QString& label, int value, const QString& tip) {
    auto* caption = new QLabel(label, bar);
    auto* box = new QSpinBox(bar);
    box->setObjectName(QString::fromLatin1(name));
    // The lower bound of 1 means these fields can never give the grid a step of zero.
    box->setRange(1, kMostGridStep);
    box->setSuffix(QStringLiteral(" twips"));
    box->setValue(value);
    box->setToolTip(tip);
    caption->setToolTip(tip);
    caption->setBuddy(box);
    bar->addWidget(caption);
    bar->addWidget(box);
    // A value counts once it is entered, so that Escape can still take back what was typed.
    box->setKeyboardTracking(false);
    return box;
  };
  across_ = spin("rasterBreed", _(" G&rid across: "), placement_.across,
                 _("The grid's step from left to right: 480 twips is a brick and the game's gap "
                   "of 30 (15 twips is one pixel); V: place freely"));
  down_ = spin("rasterHoog", _(" d&own: "), placement_.down,
               _("The grid's step from top to bottom: 270 twips is a brick and the game's gap of "
                 "45"));
  // Connected after spin() has set the value, so filling the field at the start does not write
  // back to placement_ or call showGrid().
  connect(across_, &QSpinBox::valueChanged, this, [this](int value) {
    placement_.across = value;
    showGrid();
  });
  connect(down_, &QSpinBox::valueChanged, this, [this](int value) {
    placement_.down = value;
    showGrid();
  });
  // The keyboard reaches every button with Tab, not only the mouse.
  for (QAction* each : bar->actions()) {
    // This loop comes after everything has been added, since it walks over what is on the bar. The
    // level choice, captions and number fields are no tool buttons, fail the cast and keep their
    // own focus policy.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(each)))
      button->setFocusPolicy(Qt::TabFocus);
  }
  setTabOrder(problems_, levelChoice_);
}

// Runs after buildToolBar(), which makes levelChoice_, across_ and down_; the properties panel and
// the canvas must exist too. Each field comes with a callback that takes back its typing, or an
// empty one where there is none to give.
void EditorWindow::watchFieldKeys() {
  fieldKeys_ = new FieldKeys(*canvas_, this);
  fieldKeys_->watch(&properties_->topField(), [this] { properties_->revertTyping(); });
  fieldKeys_->watch(&properties_->leftField(), [this] { properties_->revertTyping(); });
  fieldKeys_->watch(&properties_->colourField(), {});
  fieldKeys_->watch(levelChoice_, {});
  // Keyboard tracking is off, so value() is still the last one entered while something else is
  // being typed. Setting it again rewrites the text: with 480 entered and 60 typed, the field
  // shows 480 again.
  for (QSpinBox* box : {across_, down_})
    fieldKeys_->watch(box, [box] { box->setValue(box->value()); });
}

void EditorWindow::buildStatusBar() {
  pointer_ = new QLabel(this);
  // The zoom is written out here because its label changes only on zoomChanged; 100% is the zoom
  // of 1 that a view starts with.
  zoom_ = new QLabel(_("zoom 100%"), this);
  counts_ = new QLabel(this);
  problemCounts_ = new QLabel(this);
  pointer_->setToolTip(
      _("Where a brick put down at the mouse lies, in twips, as the level file writes it: Top, "
        "Left"));
  // Permanent widgets stand at the right in the order they are added, and passing messages such as
  // the actions' status tips do not cover them.
  statusBar()->addPermanentWidget(problemCounts_);
  statusBar()->addPermanentWidget(counts_);
  statusBar()->addPermanentWidget(zoom_);
  statusBar()->addPermanentWidget(pointer_);
  connect(canvas_, &LevelCanvas::pointerMoved, this, [this](QPointF twips) {
    // The same placing as the draw tool uses, so the numbers are those of the brick that a click
    // would put down and not of the mouse itself.
    const BrickPlace place = placeCentredOn(twips, placement_);
    pointer_->setText(QString(_("Top %1, Left %2")).arg(place.Top).arg(place.Left));
  });
  // The zoom comes as a factor and is rounded to whole percents: 1.25 shows as 125%.
  connect(canvas_, &LevelCanvas::zoomChanged, this,
          [this](double zoom) { zoom_->setText(QString(_("zoom %1%")).arg(qRound(zoom * 100))); });
  // ngettext picks the singular or plural form by the count, each count separately: 1 and 3 give
  // "1 error, 3 warnings". The two parts are joined by a text of their own, so a translation can
  // order them differently.
  connect(problems_, &ProblemList::checked, this, [this](int errors, int warnings) {
    problemCounts_->setText(
        QString(_("%1, %2"))
            .arg(QString(ngettext("%1 error", "%1 errors", errors)).arg(errors),
                 QString(ngettext("%1 warning", "%1 warnings", warnings)).arg(warnings)));
  });
}

}  // namespace korvelin::editor
