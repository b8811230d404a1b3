/*
 * Builds and keeps the display options of the timetable grids: pixel sizes, one set of paint
 * colours per theme, behaviour and diagnostic colours. Starting values come from the Defaut()
 * functions, which read the screen metrics and the skin at the time of the call. The derived
 * classes then adjust them through Actualiser, which runs one hook per group of options, each hook
 * calling its parent's first. Assign climbs the same chain and copies what both objects have in
 * common, and CreateClone relies on it. The course grid options add legends, either shared or
 * stored per kind of resource.
 */
#include "calc/grille/OptionsGrille.h"

#include "calc/contrats/MetriquesEcranGrille.h"
#include "calc/grille/ProprietesGrille.h"
#include "core/objets/DictionnaireExtensions.h"

#include <cmath>
#include <cstdlib>

namespace {

// The skin's values before any skin is loaded.
constexpr TColor cPanelDefaut = TColor(0x00E2E2E2);
constexpr TColor cTexteDefaut = TColor(0x00776E6B);
constexpr TColor cClaireDefaut = TColor(0x00E2E2E2);

// The result of the lookup is dropped because the pointer tells the same thing: it stays null when
// no skin is registered, and the callers test it. The skin is looked up on each call, so one
// registered later is seen by the next call, while colours already copied into options do not
// follow it.
TPtr<ICouleursSkinGrille> Skin() {
    TPtr<ICouleursSkinGrille> s;
    TSingletonDictionnaireExtensions::TryGetExtension(s);
    return s;
}

TColor CouleurPanel() {
    const TPtr<ICouleursSkinGrille> s = Skin();
    return s ? s->GetCouleurFondPanel() : cPanelDefaut;
}

TColor CouleurTexte() {
    const TPtr<ICouleursSkinGrille> s = Skin();
    return s ? s->GetCouleurTexte() : cTexteDefaut;
}

TColor CouleurClaire() {
    const TPtr<ICouleursSkinGrille> s = Skin();
    return s ? s->GetCouleurClaire() : cClaireDefaut;
}

// The fallback values are neutral: 96 and 14 are also the divisors used by the two conversions
// below, so sizes come out unscaled.
void Metriques(int32_t &APixelsParPouce, int32_t &AHauteurZero) {
    TPtr<IMetriquesEcranGrille> m;
    if (TSingletonDictionnaireExtensions::TryGetExtension(m)) {
        APixelsParPouce = m->GetPixelsParPouce();
        AHauteurZero = m->GetHauteurTexteZero();
    } else {
        APixelsParPouce = 96;
        AHauteurZero = 14;
    }
}

// A * B / C rounded half away from zero, in 64 bits.
int32_t MulDiv(int32_t A, int32_t B, int32_t C) {
    // The Windows function of the same name also answers -1 for a zero divisor.
    if (C == 0) return -1;
    const int64_t p = int64_t(A) * B;
    // Half the divisor is added on absolute values and the sign put back afterwards, so both signs
    // round alike. 5 * 144 / 96 is 7.5: (720 + 48) / 96 gives 8, and -5 gives -8.
    const int64_t q = (std::llabs(p) + std::llabs(C) / 2) / std::llabs(C);
    return int32_t((p < 0) != (C < 0) ? -q : q);
}

} // namespace

// At 120 pixels per inch, 19 becomes 23.75 and so 24; at 96 it stays 19.
int32_t ConvertirSelonDPI(int32_t APixels) {
    int32_t ppp = 96;
    int32_t zero = 14;
    Metriques(ppp, zero);
    return MulDiv(APixels, ppp, 96);
}

// Fonts follow the measured height of the text, not the pixel density, which only decides whether
// to scale at all. Above 96 pixels per inch, with a measured height of 21, size 7 gives 10.5 and
// is rounded to 11. At 96 or below the size is returned as it is, whatever the height.
int32_t ConvertirTailleFonteSelonDPI(int32_t ATaille) {
    int32_t ppp = 96;
    int32_t zero = 14;
    Metriques(ppp, zero);
    if (ppp <= 96) return ATaille;
    return int32_t(std::lround(double(ATaille) * zero / 14.0));
}

