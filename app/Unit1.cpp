#include "Unit1.h"

#include "ui_Unit1.h"

#include "Apparence.h"
#include "Cases.h"
#include "CheminsEleve.h"
#include "CodeEnseignant.h"
#include "DossierClasse.h"
#include "DroitsDuGroupe.h"
#include "FenetreSuivi.h"
#include "NomEleve.h"
#include "ValidateurSaisie.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSlider>
#ifndef SUITES_DESSINS_PNG
#include <QSvgRenderer>
#endif
#include <QTimer>

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()) {
    Q_INIT_RESOURCE(images);
    terminer = [] { QCoreApplication::exit(0); };
    maintenant = [] { return QDateTime::currentDateTime(); };
    session.maintenant = [this] { return maintenant(); };
    fichierCode = fichierCodeEnseignant;
    fichierConfigurationEcole = cheminConfigurationEcole(QProcessEnvironment::systemEnvironment());
    session.dossierGarde = dossierDesResultatsGardes(QProcessEnvironment::systemEnvironment());
    demanderCode = [this]() -> std::optional<QString> {
        bool ok = false;
        const QString code = QInputDialog::getText(
            this, QStringLiteral("Code de l'enseignant"),
            QStringLiteral("Cette commande est réservée à l'enseignant. Code :"),
            QLineEdit::Password, QString(), &ok);
        return ok ? std::optional(code) : std::nullopt;
    };
    ui_->setupUi(this);
    for (QLabel* etiquette : findChildren<QLabel*>())
        etiquette->setProperty("tailleDuPlan", etiquette->size());
    mettreEnPlace(Ecran::Accueil);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(3000);
    Timer4 = new QTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setInterval(300);

    // The list of pupils is the first screen's; the covered screens' lists become editable once
    // it is painted.
    enListeSaisissable(ui_->ComboBox1);
    // Bounds and boxes take their characters one key at a time through the key filter.
    for (QLineEdit* borne : {ui_->Edit3, ui_->Edit4}) {
        borne->setAttribute(Qt::WA_InputMethodEnabled, false);
        borne->setValidator(new ValidateurSaisie(borne));
    }

    creerCommandesDeLaVoix();
    connecterSignaux();
    installerFiltres();
    FormCreate();
    // The keyboard starts in "Qui joue ?": the first name a pupil types goes there.
    ui_->ComboBox1->setFocus(Qt::OtherFocusReason);
    Timer4->start();
}

TForm1::~TForm1() {
    // Destroying a window that is still shown hides it and moves the focus, and the controls
    // then emit signals (the list box reports its edited text): none may reach a handler of a
    // window whose members are going away.
    enDestruction_ = true;
    for (QObject* enfant : findChildren<QObject*>())
        enfant->disconnect(this);
    Timer2->stop();
    Timer4->stop();
}

TForm1::Ecran TForm1::ecranDe(const QWidget* controle) const {
    const auto dans = [controle](const QWidget* ecran) {
        return controle == ecran || ecran->isAncestorOf(controle);
    };
    if (dans(ui_->Param))
        return Ecran::Param;
    if (dans(ui_->Fini))
        return Ecran::Fini;
    // The operator's caption is laid out by the clock from the start on, under the entry panel,
    // and centred by its size: it has its font from the start.
    if (dans(ui_->Entree) || controle == ui_->Label2 || !ui_->centralwidget->isAncestorOf(controle))
        return Ecran::Accueil;
    return Ecran::Jeu;
}

