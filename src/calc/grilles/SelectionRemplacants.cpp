/*
 * Supports the choice of a replacement teacher, from the window's answers to the foldable list of
 * candidates. The window is reached through a registered extension, and the routines fall back to
 * a "nothing chosen" result without it. Candidate rows live in one list and are never moved: a row
 * number is its position plus one, and orders are computed on demand as lists of those numbers.
 * Display order follows the category tree and drives folding, whereas visible order keeps the
 * unfolded rows and sorts them by their sort value. Ranks and Count refer to the visible order, so
 * they must not be used as row numbers.
 */
#include "calc/grilles/SelectionRemplacants.h"

#include "calc/contrats/FournisseursGrilles.h"
#include "core/comparaisons/Comparaisons.h"
#include "core/objets/DictionnaireExtensions.h"

#include <algorithm>

bool TReponseAnticipee::GetReponse(int32_t AQuestion, int32_t &AReponse) {
    // The mapping zeroes its output for an absent key: the answer is left untouched here.
    int32_t reponse = 0;
    if (!FReponses.TryGetValue(AQuestion, reponse)) return false;
    AReponse = reponse;
    return true;
}

void TReponseAnticipee::SetReponse(int32_t AQuestion, int32_t AReponse) {
    FReponses.SetValue(AQuestion, AReponse);
}

namespace {

// Looked up each time: the window registers it only while it exists.
TPtr<IFournisseurAccesFicheRemplacant> FicheRemplacant() {
    TPtr<IFournisseurAccesFicheRemplacant> f;
    TryGetExtension<IFournisseurAccesFicheRemplacant>(f);
    return f;
}

} // namespace

bool ChoisirRemplacant(uint32_t ARef, uint32_t ARef2, uint32_t ANumero1, uint32_t ANumero2,
                       uint32_t AOptions) {
    const TPtr<IFournisseurAccesFicheRemplacant> f = FicheRemplacant();
    if (!f) return false;
    // Both flags start false, so a window that sets neither counts as no choice. Only choisi
    // decides the result.
    bool gere = false, choisi = false;
    f->OuvrirFicheRemplacant(ARef, ARef2, ANumero1, ANumero2, AOptions, gere, choisi);
    return choisi;
}

uint32_t RemplacantChoisi(uint32_t ACours) {
    const TPtr<IFournisseurAccesFicheRemplacant> f = FicheRemplacant();
    if (!f) return cAucunRemplacant;
    QList<uint32_t> professeurs;
    bool ouverte = false, trouve = false;
    f->GetRemplacantsChoisis(ACours, professeurs, ouverte, trouve);
    if (!trouve || professeurs.isEmpty()) return cAucunRemplacant;
    // A single teacher is returned by number, while two or more, such as 12 and 15, give
    // cPlusieursRemplacants. Callers must test both special values before using the result as a
    // teacher number.
    return professeurs.size() == 1 ? professeurs.first() : cPlusieursRemplacants;
}

// Option 8 starts from every diagnostic and removes two. The other options start from a fixed list
// of eight, and options 1 to 5 each remove one: option 3 no longer accepts
// DiagRemplacementHorsTrou and keeps seven. Any other value, such as 0 or 6, keeps all eight.
TypeDiagnostics DiagnosticsAcceptesParDefaut(uint8_t AOption) {
    if (AOption == 8) {
        TypeDiagnostics tous = TypeDiagnostics::Plein();
        tous.Exclure(DiagAbsenceRessource);
        tous.Exclure(DiagJourFerie);
        return tous;
    }
    TypeDiagnostics r{DiagOccupePermanence,
                      DiagOccupePermanenceVerrouillee,
                      DiagRemplacementHorsTrou,
                      DiagRemplacementHorsJourneePresence,
                      DiagRemplacementHorsDemiJourneePresence,
                      DiagRemplacementHorsPriorite1,
                      DiagRemplacementHorsPriorite2,
                      DiagRemplacementHorsMemeSitePresence};
    switch (AOption) {
    case 1: r.Exclure(DiagRemplacementHorsPriorite1); break;
    case 2: r.Exclure(DiagRemplacementHorsPriorite2); break;
    case 3: r.Exclure(DiagRemplacementHorsTrou); break;
    case 4: r.Exclure(DiagRemplacementHorsJourneePresence); break;
    case 5: r.Exclure(DiagRemplacementHorsDemiJourneePresence); break;
    default: break;
    }
    return r;
}