// The numbers are pixels at 96 per inch, scaled once when the structure is built. Rounding is done
// on each value separately, so proportions can shift a little: at 144 per inch a margin of 1
// becomes 2 while a bar of 4 becomes 6.
TypeOptionsGrilleTaille TypeOptionsGrilleTaille::Defaut() {
    TypeOptionsGrilleTaille t;
    t.MARGE_CELLULE = ConvertirSelonDPI(1);
    t.BORDURE_CADRE_MAX = ConvertirSelonDPI(4);
    t.BORDURE_CADRE_MIN = ConvertirSelonDPI(1);
    t.MARGE_LIGNES_SPECIALES = ConvertirSelonDPI(1);
    t.SCROLLBAR_SIZE = ConvertirSelonDPI(19);
    t.MIN_TAILLE_TRANCHE = ConvertirSelonDPI(40);
    t.MAX_TAILLE_TRANCHE = ConvertirSelonDPI(60);
    t.MIN_TAILLE_HORAIRE = ConvertirSelonDPI(11);
    t.MAX_TAILLE_HORAIRE = ConvertirSelonDPI(20);
    t.MAX_TAILLE_LEGENDE_TRANCHE = ConvertirSelonDPI(120);
    t.EPAISSEUR_MARQUE_BLOC_PARTIEL = ConvertirSelonDPI(1);
    t.EPAISSEUR_SEPARATEUR_PLAGES = ConvertirSelonDPI(6);
    t.MARGE_SUPP_LEGENDE_PLAGE = ConvertirSelonDPI(5);
    t.MIN_ONGLET = ConvertirSelonDPI(12);
    t.MAX_ONGLET = ConvertirSelonDPI(20);
    return t;
}

TypeOptionsGrillePaint TypeOptionsGrillePaint::Defaut() {
    TypeOptionsGrillePaint p;
    p.TAILLE_POLICE_BLOC = ConvertirTailleFonteSelonDPI(7);
    p.TAILLE_POLICE_LIBELLE = ConvertirTailleFonteSelonDPI(7);
    p.MIN_TAILLE_POLICE_GRILLE = ConvertirTailleFonteSelonDPI(6);
    p.DECALAGE_LIBELLE_HORAIRE = ConvertirSelonDPI(4);
    // The panel and text colours are read once and shared by the members below, which keeps them
    // identical within one set.
    const TColor panel = CouleurPanel();
    const TColor texte = CouleurTexte();
    p.COULEUR_FOND_PANEL = panel;
    p.COULEUR_FOND_GRILLE = TColor(0x00DCDBD9);
    p.COULEUR_LIGNES_GRILLE = TColor(0x00848484);
    p.COULEUR_LIGNES_GRILLE_SECONDAIRE = TColor(0x00848484);
    p.COULEUR_MARQUE_BLOC_PARTIEL = panel;
    p.COULEUR_CADRE_SELECTION = TColor(0xFF00000Du);
    p.COULEUR_CADRE_SELECTION_AUX = TColor(0x0000FFFF);
    p.COULEUR_DEFAUT_BLOC = TColor(0x00E1E1E1);
    p.COULEUR_ONGLET_SELECTIONNE_COURANT = TColor(0x0000FFFF);
    p.COULEUR_ONGLET_SELECTIONNE_CACHE = TColor(0x00B0FFFF);
    p.COULEUR_ONGLET_COURANT = TColor(0x00FFFFFF);
    p.COULEUR_ONGLET_CACHE = TColor(0xFF00000Fu);
    p.COULEUR_FOND_ONGLET = panel;
    p.COULEUR_HACHURE_ONGLET = TColor(0x00808080);
    p.COULEUR_SOUS_ONGLET = TColor(0x00D8D8D8);
    p.COULEUR_LEGENDE_HORAIRE = texte;
    p.COULEUR_LEGENDE_TRANCHE = texte;
    p.COULEUR_LEGENDE_PLAGE = texte;
    p.FOND_LEGENDE_PLAGE = CouleurClaire();
    p.COULEUR_MIJOURNEE = TColor(0x009540B5);
    p.COULEUR_PAUSEDEJEUNER = TColor(0x0052E252);
    p.COULEUR_PAUSE = TColor(0x0017D2F4);
    p.CELLULE_PERMUTABLE = TColor(0x00FF00FF);
    return p;
}