namespace {

// A caption is shown whole: the label grows to its text where the fonts at hand are wider than
// those the layout was drawn with, never below its size in the layout, and never moves.
void aLaTailleDeSaLegende(QLabel* etiquette) {
    const QSize tailleDuPlan = etiquette->property("tailleDuPlan").toSize();
    const QSize voulue = etiquette->sizeHint();
    etiquette->resize(std::max(tailleDuPlan.width(), voulue.width()),
                      std::max(tailleDuPlan.height(), voulue.height()));
}

#ifndef SUITES_DESSINS_PNG
// A vector picture drawn at a pixel ratio, so it stays sharp when scaled. Drawn directly: the
// icon engines' plugin, which only the menu's and the buttons' pictures need, is not loaded to
// show the first screen.
QPixmap dessinVectoriel(const QString& fichier, QSize taille, qreal ratio) {
    QPixmap dessin(taille * ratio);
    dessin.setDevicePixelRatio(ratio);
    dessin.fill(Qt::transparent);
    QPainter peintre(&dessin);
    QSvgRenderer(fichier).render(&peintre, QRectF(QPointF(0, 0), QSizeF(taille)));
    return dessin;
}

QIcon iconeVectorielle(const QString& fichier) {
    return QIcon(fichier);
}
#else
// Where Qt has no vector renderer (Windows), each picture comes drawn at the build, four times
// as large as its largest place, and is scaled down smoothly.
QString dessinDeLImage(const QString& fichier) {
    QString dessin = fichier;
    dessin.replace(QStringLiteral(".svg"), QStringLiteral(".png"));
    return dessin;
}

QPixmap dessinVectoriel(const QString& fichier, QSize taille, qreal ratio) {
    QPixmap dessin = QPixmap(dessinDeLImage(fichier))
                         .scaled(taille * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    dessin.setDevicePixelRatio(ratio);
    return dessin;
}

QIcon iconeVectorielle(const QString& fichier) {
    return QIcon(dessinDeLImage(fichier));
}
#endif

void placerImage(QLabel* image, const QString& fichier, QSize taille) {
    image->setPixmap(dessinVectoriel(fichier, taille, image->devicePixelRatioF()));
}

// The window's icon at the sizes a desktop asks for.
QIcon iconeDeLaFenetre() {
    QIcon icone;
    for (int cote : {16, 32, 64, 128})
        icone.addPixmap(dessinVectoriel(QStringLiteral(":/icone.svg"), QSize(cote, cote), 1));
    return icone;
}

} // namespace

void TForm1::mettreEnPlace(Ecran ecran) {
    bool& enPlace = ecransEnPlace_[static_cast<std::size_t>(ecran)];
    if (enPlace)
        return;
    enPlace = true;
    // The controls' fonts and colours, and the style sheets some still need.
    for (QWidget* controle : findChildren<QWidget*>()) {
        if (ecranDe(controle) != ecran)
            continue;
        appliquerApparence(controle);
        if (const QString feuille = feuilleDApparence(controle); !feuille.isEmpty())
            controle->setStyleSheet(feuille);
    }
    // The captions, with their fonts.
    for (QLabel* etiquette : findChildren<QLabel*>())
        if (ecranDe(etiquette) == ecran && !etiquette->text().isEmpty())
            aLaTailleDeSaLegende(etiquette);
    if (ecran == Ecran::Accueil)
        placerImage(ui_->Image1, QStringLiteral(":/logo.svg"), QSize(126, 126));
    if (ecran == Ecran::Jeu) {
        placerImage(ui_->Image2, QStringLiteral(":/fleche.svg"), QSize(160, 80));
        BoutonEcouter->setIcon(iconeVectorielle(QStringLiteral(":/haut-parleur.svg")));
    }
}

void TForm1::apresLePremierDessin() {
    if (premierDessinFait_)
        return;
    premierDessinFait_ = true;
    // Over a file server every look-up is a round trip: the first screen does not wait for
    // these, and they are done before the names are listed and before any handler saves.
    // What an earlier version kept inside the pupils' folder goes to its place beside it.
    demenagerDossiersDuProgramme(etat.dossierEleves);
    // What saves cut short left behind, long unused, goes.
    nettoyerLesRestes(etat.dossierEleves, maintenant());
    // What an earlier run kept on this computer, the class folder refusing it, is written now.
    montrerCompteRendu(session.reprendreLesResultatsGardes());
    afficherListeEleves(listerEleves(etat.dossierEleves));
    setWindowIcon(iconeDeLaFenetre());
    preparerLesListesCouvertes();
}

void TForm1::enListeSaisissable(QComboBox* liste) {
    // Typed text is taken as typed: no completion, never added to the list.
    liste->setEditable(true);
    liste->setCompleter(nullptr);
    liste->setInsertPolicy(QComboBox::NoInsert);
}

void TForm1::preparerLesListesCouvertes() {
    // An editable list costs its line editor, a completer and its popup: the screens the entry
    // panel covers have theirs made after the first paint (still before any handler runs).
    for (QComboBox* liste : {ui_->ComboBox2, ui_->ComboBox3, ui_->ComboBox4, ui_->ComboBox5})
        enListeSaisissable(liste);
    suivreLesChangements(ui_->ComboBox5, &TForm1::ComboBox5Change);
    ui_->ComboBox5->addItems(QFontDatabase::families());
    poserTexteSansChangement(ui_->ComboBox5, etat.police);
}

void TForm1::montrerImageDuMenu() {
    if (ui_->MenuItem2->icon().isNull())
        ui_->MenuItem2->setIcon(iconeVectorielle(QStringLiteral(":/information.svg")));
}

void TForm1::terminerLeDemarrage() {
    apresLePremierDessin();
    montrerImageDuMenu();
    for (Ecran ecran : {Ecran::Jeu, Ecran::Param, Ecran::Fini})
        mettreEnPlace(ecran);
}

void TForm1::legende(QLabel* etiquette, const QString& texte) {
    etiquette->setText(texte);
    aLaTailleDeSaLegende(etiquette);
}

void TForm1::connecterSignaux() {
    connect(Timer2, &QTimer::timeout, this, gardee(this, &TForm1::Timer2Timer));
    connect(Timer4, &QTimer::timeout, this, gardee(this, &TForm1::Timer4Timer));

    connect(ui_->MenuItem2, &QAction::triggered, this, gardee(this, &TForm1::MenuItem2Click));
    // "A propos ..." has its picture as the menu first opens.
    connect(ui_->MenuItem1, &QMenu::aboutToShow, this, &TForm1::montrerImageDuMenu);
    connect(ui_->MenuItem1, &QMenu::aboutToShow, this, gardee(this, &TForm1::MenuItem1Click));
    connect(ui_->MenuItem9, &QAction::triggered, this, gardee(this, &TForm1::MenuItem9Click));
    connect(ui_->MenuItem4, &QAction::triggered, this, gardee(this, &TForm1::MenuItem4Click));
    connect(ui_->MenuItem5, &QAction::triggered, this, gardee(this, &TForm1::MenuItem5Click));
    connect(ui_->MenuItem6, &QAction::triggered, this, gardee(this, &TForm1::MenuItem6Click));
    connect(ui_->MenuItem8, &QAction::triggered, this, gardee(this, &TForm1::MenuItem8Click));

    connect(ui_->BitBtn1, &QPushButton::clicked, this, gardee(this, &TForm1::BitBtn1Click));
    connect(ui_->BitBtn2, &QPushButton::clicked, this, gardee(this, &TForm1::BitBtn2Click));
    connect(ui_->BitBtn3, &QPushButton::clicked, this, gardee(this, &TForm1::BitBtn3Click));
    connect(ui_->BitBtn4, &QPushButton::clicked, this, gardee(this, &TForm1::BitBtn4Click));
    connect(ui_->BitBtn5, &QPushButton::clicked, this, gardee(this, &TForm1::BitBtn5Click));
    connect(ui_->BitBtn6, &QPushButton::clicked, this, gardee(this, &TForm1::BitBtn6Click));
    connect(ui_->BitBtn7, &QPushButton::clicked, this, gardee(this, &TForm1::BitBtn7Click));
    connect(ui_->BitBtn8, &QPushButton::clicked, this, gardee(this, &TForm1::BitBtn8Click));
    connect(ui_->BitBtn10, &QPushButton::clicked, this, gardee(this, &TForm1::BitBtn10Click));
    connect(ui_->Button5, &QPushButton::clicked, this, gardee(this, &TForm1::Button5Click));

    connect(ui_->TrackBar1, &QSlider::valueChanged, this, gardee(this, &TForm1::TrackBar1Change));
    connect(ui_->TrackBar2, &QSlider::valueChanged, this, gardee(this, &TForm1::TrackBar2Change));
    connect(ui_->Edit3, &QLineEdit::textChanged, this, gardee(this, &TForm1::Edit3Change));

    // (The font list is followed as it becomes editable, after the first paint.)
    suivreLesChangements(ui_->ComboBox1, &TForm1::ComboBox1Change);
}

void TForm1::suivreLesChangements(QComboBox* liste, void (TForm1::*gestionnaire)()) {
    // A combo box's change handler runs for the user's changes only: picking an item or typing.
    // The program's own setting of a list's text or items runs nothing.
    connect(liste, &QComboBox::textActivated, this, gardee(this, gestionnaire));
    connect(liste->lineEdit(), &QLineEdit::textEdited, this, gardee(this, gestionnaire));
}

void TForm1::installerFiltres() {
    for (QObject* controle : std::initializer_list<QObject*>{ui_->Edit2, ui_->Edit3, ui_->Edit4,
                                                             ui_->ComboBox2, ui_->TrackBar1})
        controle->installEventFilter(this);
    for (QPushButton* bouton : boutonsAuClavier())
        bouton->installEventFilter(this);
    // What reaches "Qui joue ?" before the first paint finds the list filled first.
    ui_->ComboBox1->installEventFilter(this);
    ui_->ComboBox1->lineEdit()->installEventFilter(this);
    // The parameter panel closing may close the last of the teacher's windows.
    ui_->Param->installEventFilter(this);
    // The first screen painted, the start goes on; the screens it covers get their look as they
    // first show.
    ui_->Entree->installEventFilter(this);
    ui_->Fini->installEventFilter(this);
    // Tab leaves the history: it moves on to the registration field and "Jouer".
    ui_->Memo1->setTabChangesFocus(true);
    // The sliders are outlined in the usual grey, not in a shade of their panel's colour.
    for (QSlider* curseur : findChildren<QSlider*>()) {
        QPalette palette = curseur->palette();
        palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        curseur->setPalette(palette);
    }
    // The focused button (or box to tick) wears a frame a child can see.
    cadreDeFocus(this);
}

QList<QPushButton*> TForm1::boutonsAuClavier() const {
    return {ui_->BitBtn6, ui_->BitBtn8, ui_->BitBtn2, ui_->BitBtn3,
            ui_->BitBtn4, ui_->BitBtn1, ui_->Button5, BoutonEcouter};
}

void TForm1::FormCreate() {
    partie.minimum = 0;
    partie.maximum = 99;
    // In a class folder shared by a group, what is created there is the group's to write too.
    suivreLesDroitsDuGroupe(dossierDeLaClasse(etat.dossierEleves));
    // The pupils' folder is made sure of now (other computers rely on it); the names are listed
    // once the first screen is painted, and the program's own folders tidied then: the list box
    // reads "Qui joue ?" meanwhile, as it does after.
    preparerDossierDesEleves();
    afficherListeEleves({});
    hasard.resemer();
    session.oublier();
    Dimensions();
    // The font list is filled with the game screen's lists, after the first paint.
}

void TForm1::Dimensions() {
    const QScreen* ecran = screen();
    appliquerLargeurs(ecran ? ecran->geometry().width() : 1024);
}

void TForm1::appliquerLargeurs(int largeurEcran) {
    // Wider screens widen the window and six controls; from 1025 to 1053 pixels the extra is
    // negative, as it always was.
    const int extra = largeurEcran > 1024 ? largeurEcran - 1054 : 0;
    const TableauDepuis1<QWidget*, 7> controles{this,           ui_->Entree, ui_->Memo1, ui_->Param,
                                                ui_->GroupBox1, ui_->Panel1, ui_->gauge};
    for (std::size_t i = 1; i <= 7; ++i) {
        QWidget* c = controles[i];
        const int largeur = etat.largeurs[i] + extra;
        if (c == this)
            resize(largeur, menuBar()->sizeHint().height() + 423);
        else if (c == ui_->gauge)
            c->setFixedSize(largeur, c->height()); // the gauge keeps its size
        else
            c->resize(largeur, c->height());
    }
    // Centred on the screen at the new width.
    if (const QScreen* ecran = screen()) {
        QRect cadre = frameGeometry();
        cadre.moveCenter(ecran->availableGeometry().center());
        move(cadre.topLeft());
    }
}

void TForm1::poserTexteSansChangement(QComboBox* liste, const QString& texte) {
    // Adding items to an empty editable combo box selects the first one: leave none selected,
    // then show the text. Neither counts as a change by the user.
    liste->setCurrentIndex(-1);
    liste->setEditText(texte);
}

void TForm1::ComboBox5Change() {
    etat.police = ui_->ComboBox5->currentText();
    for (QLineEdit* boite : casesDeLaRangee()) {
        QFont police = boite->font();
        police.setFamily(etat.police);
        boite->setFont(police);
    }
}

namespace {

const QString auteur = QStringLiteral("l'équipe du projet Suites numériques");

} // namespace

void TForm1::MenuItem2Click() {
    // Whom to write to is the school's to say; no address is made up where it says none.
    QString texte = QStringLiteral("Ce logiciel vous est proposé par ") + auteur + u'.';
    if (const QString contact = contactDeLEcole(fichierConfigurationEcole); !contact.isEmpty())
        texte += QStringLiteral("\nContact de l'école : ") + contact;
    afficherMessage(texte, QStringLiteral(":/information.svg"));
}

bool TForm1::codeEnseignantDonne() {
    if (codeDonne_)
        return true;
    const auto empreinte = lireEmpreinteDuCode(fichierCode);
    if (!empreinte) {
        codeDonne_ = true; // no code set: everything opens, as it always did
        return true;
    }
    const auto code = demanderCode();
    if (!code)
        return false;
    if (!codeJuste(*code, *empreinte)) {
        afficherMessage(QStringLiteral("Ce code n'est pas le bon."));
        return false;
    }
    codeDonne_ = true;
    return true;
}

void TForm1::oublierLeCodeSansFenetreDeLEnseignant(bool suiviOuvert) {
    // On a pupil's computer the code opens the teacher's windows, not the rest of the run: once
    // the last of them is closed, it is asked again.
    if (!suiviOuvert && ui_->Param->isHidden())
        codeDonne_ = false;
}

void TForm1::MenuItem9Click() {
    if (!codeEnseignantDonne())
        return;
    // A game's result still held is written first: the overview shows what the files hold.
    ecrireResultatEnAttente();
    // One overview window at a time, beside the game (not modal); opened again, it is read anew.
    if (!suivi_) {
        suivi_ = new FenetreSuivi(
            etat.dossierEleves, etat.dossierParam, [this] { terminer(); }, this);
        suivi_->setAttribute(Qt::WA_DeleteOnClose);
        // Half destroyed by then: nothing of the overview is read, only that it is gone.
        connect(suivi_, &QObject::destroyed, this,
                [this] { oublierLeCodeSansFenetreDeLEnseignant(false); });
        connect(suivi_, &FenetreSuivi::classeModifiee, this, gardee(this, &TForm1::Toutdebut));
    } else {
        suivi_->actualiser();
    }
    suivi_->show();
    suivi_->raise();
    suivi_->activateWindow();
}

void TForm1::afficherMessage(const QString& texte, const QString& image) {
    // A simple modal box with OK; its nested loop lets the timers tick, as the program expects.
    QMessageBox boite(QMessageBox::NoIcon, QStringLiteral("Suites numériques"), texte,
                      QMessageBox::Ok, this);
    boite.setObjectName(QStringLiteral("boiteMessage"));
    boite.setTextFormat(Qt::PlainText);
    if (!image.isEmpty())
        boite.setIconPixmap(dessinVectoriel(image, QSize(60, 60), devicePixelRatioF()));
    cadreDeFocus(&boite);
    boite.exec();
}

void TForm1::mousePressEvent(QMouseEvent* evenement) {
    QMainWindow::mousePressEvent(evenement);
    protege([this] { FormClick(); });
}

bool TForm1::focusNextPrevChild(bool suivant) {
    QWidget* devant = !ui_->Param->isHidden()    ? ui_->Param
                      : !ui_->Entree->isHidden() ? ui_->Entree
                                                 : nullptr;
    QWidget* depart = focusWidget();
    // Hiding the control that has the focus (a panel, the row) moves it on too: the program's
    // move, not the child's.
    const QScopedValueRollback parLeProgramme(focusDeplaceParLeProgramme_,
                                              focusDeplaceParLeProgramme_ ||
                                                  (depart && !depart->isVisible()));
    if (!devant || !depart)
        return QMainWindow::focusNextPrevChild(suivant);
    for (QWidget* w = depart;;) {
        w = suivant ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == depart)
            return true;
        if (devant->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this) &&
            (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy()) {
            w->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

void TForm1::closeEvent(QCloseEvent* evenement) {
    // The window closes only once the close handler has succeeded (a failed save keeps it open).
    evenement->ignore();
    if (protege([this] { FormClose(); }))
        evenement->accept();
}

bool TForm1::sortieComptee(QEvent* evenement) const {
    // A focus loss counts when the focus goes to another control of this window: not when a
    // combo box opens its list, a message box opens, the menu bar is used or another
    // application is activated.
    const auto raison = static_cast<QFocusEvent*>(evenement)->reason();
    if (raison == Qt::PopupFocusReason || raison == Qt::ActiveWindowFocusReason ||
        raison == Qt::MenuBarFocusReason)
        return false;
    const QWidget* nouveau = QApplication::focusWidget();
    return nouveau && nouveau->window() == this;
}

bool TForm1::filtrerTouche(QLineEdit* champ, QKeyEvent* touche) const {
    // Judges printable characters only: Tab, Delete, arrows and the like pass. The limit of three
    // characters applies to typing only; text set by the program is never cut.
    const QString texte = touche->text();
    bool imprimable = false;
    for (QChar c : texte) {
        if (!c.isPrint())
            continue;
        imprimable = true;
        if (!caractereAdmis(c))
            return true;
    }
    return imprimable && champ->text().size() >= 3 && !champ->hasSelectedText();
}

bool TForm1::eventFilter(QObject* objet, QEvent* evenement) {
    if (enDestruction_)
        return QMainWindow::eventFilter(objet, evenement);
    const QEvent::Type type = evenement->type();
    suivreLesEcrans(objet, type);
    if (objet == ui_->ComboBox1 || objet == ui_->ComboBox1->lineEdit())
        preparerLaListe(evenement);
    if (type == QEvent::KeyPress && toucheQuiAgit(objet, static_cast<QKeyEvent*>(evenement)))
        return true;
    if (type == QEvent::FocusIn &&
        (qobject_cast<QPushButton*>(objet) || objet == CheckLireAVoixHaute))
        protege([&] { direLaCommande(objet, static_cast<QFocusEvent*>(evenement)->reason()); });
    if (QLineEdit* boite = caseDeLaRangee(objet))
        return evenementDUneCase(boite, evenement);
    const bool avale = evenementDuPanneau(objet, evenement);
    return avale || QMainWindow::eventFilter(objet, evenement);
}

QLineEdit* TForm1::caseDeLaRangee(QObject* objet) const {
    // The row's panel holds no other line editor than its boxes.
    auto* boite = qobject_cast<QLineEdit*>(objet);
    return boite && boite->parent() == ui_->Panel1 ? boite : nullptr;
}

void TForm1::suivreLesEcrans(QObject* objet, QEvent::Type type) {
    if (objet == ui_->Entree && type == QEvent::Paint && !premierDessinFait_)
        QTimer::singleShot(0, this, gardee(this, &TForm1::apresLePremierDessin));
    // A screen the entry panel covered gets its look as it is first uncovered, before it paints.
    if (objet == ui_->Entree && type == QEvent::HideToParent)
        mettreEnPlace(Ecran::Jeu);
    if (objet == ui_->Param && type == QEvent::ShowToParent)
        mettreEnPlace(Ecran::Param);
    if (objet == ui_->Fini && type == QEvent::ShowToParent)
        mettreEnPlace(Ecran::Fini);
    if (objet == ui_->Param && type == QEvent::HideToParent)
        oublierLeCodeSansFenetreDeLEnseignant(!suivi_.isNull());
}

void TForm1::preparerLaListe(QEvent* evenement) {
    const QEvent::Type type = evenement->type();
    if (!premierDessinFait_ && (type == QEvent::KeyPress || type == QEvent::InputMethod ||
                                type == QEvent::MouseButtonPress))
        gardee(this, &TForm1::apresLePremierDessin)(); // a key typed at once is kept
    // The prompt is typed over, whether the focus came by Tab, by a click or by nothing at all
    // (keys reach a window no window manager activated).
    if (type == QEvent::FocusIn ||
        (type == QEvent::KeyPress && !static_cast<QKeyEvent*>(evenement)->text().isEmpty() &&
         static_cast<QKeyEvent*>(evenement)->text().at(0).isPrint()))
        selectionnerLInvitation();
}

bool TForm1::toucheQuiAgit(QObject* objet, QKeyEvent* touche) {
    const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
    auto* bouton = qobject_cast<QPushButton*>(objet);
    if (entree && bouton && boutonsAuClavier().contains(bouton)) {
        // Enter (the keypad's too) presses the focused button, as Space does; held down, it
        // presses it once.
        if (!touche->isAutoRepeat() && bouton->isEnabled() && bouton->isVisibleTo(this))
            bouton->click();
        return true;
    }
    if (objet == ui_->ComboBox1 && entree && ui_->BitBtn1->isEnabled() &&
        !ui_->Entree->isHidden()) {
        // A pupil chosen, Enter goes on to "Jouer" (and says it), as Tab would.
        ui_->BitBtn1->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (objet == ui_->Edit2 && entree) {
        // The name typed, Enter registers it as "Inscrire" does.
        protege([this] { Button5Click(); });
        return true;
    }
    // The row is played from the keyboard: Tab goes round it, Enter checks it.
    QLineEdit* boite = caseDeLaRangee(objet);
    const bool dansLaRangee = boite || objet == ui_->BitBtn6 || objet == BoutonEcouter;
    const bool tab = touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab;
    if (dansLaRangee && tab &&
        tabulerDansLaRangee(static_cast<QWidget*>(objet), touche->key() == Qt::Key_Backtab))
        return true;
    if (boite && entree) {
        protege([&] { entreeDansUneCase(boite); });
        return true;
    }
    return false;
}

bool TForm1::evenementDUneCase(QLineEdit* boite, QEvent* evenement) {
    bool avale = false;
    const QEvent::Type type = evenement->type();
    if (type == QEvent::FocusIn)
        protege([&] { direLaCase(boite, static_cast<QFocusEvent*>(evenement)->reason()); });
    if (type == QEvent::KeyPress)
        protege([&] { avale = keyPressCEdit(boite, static_cast<QKeyEvent*>(evenement)); });
    else if (type == QEvent::MouseButtonDblClick)
        protege([&] { dblClicCEdit(boite); });
    return avale;
}

bool TForm1::evenementDuPanneau(QObject* objet, QEvent* evenement) {
    bool avale = false;
    const QEvent::Type type = evenement->type();
    if (type == QEvent::MouseButtonDblClick) {
        if (objet == ui_->Edit2)
            protege([this] { Edit2DblClick(); });
        else if (objet == ui_->Edit3)
            protege([this] { Edit3DblClick(); });
        else if (objet == ui_->Edit4)
            protege([this] { Edit4DblClick(); });
    }
    if (type == QEvent::KeyPress && objet == ui_->Edit3)
        protege([&] { avale = Edit3KeyPress(static_cast<QKeyEvent*>(evenement)); });
    if (type == QEvent::KeyPress && objet == ui_->Edit4)
        protege([&] { avale = Edit4KeyPress(static_cast<QKeyEvent*>(evenement)); });
    if (type == QEvent::FocusOut && sortieComptee(evenement)) {
        if (objet == ui_->ComboBox2)
            protege([this] { ComboBox2Exit(); });
        else if (objet == ui_->Edit3)
            protege([this] { Edit3Exit(); });
        else if (objet == ui_->TrackBar1)
            protege([this] { TrackBar1Exit(); });
        else if (objet == ui_->Edit4)
            protege([this] { Edit4Exit(); });
    }
    return avale;
}