// --- Candidate rows ---

QString TypeAffichageSelectionRemplacants::NomAffiche() const {
    if (!InfosCategories.EstCategorie) return StrRessource;
    QString nom;
    // The context holds the names of the levels above as well; Niveau selects the heading's own. A
    // level without a name gives an empty text.
    InfosCategories.ContexteArborescent.TryGetValue(uint32_t(InfosCategories.Niveau), nom);
    return nom;
}

namespace {

// Compares instead of subtracting, because a difference could overflow or, for unsigned values,
// wrap: 1 - 2 would come out as a large positive number.
template <class T> int32_t Signe(const T &A, const T &B) { return (A > B) - (A < B); }

// Orders rows as a tree: priority first, then category names level by level down to the shallower
// of the two rows. Rows of one branch need the same ValTriPrioritaire, or they sort apart from
// their heading.
int32_t ComparerContextes(const TypeInfosCategories &A, const TypeInfosCategories &B) {
    if (const int32_t r = Signe(A.ValTriPrioritaire, B.ValTriPrioritaire)) return r;
    for (int32_t niveau = 0; niveau <= std::min(A.Niveau, B.Niveau); ++niveau) {
        QString a, b;
        const bool avecA = A.ContexteArborescent.TryGetValue(uint32_t(niveau), a);
        const bool avecB = B.ContexteArborescent.TryGetValue(uint32_t(niveau), b);
        // A level present comes before a level absent.
        if (avecA != avecB) return avecA ? -1 : 1;
        int32_t r = 0;
        ComparerTexteTri(a, b, r);
        if (r) return r;
    }
    // When all shared levels match, the shallower row comes first. A heading at level 0 named A
    // thus precedes a level 1 row whose context also begins with A, which BasculerDeploiement
    // relies on.
    return Signe(A.Niveau, B.Niveau);
}

} // namespace

int32_t
TAffichageSelectionRemplacants::ComparerAffichage(const TypeAffichageSelectionRemplacants &A,
                                                  const TypeAffichageSelectionRemplacants &B) {
    // Tested before the values themselves, since 0 marks an ordinary row and would otherwise sort
    // first. Values 0, 5 and 2 come out as 2, 5, 0.
    if (A.EstConventionnelle() != B.EstConventionnelle()) return A.EstConventionnelle() ? -1 : 1;
    if (const int32_t r = Signe(A.ValeurConventionnelle, B.ValeurConventionnelle)) return r;
    if (const int32_t r = ComparerContextes(A.InfosCategories, B.InfosCategories)) return r;
    int32_t r = 0;
    ComparerTexteTri(A.StrRessource, B.StrRessource, r);
    return r;
}

// AContexte replaces whatever category data ALigne carried. The value returned is the new row's
// number, the size of the list after the addition.
int32_t TAffichageSelectionRemplacants::Ajouter(const TypeAffichageSelectionRemplacants &ALigne,
                                                const TypeInfosCategories &AContexte) {
    TypeAffichageSelectionRemplacants l = ALigne;
    l.InfosCategories = AContexte;
    FLignes.append(l);
    return int32_t(FLignes.size());
}

bool TAffichageSelectionRemplacants::GetLigne(int32_t ANumero,
                                              TypeAffichageSelectionRemplacants &ALigne) const {
    if (ANumero < 1 || ANumero > FLignes.size()) return false;
    ALigne = FLignes[ANumero - 1];
    return true;
}

// Replaces the entire row, category data included, so a caller changing one field should start
// from GetLigne to keep the level and the visible and unfolded states.
bool TAffichageSelectionRemplacants::Modifier(int32_t ANumero,
                                              const TypeAffichageSelectionRemplacants &ALigne) {
    if (ANumero < 1 || ANumero > FLignes.size()) return false;
    FLignes[ANumero - 1] = ALigne;
    return true;
}