// --- TOptionsGrille ---

TOptionsGrille::TOptionsGrille() : Taille(TypeOptionsGrilleTaille::Defaut()) {
    const TypeOptionsGrillePaint std = TypeOptionsGrillePaint::Defaut();
    // The themes start as equal copies, then the diagnostic theme alone gets its own background,
    // with both kinds of grid lines in the panel colour.
    FPaint = {std, std, std};
    FPaint[cThemeDiag].COULEUR_FOND_GRILLE = TColor(0x00808080);
    FPaint[cThemeDiag].COULEUR_LIGNES_GRILLE = std.COULEUR_FOND_PANEL;
    FPaint[cThemeDiag].COULEUR_LIGNES_GRILLE_SECONDAIRE = std.COULEUR_FOND_PANEL;
    Diagnostic.COULEUR_EVAL_CRITIQUE = CouleurClaire();
}

TOptionsGrille::~TOptionsGrille() = default;

// The new object first computes its own defaults, then Assign replaces them all, so the clone
// carries the source's values and not those of the current skin or screen.
std::unique_ptr<TOptionsGrille> TOptionsGrille::CreateClone() const {
    auto r = std::make_unique<TOptionsGrille>();
    r->Assign(*this);
    return r;
}

void TOptionsGrille::Assign(const TOptionsGrille &ASource) {
    Taille = ASource.Taille;
    FPaint = ASource.FPaint;
    Comportement = ASource.Comportement;
    Diagnostic = ASource.Diagnostic;
}

// --- TOptionsGrilleDizudo ---

TOptionsGrilleDizudo::TOptionsGrilleDizudo(int32_t ATypeSkinData) { Actualiser(ATypeSkinData); }

// FTypeSkinData is passed on only because the constructor needs one. The refresh it runs is
// overwritten by Assign, which keeps any value changed since the source was built.
std::unique_ptr<TOptionsGrille> TOptionsGrilleDizudo::CreateClone() const {
    auto r = std::make_unique<TOptionsGrilleDizudo>(FTypeSkinData);
    r->Assign(*this);
    return r;
}

void TOptionsGrilleDizudo::Assign(const TOptionsGrille &ASource) {
    TOptionsGrille::Assign(ASource);
    // A source of the plain parent class has no skin type to give: its common options are copied
    // and this object keeps its own type.
    if (const auto *s = dynamic_cast<const TOptionsGrilleDizudo *>(&ASource))
        FTypeSkinData = s->FTypeSkinData;
}

// The hooks write over the present values without going back to Defaut(), so an option that no
// hook sets keeps what the constructor or Assign gave it, even after a change of skin.
void TOptionsGrilleDizudo::Actualiser(int32_t ATypeSkinData) {
    FTypeSkinData = ATypeSkinData;
    const TPtr<ICouleursSkinGrille> skin = Skin();
    // Without a skin the hooks still run, on an empty set of colours.
    const TJeuxCouleurs jeux = skin ? skin->GetJeuxCouleurs(ATypeSkinData) : TJeuxCouleurs();
    ActualiserPaintStd(jeux, FPaint[cThemeStd]);
    ActualiserPaintDiag(jeux, FPaint[cThemeDiag]);
    ActualiserPaintPermutation(jeux, FPaint[cThemePermutation]);
    ActualiserTaille(jeux, Taille);
    ActualiserComportement(jeux, Comportement);
    ActualiserDiagnostic(jeux, Diagnostic);
}

// These replace the values from Defaut() and are set as they stand, with no conversion for the
// screen.
void TOptionsGrilleDizudo::InitPaintCommun(TypeOptionsGrillePaint &APaint) {
    APaint.TAILLE_POLICE_BLOC = 8;
    APaint.TAILLE_POLICE_LIBELLE = 8;
    APaint.MIN_TAILLE_POLICE_GRILLE = 6;
    APaint.DECALAGE_LIBELLE_HORAIRE = 9;
}

void TOptionsGrilleDizudo::ActualiserPaintStd(const TJeuxCouleurs &,
                                              TypeOptionsGrillePaint &APaint) {
    InitPaintCommun(APaint);
}
void TOptionsGrilleDizudo::ActualiserPaintDiag(const TJeuxCouleurs &,
                                               TypeOptionsGrillePaint &APaint) {
    InitPaintCommun(APaint);
}
void TOptionsGrilleDizudo::ActualiserPaintPermutation(const TJeuxCouleurs &,
                                                      TypeOptionsGrillePaint &APaint) {
    InitPaintCommun(APaint);
}
// Does nothing at this level, so the sizes stay those of Defaut(). It gives derived classes a
// parent version to call, as do the two hooks below.
void TOptionsGrilleDizudo::ActualiserTaille(const TJeuxCouleurs &, TypeOptionsGrilleTaille &) {}
void TOptionsGrilleDizudo::ActualiserComportement(const TJeuxCouleurs &,
                                                  TypeOptionsGrilleComportement &) {}
void TOptionsGrilleDizudo::ActualiserDiagnostic(const TJeuxCouleurs &,
                                                TypeOptionsGrilleDiagnostic &) {}

// --- Block contents ---

void TypeOptionsContenuBlocDizudo::InitDefaut() {
    PoliceRubrique.Nom = QStringLiteral("Arial");
    PoliceRubrique.Taille = 8;
    PoliceRubrique.bTailleAuto = true;
    PoliceRubrique.Styles = {TypeStylePolice::fsBold};
    bUneRubriqueParLigne = true;
    ComposantesAvecGroupe = false;
    bSansBandeau = false;
}

// Compared member by member: a field added to the structure must be added here too, or two options
// differing only by it would pass as equal.
bool operator==(const TypeOptionsContenuBlocDizudo &A, const TypeOptionsContenuBlocDizudo &B) {
    return A.PoliceRubrique.Nom == B.PoliceRubrique.Nom &&
           A.PoliceRubrique.Taille == B.PoliceRubrique.Taille &&
           A.PoliceRubrique.bTailleAuto == B.PoliceRubrique.bTailleAuto &&
           A.PoliceRubrique.Styles == B.PoliceRubrique.Styles &&
           A.bUneRubriqueParLigne == B.bUneRubriqueParLigne &&
           A.ComposantesAvecGroupe == B.ComposantesAvecGroupe && A.bSansBandeau == B.bSansBandeau;
}

// --- TOptionsGrilleDizudoTav ---

TOptionsGrilleDizudoTav::TOptionsGrilleDizudoTav(int32_t ATypeSkinData)
    : TOptionsGrilleDizudo(ATypeSkinData) {
    // The parent's constructor ran its own hooks only: these are run again.
    Actualiser(ATypeSkinData);
    // Set here and not in a hook, so a later Actualiser leaves the chosen block contents alone.
    FOptionsContenuBloc.InitDefaut();
}

std::unique_ptr<TOptionsGrille> TOptionsGrilleDizudoTav::CreateClone() const {
    auto r = std::make_unique<TOptionsGrilleDizudoTav>(FTypeSkinData);
    r->Assign(*this);
    return r;
}

// Each level of Assign tests the source for its own class. A source from higher up the chain
// therefore gives what it has, and the block contents here stay untouched.
void TOptionsGrilleDizudoTav::Assign(const TOptionsGrille &ASource) {
    TOptionsGrilleDizudo::Assign(ASource);
    if (const auto *s = dynamic_cast<const TOptionsGrilleDizudoTav *>(&ASource))
        FOptionsContenuBloc = s->FOptionsContenuBloc;
}