QList<int32_t> TAffichageSelectionRemplacants::OrdreAffichage() const {
    QList<int32_t> r;
    for (int32_t i = 1; i <= FLignes.size(); ++i) r.append(i);
    // Stable, so rows that compare equal stay in the order they were added.
    std::stable_sort(r.begin(), r.end(), [this](int32_t A, int32_t B) {
        return ComparerAffichage(FLignes[A - 1], FLignes[B - 1]) < 0;
    });
    return r;
}

// Rows 1, 2 and 3 with sort values 30, 10 and 20, row 2 being hidden, give 3 then 1. The category
// tree plays no part in this order.
QList<int32_t> TAffichageSelectionRemplacants::OrdreVisible() const {
    QList<int32_t> r;
    for (int32_t i = 1; i <= FLignes.size(); ++i)
        if (FLignes[i - 1].InfosCategories.EstVisible) r.append(i);
    std::stable_sort(r.begin(), r.end(), [this](int32_t A, int32_t B) {
        return FLignes[A - 1].FChampTri < FLignes[B - 1].FChampTri;
    });
    return r;
}

int32_t TAffichageSelectionRemplacants::Count() const { return int32_t(OrdreVisible().size()); }

// The order is rebuilt on each call, so the rank holds only until a row is added, modified or
// folded. A resource under a folded heading gives 0, like an unknown one; if several visible rows
// carry the number, the first wins.
int32_t TAffichageSelectionRemplacants::RangDe(uint32_t ANumeroRessource) const {
    const QList<int32_t> visibles = OrdreVisible();
    for (int32_t i = 0; i < visibles.size(); ++i)
        if (FLignes[visibles[i] - 1].NumeroRessource == ANumeroRessource) return i + 1;
    return 0;
}

// Matches the resource name exactly, not the category name that NomAffiche gives for a heading.
int32_t TAffichageSelectionRemplacants::RangDeNom(const QString &ANom) const {
    const QList<int32_t> visibles = OrdreVisible();
    for (int32_t i = 0; i < visibles.size(); ++i)
        if (FLignes[visibles[i] - 1].StrRessource == ANom) return i + 1;
    return 0;
}

bool TAffichageSelectionRemplacants::BasculerDeploiement(int32_t ANumero) {
    if (ANumero < 1 || ANumero > FLignes.size()) return false;
    TypeInfosCategories &tete = FLignes[ANumero - 1].InfosCategories;
    if (!tete.EstCategorie) return false;
    tete.EstDeployee = !tete.EstDeployee;
    // Display order is required here: it places the contents of a heading right after it, whatever
    // order the rows were added in.
    const QList<int32_t> ordre = OrdreAffichage();
    const qsizetype depuis = ordre.indexOf(ANumero);
    for (qsizetype i = depuis + 1; i < ordre.size(); ++i) {
        TypeInfosCategories &l = FLignes[ordre[i] - 1].InfosCategories;
        // The first row at the same level or higher ends the branch. For levels 0, 1, 2, 1, 0,
        // toggling the first row reaches the next three and stops at the last.
        if (l.Niveau <= tete.Niveau) break;
        // Headings below are folded in both directions, so opening shows just the next level. In
        // that example the two level 1 rows appear and the level 2 row stays hidden until its own
        // heading is opened.
        l.EstDeployee = false;
        l.EstVisible = tete.EstDeployee && l.Niveau == tete.Niveau + 1;
    }
    return true;
}

// Hidden rows keep the tick they had, so ticking or clearing everything affects only what is
// unfolded at that moment.
void TAffichageSelectionRemplacants::Cocher(bool AValeur) {
    for (TypeAffichageSelectionRemplacants &l : FLignes)
        if (l.InfosCategories.EstVisible && !l.EstConventionnelle()) l.EnvoiCourrier = AValeur;
}

// Visibility is checked again on reading: a ticked row that gets folded away leaves the result,
// and comes back with its tick once shown again.
TypeEnsembleCardinal TAffichageSelectionRemplacants::RessourcesCochees() const {
    TypeEnsembleCardinal r;
    for (const TypeAffichageSelectionRemplacants &l : FLignes)
        if (l.InfosCategories.EstVisible && !l.EstConventionnelle() && l.EnvoiCourrier)
            r.Add(l.NumeroRessource);
    return r;
}