// The parent goes first because its values are the base that this level completes. The legend
// background is read again from the skin at each run, unlike the panel colours, which date from
// construction.
void TOptionsGrilleDizudoTav::InitPaintCommun(TypeOptionsGrillePaint &APaint) {
    TOptionsGrilleDizudo::InitPaintCommun(APaint);
    APaint.COULEUR_LEGENDE_HORAIRE = 0;
    APaint.COULEUR_LEGENDE_TRANCHE = 0;
    APaint.COULEUR_LEGENDE_PLAGE = 0;
    APaint.FOND_LEGENDE_PLAGE = CouleurClaire();
}

// The grid colours come from the display properties and only for the standard theme; the
// diagnostic and permutation themes keep theirs. They are copied here, so a change in the
// properties shows only after the next Actualiser.
void TOptionsGrilleDizudoTav::ActualiserPaintStd(const TJeuxCouleurs &AJeux,
                                                 TypeOptionsGrillePaint &APaint) {
    TOptionsGrilleDizudo::ActualiserPaintStd(AJeux, APaint);
    const TProprietesGrille &proprietes = TPropAffVuzGrille::GetPropGrille();
    APaint.COULEUR_FOND_GRILLE = proprietes.CouleurDe(TPCG_Fond);
    APaint.COULEUR_LIGNES_GRILLE = proprietes.CouleurDe(TPCG_Ligne);
    APaint.COULEUR_LIGNES_GRILLE_SECONDAIRE = APaint.COULEUR_LIGNES_GRILLE;
}

// Replaces the 6 and 11 of Defaut() by 4 and 9. Only these two sizes are computed again for the
// current screen on each refresh.
void TOptionsGrilleDizudoTav::ActualiserTaille(const TJeuxCouleurs &AJeux,
                                               TypeOptionsGrilleTaille &ATaille) {
    TOptionsGrilleDizudo::ActualiserTaille(AJeux, ATaille);
    ATaille.EPAISSEUR_SEPARATEUR_PLAGES = ConvertirSelonDPI(4);
    ATaille.MIN_TAILLE_HORAIRE = ConvertirSelonDPI(9);
}

void TOptionsGrilleDizudoTav::ActualiserDiagnostic(const TJeuxCouleurs &AJeux,
                                                   TypeOptionsGrilleDiagnostic &ADiagnostic) {
    TOptionsGrilleDizudo::ActualiserDiagnostic(AJeux, ADiagnostic);
    // COULEUR_EVAL_CRITIQUE is not touched and keeps the light colour given by the constructor.
    ADiagnostic.COULEUR_EVAL_EXCLUE = TColor(0x00FFFF80);
    ADiagnostic.COULEUR_EVAL_PEDAGOGIQUE = TColor(0x00FFFF80);
}

// --- Meeting grids ---

void TOptionsGrilleRencontreDizudoTav::SetLegendes(std::span<const TypeLegendeRencontre> ALegendes,
                                                   bool AAvecCouleurDesiderata) {
    // The legends are copied, so the caller's array need not outlive the call.
    FLegendesRencontre = QList<TypeLegendeRencontre>(ALegendes.begin(), ALegendes.end());
    FAvecCouleurDesiderata = AAvecCouleurDesiderata;
}

// --- Course grids ---

namespace {

// Parts and pupils share the entry of classes. Both the writing and the reading of the dictionary
// go through here, so legends set for EleveEx are found again under PartieEx, and the last one set
// wins for all three.
TypeGenreRessourceEx GenreStocke(TypeGenreRessourceEx AGenre) {
    return AGenre == PartieEx || AGenre == EleveEx ? ClasseEx : AGenre;
}

} // namespace

std::unique_ptr<TOptionsGrille> TOptionsGrilleCoursDizudoTav::CreateClone() const {
    auto r = std::make_unique<TOptionsGrilleCoursDizudoTav>(FTypeSkinData);
    r->Assign(*this);
    return r;
}

void TOptionsGrilleCoursDizudoTav::Assign(const TOptionsGrille &ASource) {
    TOptionsGrilleDizudoTav::Assign(ASource);
    const auto *s = dynamic_cast<const TOptionsGrilleCoursDizudoTav *>(&ASource);
    if (!s) return;
    FLegendesCours = s->FLegendesCours;
    FTypeFondCouleurCours = s->FTypeFondCouleurCours;
    // Emptied before the test, so that a source without a dictionary leaves none here and the
    // shared legends apply again.
    FDictLegendesEtFondTranches.reset();
    // The map itself is duplicated, so changing the legends of a clone does not reach the source.
    if (s->FDictLegendesEtFondTranches)
        FDictLegendesEtFondTranches =
            std::make_unique<std::map<TypeGenreRessourceEx, TypeLegendesEtCouleurFond>>(
                *s->FDictLegendesEtFondTranches);
}

// Sets the shared legends, which the getters use only when Entree finds nothing. The result says
// whether anything differs from before, the order of the legends included, so the comparison must
// come before the two assignments.
bool TOptionsGrilleCoursDizudoTav::SetLegendes(std::span<const TypeLegendeCours> ALegendes,
                                               TypeFondCouleurCours AFond) {
    const QList<TypeLegendeCours> legendes(ALegendes.begin(), ALegendes.end());
    const bool change = legendes != FLegendesCours || AFond != FTypeFondCouleurCours;
    FLegendesCours = legendes;
    FTypeFondCouleurCours = AFond;
    return change;
}

bool TOptionsGrilleCoursDizudoTav::SetLegendes(TypeGenreRessourceEx AGenre,
                                               std::span<const TypeLegendeCours> ALegendes,
                                               TypeFondCouleurCours AFond) {
    // The dictionary is created by the first legends set for a kind. Until then its absence sends
    // the getters to the shared ones.
    if (!FDictLegendesEtFondTranches)
        FDictLegendesEtFondTranches =
            std::make_unique<std::map<TypeGenreRessourceEx, TypeLegendesEtCouleurFond>>();
    const QList<TypeLegendeCours> legendes(ALegendes.begin(), ALegendes.end());
    const auto [p, nouvelle] =
        FDictLegendesEtFondTranches->try_emplace(GenreStocke(AGenre), TypeLegendesEtCouleurFond());
    // A new entry always counts as a change, even when the values given equal the defaults it was
    // created with. A first call with no legends thus returns true, and the same call repeated
    // returns false.
    const bool change = nouvelle || p->second.FLegendesCours != legendes ||
                        p->second.FTypeFondCouleurCours != AFond;
    p->second = {legendes, AFond};
    return change;
}

const TypeLegendesEtCouleurFond *
TOptionsGrilleCoursDizudoTav::Entree(TypeGenreRessourceEx AGenre) const {
    // InvalideEx is how a caller asks for the shared legends even when the dictionary is filled.
    if (!FDictLegendesEtFondTranches || AGenre == InvalideEx ||
        FDictLegendesEtFondTranches->empty())
        return nullptr;
    // A kind with no entry of its own takes the first one in key order, which is the smallest kind
    // and not the first one set. The pointer leads into the map, so it must not be kept across an
    // Assign, which discards that map.
    const auto p = FDictLegendesEtFondTranches->find(GenreStocke(AGenre));
    return p != FDictLegendesEtFondTranches->end() ? &p->second
                                                   : &FDictLegendesEtFondTranches->begin()->second;
}

QList<TypeLegendeCours>
TOptionsGrilleCoursDizudoTav::GetLegendesCours(TypeGenreRessourceEx AGenre) const {
    // The legends are returned by value, so the caller's list stays usable after the entry is
    // changed.
    const TypeLegendesEtCouleurFond *e = Entree(AGenre);
    return e ? e->FLegendesCours : FLegendesCours;
}

TypeFondCouleurCours
TOptionsGrilleCoursDizudoTav::GetTypeFondCouleurCours(TypeGenreRessourceEx AGenre) const {
    // The same lookup as for the legends, so for a given kind the background and the legends come
    // from the same entry, or both from the shared values.
    const TypeLegendesEtCouleurFond *e = Entree(AGenre);
    return e ? e->FTypeFondCouleurCours : FTypeFondCouleurCours;
}
