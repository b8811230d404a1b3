/*
 * Turns the constraints between two subjects into display lines, then sorts them and answers
 * questions about their cells. In class mode a line is a pair of subjects over the chosen classes;
 * in subject mode it is one class for a chosen pair. A setter triggers a rebuild, which fills
 * FLignes, indexes it by key in FCles and ends by sorting. FCles and FTri both hold article
 * numbers, which are positions in FLignes counted from 1, so the lines themselves must never be
 * reordered. Cells keep only constraint numbers: states, values and sort keys are read again from
 * the base when asked for.
 */
#include "calc/grilles/AffichageContrainteMatiereClasse.h"

#include "core/comparaisons/Comparaisons.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/Matiere.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesCoursDeRessource.h"

#include <QMap>

#include <algorithm>

namespace {

struct TColonne {
    const char16_t *Nom;
    TypeIncompatibiliteMatiereClasse Genre;
    TypeAsymetrie Direction;
};

// Rows are looked up by column number, so they must stay in the order of
// TypeColonneContrainteMatiereClasse; a swapped row would give a column the name and kind of
// another. Rien marks the three columns that show a subject or a class. SuccessionInterdite and
// OrdreHebdo take three rows each: one for both directions together, then one for each direction.
constexpr TColonne cColonnes[cNombreColonnesContrainteMatiere] = {
    {u"colContrainteMatiereMatA", Rien, asAB},
    {u"colContrainteMatiereMatB", Rien, asAB},
    {u"colContrainteMatiereClasse", Rien, asAB},
    {u"colContrainteMatiereMemeDemiJournee", MemeDemiJournee, asAB},
    {u"colContrainteMatiereMemeJournee", MemeJournee, asAB},
    {u"colContrainteMatiereDeuxJours", DeuxJours, asAB},
    {u"colContrainteMatiereEcartDj", EcartDj, asAB},
    {u"colContrainteMatiereSuccessionInterdite", SuccessionInterdite, asAB},
    {u"colContrainteMatiereSuccessionInterditeAB", SuccessionInterdite, asAB},
    {u"colContrainteMatiereSuccessionInterditeBA", SuccessionInterdite, asBA},
    {u"colContrainteMatiereMaxHDemiJournee", MaxHDemiJournee, asAB},
    {u"colContrainteMatiereMaxHJournee", MaxHJournee, asAB},
    {u"colContrainteMatiereOrdreHebdo", OrdreHebdo, asAB},
    {u"colContrainteMatiereOrdreHebdoAB", OrdreHebdo, asAB},
    {u"colContrainteMatiereOrdreHebdoBA", OrdreHebdo, asBA},
    {u"colContrainteMatiereSuccessionImposee", SuccessionImposee, asAB},
};

bool EstColonne(int32_t AColonne) {
    return AColonne >= 0 && AColonne < cNombreColonnesContrainteMatiere;
}

int32_t Comparer(const QString &A, const QString &B) {
    int32_t r = 0;
    ComparerTexteTri(A, B, r);
    return r;
}

} // namespace

// A number outside the table answers Rien, as the subject and class columns do, so callers need no
// range check of their own.
TypeIncompatibiliteMatiereClasse IncompatibiliteDeColonne(int32_t AColonne) {
    return EstColonne(AColonne) ? cColonnes[AColonne].Genre : Rien;
}

TypeAsymetrie AsymetrieDeColonne(int32_t AColonne) {
    return EstColonne(AColonne) ? cColonnes[AColonne].Direction : asAB;
}

// These columns merge both directions of their kind. Their row in cColonnes says asAB, so code
// that reads only the direction would miss the asBA half; sorting and the collectors test this
// first.
bool EstColonneCombinee(int32_t AColonne) {
    return AColonne == colContrainteMatiereSuccessionInterdite ||
           AColonne == colContrainteMatiereOrdreHebdo;
}

QString NomDeColonne(TypeColonneContrainteMatiereClasse AColonne) {
    return EstColonne(AColonne) ? QString::fromUtf16(cColonnes[AColonne].Nom) : QString();
}

// An unknown name falls back to colContrainteMatiereMatA, so the result is a valid column whatever
// the text.
TypeColonneContrainteMatiereClasse ColonneDeNom(const QString &ANom) {
    for (int32_t c = 0; c < cNombreColonnesContrainteMatiere; ++c)
        if (ANom == QString::fromUtf16(cColonnes[c].Nom))
            return TypeColonneContrainteMatiereClasse(c);
    return colContrainteMatiereMatA;
}

// The union covers both directions and every kind. A number that ReconstruireMatiere stored in two
// cells comes out once.
TypeEnsembleCardinal TypeAffContrainteMatiereClasse::NumerosContraintes() const {
    TypeEnsembleCardinal r;
    for (const auto &direction : TabContraintes)
        for (const TypeEnsembleCardinal &cellule : direction) r.Add(cellule);
    return r;
}

// --- Creation and rebuilds ---

TAffichageContrainteMatiereClasse::TAffichageContrainteMatiereClasse(TBaseViVur &ABase,
                                                                     bool AModeClasse)
    : FBase(&ABase), FModeClasse(AModeClasse),
      FColonneTri(AModeClasse ? colContrainteMatiereMatA : colContrainteMatiereClasse) {}

// The mode is fixed at creation and decides the first sort column: subject A here, the class in
// subject mode. It also decides what the keys of FCles mean.
TAffichageContrainteMatiereClasse
TAffichageContrainteMatiereClasse::CreateModeClasse(TBaseViVur &ABase) {
    return TAffichageContrainteMatiereClasse(ABase, true);
}

TAffichageContrainteMatiereClasse
TAffichageContrainteMatiereClasse::CreateModeMatiere(TBaseViVur &ABase) {
    return TAffichageContrainteMatiereClasse(ABase, false);
}

void TAffichageContrainteMatiereClasse::SetColonneTri(TypeColonneContrainteMatiereClasse AColonne) {
    if (AColonne == FColonneTri) return;
    FColonneTri = AColonne;
    // Changing the column does not rebuild the lines, so article numbers stay valid and only the
    // ranks move.
    RecalculerTri();
}

void TAffichageContrainteMatiereClasse::SetMatieres(uint32_t AMatiereA, uint32_t AMatiereB,
                                                    bool AExtraitsSeulement) {
    FMatiereA = AMatiereA;
    FMatiereB = AMatiereB;
    FExtraitsSeulement = AExtraitsSeulement;
    // With either subject at 0 the choice is stored but the lines remain those of the previous
    // build. This belongs to subject mode: the rebuild keys lines by class, whereas lookups in
    // class mode expect keys made from a pair.
    if (AMatiereA != 0 && AMatiereB != 0) ReconstruireMatiere();
}

void TAffichageContrainteMatiereClasse::SetClasses(std::span<const uint32_t> AClasses,
                                                   bool AMatieresSuivies) {
    // FClasses has two uses: it filters the constraints during the rebuild, and it is the
    // reference against which EtatContrainte decides whether a cell is complete.
    FClasses.Assign(AClasses);
    FMatieresSuivies = AMatieresSuivies;
    ReconstruireClasse();
}

// True only when the first subject sorts strictly after the second, by label and then by code. On
// a full tie, as for a subject paired with itself, it is false and the pair keeps the order stored
// in the constraint.
bool TAffichageContrainteMatiereClasse::MatiereApres(uint32_t AMatiere1, uint32_t AMatiere2) const {
    TypeMatiere m1{}, m2{};
    FBase->XiMatiere->Lire(AMatiere1, m1);
    FBase->XiMatiere->Lire(AMatiere2, m2);
    const int32_t c = Comparer(m1.Libelle, m2.Libelle);
    return c != 0 ? c > 0 : Comparer(m1.Code, m2.Code) > 0;
}

TypeEnsembleCardinal TAffichageContrainteMatiereClasse::MatieresDeClasse(uint32_t AClasse) const {
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 62);
    return FBase->RequetesCoursDeRessource->MatieresDeRessource(TypeDateEffet::MakeAnnuel,
                                                                TypeGenreRessource::Classe, AClasse,
                                                                annee, TypeEnsembleStatut::Plein());
}

namespace {

// A subject that cannot be read gives an empty label, so its line is still built.
QString LibelleMatiere(TBaseViVur &ABase, uint32_t AMatiere) {
    TypeMatiere m{};
    return ABase.XiMatiere->Lire(AMatiere, m) ? m.Libelle : QString();
}

QString NomClasse(TBaseViVur &ABase, uint32_t AClasse) {
    TypeClasse c{};
    return ABase.XiClasse->Lire(AClasse, c) ? c.Nom : QString();
}

} // namespace

// Groups the constraints of the chosen classes by pair of subjects. Lines are born from
// constraints here, so a pair without one has no line, unlike subject mode where each kept class
// gets a line from the start.
void TAffichageContrainteMatiereClasse::ReconstruireClasse() {
    FLignes.clear();
    FCles.clear();
    // Each class's subjects once per rebuild.
    QHash<uint32_t, TypeEnsembleCardinal> suivies;
    TXiContrainteMatiereClasse &table = *FBase->XiContrainteMatiereClasse;
    for (const uint32_t n : table.TousLesNumeros()) {
        const TypeContrainteMatiereClasse c = table.GetExistant(n);
        if (c.NumeroClasse == 0 || !FClasses.Contains(c.NumeroClasse)) continue;
        if (FMatieresSuivies) {
            auto it = suivies.find(c.NumeroClasse);
            if (it == suivies.end())
                it = suivies.insert(c.NumeroClasse, MatieresDeClasse(c.NumeroClasse));
            // The class must follow both subjects. The second lookup is useless when a subject is
            // paired with itself.
            if (!it->Contains(c.NumeroMatiere1) ||
                (c.NumeroMatiere2 != c.NumeroMatiere1 && !it->Contains(c.NumeroMatiere2)))
                continue;
        }
        // The subject that sorts first becomes A of the line, whichever way the constraint was
        // stored. With subject 1 "Maths" and subject 2 "Anglais", MatiereApres is true: the line
        // is Anglais/Maths and the number goes under asBA. A constraint stored as Anglais then
        // Maths joins the same line under asAB.
        const TypeAsymetrie direction =
            MatiereApres(c.NumeroMatiere1, c.NumeroMatiere2) ? asBA : asAB;
        const uint32_t a = direction == asBA ? c.NumeroMatiere2 : c.NumeroMatiere1;
        const uint32_t b = direction == asBA ? c.NumeroMatiere1 : c.NumeroMatiere2;
        uint32_t article = FCles.value(Cle(a, b), 0);
        // Article numbers start at 1, which leaves 0 free to mean that the pair has no line yet.
        if (article == 0) {
            TypeAffContrainteMatiereClasse l;
            l.NumeroMatiere1 = a;
            l.NumeroMatiere2 = b;
            l.estDouble = a != b;
            l.strNomMatiere1 = LibelleMatiere(*FBase, a);
            l.strNomMatiere2 = LibelleMatiere(*FBase, b);
            FLignes.append(l);
            article = uint32_t(FLignes.size());
            FCles.insert(Cle(a, b), article);
        }
        // The reference must be taken after the append above, which may move the lines in memory.
        TypeAffContrainteMatiereClasse &l = FLignes[article - 1];
        l.NumerosClasses.Add(c.NumeroClasse);
        // The test keeps the index inside TabContraintes. A constraint of a kind past Rien still
        // creates its line and adds its class, but fills no cell.
        if (c.Incompatibilite <= Rien) l.TabContraintes[direction][c.Incompatibilite].Add(n);
    }
    Trier();
}

// Works in two passes: first one line for each real class, even without constraints, so that an
// empty cell can be shown; then the constraints of the chosen pair are attached to those lines.
void TAffichageContrainteMatiereClasse::ReconstruireMatiere() {
    FLignes.clear();
    FCles.clear();
    TXiClasse &classes = *FBase->XiClasse;
    for (const uint32_t classe : classes.EnsembleNumerosClassesReelles()) {
        TypeClasse c{};
        if (!classes.Lire(classe, c) || (FExtraitsSeulement && !c.EstExtrait)) continue;
        TypeAffContrainteMatiereClasse l;
        l.NumeroClasse = classe;
        l.NumerosClasses = {classe};
        l.NumeroMatiere1 = FMatiereA;
        l.NumeroMatiere2 = FMatiereB;
        l.strNomClasse = c.Nom;
        FLignes.append(l);
        FCles.insert(classe, uint32_t(FLignes.size()));
    }
    TXiContrainteMatiereClasse &table = *FBase->XiContrainteMatiereClasse;
    for (const uint32_t n : table.TousLesNumeros()) {
        const TypeContrainteMatiereClasse c = table.GetExistant(n);
        if (c.NumeroClasse == 0) continue;
        // The pair matches in either order. If the same subject was chosen twice both tests hold,
        // and the direction below comes out as asAB.
        const bool ab = c.NumeroMatiere1 == FMatiereA && c.NumeroMatiere2 == FMatiereB;
        const bool ba = c.NumeroMatiere1 == FMatiereB && c.NumeroMatiere2 == FMatiereA;
        if (!ab && !ba) continue;
        const uint32_t article = FCles.value(c.NumeroClasse, 0);
        // Lines exist only for the kept classes.
        if (article == 0 || c.Incompatibilite > Rien) continue;
        TypeAffContrainteMatiereClasse &l = FLignes[article - 1];
        const TypeAsymetrie direction = c.NumeroMatiere1 == FMatiereA ? asAB : asBA;
        l.TabContraintes[direction][c.Incompatibilite].Add(n);
        // A subject that may not follow itself has no first and second, so the number goes in both
        // cells and the two direction columns agree.
        if (c.Incompatibilite == SuccessionInterdite && c.NumeroMatiere1 == c.NumeroMatiere2)
            l.TabContraintes[direction == asAB ? asBA : asAB][c.Incompatibilite].Add(n);
    }
    Trier();
}

// Only the labels of the sort column are refreshed. For a constraint column RemplirLibelle changes
// nothing, and the new sort alone picks up the current state of the base.
void TAffichageContrainteMatiereClasse::RecalculerTri() {
    for (TypeAffContrainteMatiereClasse &l : FLignes) RemplirLibelle(FColonneTri, l);
    Trier();
}

// Sorts article numbers instead of lines, because FCles refers to positions in FLignes. The sort
// is stable, so lines equal on every criterion stay in the order they were built.
void TAffichageContrainteMatiereClasse::Trier() {
    FTri.clear();
    for (uint32_t n = 1; n <= uint32_t(FLignes.size()); ++n) FTri.append(n);
    std::stable_sort(FTri.begin(), FTri.end(), [this](uint32_t A, uint32_t B) {
        return ComparerLignes(FLignes[A - 1], FLignes[B - 1]) < 0;
    });
}

// --- Reading lines ---

bool TAffichageContrainteMatiereClasse::LireLigne(int32_t ARang,
                                                  TypeAffContrainteMatiereClasse &ALigne) const {
    if (ARang < 1 || ARang > FTri.size()) return false;
    // Two steps lead from rank to line. If FTri holds 3, 1, 2, rank 1 gives article 3, which is
    // FLignes[2]. A rank out of range leaves ALigne untouched.
    ALigne = FLignes[FTri[ARang - 1] - 1];
    return true;
}

TypeAffContrainteMatiereClasse TAffichageContrainteMatiereClasse::Ligne(int32_t ARang) const {
    TypeAffContrainteMatiereClasse l;
    LireLigne(ARang, l);
    return l;
}

uint32_t
TAffichageContrainteMatiereClasse::NumeroDeCle(const TypeAffContrainteMatiereClasse &ALigne) const {
    // Finds the line with the same key as ALigne, for instance after a rebuild, and answers its
    // article number, not its rank; 0 means none. In class mode the pair is tried in both orders,
    // since the caller's A and B may be the reverse of the line's. For a single subject the
    // swapped key would be the same, so the second lookup is spared.
    if (!FModeClasse) return NumeroDeClasse(ALigne.NumeroClasse);
    const uint32_t n = NumeroDeMatieres(ALigne.NumeroMatiere1, ALigne.NumeroMatiere2);
    if (n != 0 || ALigne.NumeroMatiere1 == ALigne.NumeroMatiere2) return n;
    return NumeroDeMatieres(ALigne.NumeroMatiere2, ALigne.NumeroMatiere1);
}

uint32_t TAffichageContrainteMatiereClasse::NumeroDeClasse(uint32_t AClasse) const {
    // FCles holds class numbers in one mode and pair keys in the other. Answering 0 in the wrong
    // mode prevents a class number from matching a pair key by chance.
    return FModeClasse ? 0 : FCles.value(AClasse, 0);
}

uint32_t TAffichageContrainteMatiereClasse::NumeroDeMatieres(uint32_t AMatiereA,
                                                             uint32_t AMatiereB) const {
    return FModeClasse ? FCles.value(Cle(AMatiereA, AMatiereB), 0) : 0;
}

// --- Cells ---

uint8_t TAffichageContrainteMatiereClasse::EtatContrainte(
    const TypeAffContrainteMatiereClasse &ALigne, TypeAsymetrie ADirection,
    TypeIncompatibiliteMatiereClasse AGenre, uint32_t &AValeur) const {
    // The result is 0 when no readable constraint fills the cell, 1 when some class of FClasses
    // lacks one, and 2 when all have one. AValeur receives the value they share, 0 if there is
    // none, or cValeursMultiples.
    AValeur = 0;
    TypeEnsembleCardinal classes;
    // Rien stands for a group here: all the kinds from MemeDemiJournee to EcartDj are examined as
    // if they shared one cell. This relies on their order in the enumeration.
    const int32_t premier = AGenre == Rien ? MemeDemiJournee : AGenre;
    const int32_t dernier = AGenre == Rien ? EcartDj : AGenre;
    for (int32_t g = premier; g <= dernier; ++g)
        for (const uint32_t n : ALigne.TabContraintes[ADirection][g]) {
            TypeContrainteMatiereClasse c{};
            const bool lue = FBase->XiContrainteMatiereClasse->Lire(n, c);
            if (lue) classes.Add(c.NumeroClasse);
            // A 0 means no value and is ignored below. Values 0, 4, 4 give 4, whereas 4, 6, 4 give
            // cValeursMultiples, which the last 4 does not undo.
            uint32_t valeur = 0;
            if (g == MaxHDemiJournee || g == MaxHJournee || g == EcartDj)
                valeur = lue ? c.MaxHeures : 0;
            else if (g == SuccessionImposee)
                valeur = lue ? uint32_t(c.GenreSuccessionImposee) : 0;
            // The first value stays; another one means several, for good.
            if (valeur == 0 || AValeur == cValeursMultiples) continue;
            if (AValeur == 0)
                AValeur = valeur;
            else if (AValeur != valeur)
                AValeur = cValeursMultiples;
        }
    if (classes.IsEmpty()) return 0;
    // With classes 4 and 7 chosen, a constraint for 4 alone gives 1 and constraints for both give
    // 2. When FClasses is empty the loop finds nothing lacking, so any constraint read gives 2.
    for (const uint32_t c : FClasses)
        if (!classes.Contains(c)) return 1;
    return 2;
}

// An order needs two different subjects, while an imposed succession concerns one subject with
// itself. The collectors use this to leave out lines where the column has no meaning.
bool TAffichageContrainteMatiereClasse::EstApplicable(const TypeAffContrainteMatiereClasse &ALigne,
                                                      TypeIncompatibiliteMatiereClasse AGenre) {
    const bool memes = ALigne.NumeroMatiere1 == ALigne.NumeroMatiere2;
    if (AGenre == OrdreHebdo) return !memes;
    if (AGenre == SuccessionImposee) return memes;
    return true;
}

int32_t
TAffichageContrainteMatiereClasse::ValeurDeTri(int32_t AColonne,
                                               const TypeAffContrainteMatiereClasse &ALigne) const {
    const TypeIncompatibiliteMatiereClasse genre = IncompatibiliteDeColonne(AColonne);
    if (genre == Rien) return 0;
    uint32_t vAB = 0, vBA = 0;
    const int32_t eAB = EtatContrainte(ALigne, asAB, genre, vAB);
    const int32_t eBA = EtatContrainte(ALigne, asBA, genre, vBA);
    // Each state runs from 0 to 2, so this gives 0 to 6 with more weight on AB: AB complete and BA
    // empty gives 4, the reverse gives 2.
    if (EstColonneCombinee(AColonne)) return 2 * eAB + eBA;
    if (AsymetrieDeColonne(AColonne) == asBA) return eBA;
    switch (genre) {
    // These kinds sort on their value and not on their state: a line where some classes have 4
    // ranks with one where all have 4.
    case MaxHDemiJournee:
    case MaxHJournee:
    case EcartDj:
        // Several values sort above every real number of places.
        return vAB == cValeursMultiples ? int32_t(FBase->ParametresGrille->GetPlacesParJour()) + 1
                                        : int32_t(vAB);
    case SuccessionImposee: {
        // Several values count as 3. With AB complete at value 1 and BA empty the key is 20 * 2 +
        // 1 = 41. As long as the values stay at 3 or below, they add at most 6 and cannot outweigh
        // a change of state, worth at least 10.
        const int32_t ab = vAB == cValeursMultiples ? 3 : int32_t(vAB);
        const int32_t ba = vBA == cValeursMultiples ? 3 : int32_t(vBA);
        return 20 * eAB + ab + 10 * eBA + ba;
    }
    default: return eAB;
    }
}

int32_t TAffichageContrainteMatiereClasse::ComparerSurColonne(
    int32_t AColonne, const TypeAffContrainteMatiereClasse &A,
    const TypeAffContrainteMatiereClasse &B) const {
    switch (AColonne) {
    case colContrainteMatiereMatA: return Comparer(A.strNomMatiere1, B.strNomMatiere1);
    case colContrainteMatiereMatB: return Comparer(A.strNomMatiere2, B.strNomMatiere2);
    case colContrainteMatiereClasse: return Comparer(A.strNomClasse, B.strNomClasse);
    // The operands are reversed so that constraint columns sort in descending order, the fullest
    // cells first, whereas the labels above sort in ascending order. With A at 2 and B at 0 the
    // result is -2, which places A first.
    default: return EstColonne(AColonne) ? ValeurDeTri(AColonne, B) - ValeurDeTri(AColonne, A) : 0;
    }
}

int32_t
TAffichageContrainteMatiereClasse::ComparerLignes(const TypeAffContrainteMatiereClasse &A,
                                                  const TypeAffContrainteMatiereClasse &B) const {
    // Ties on the chosen column are settled by subject A, subject B and then the class. If the
    // chosen column is one of these, comparing it again changes nothing.
    for (const int32_t c : {int32_t(FColonneTri), 0, 1, 2})
        if (const int32_t r = ComparerSurColonne(c, A, B); r != 0) return r;
    return 0;
}

bool TAffichageContrainteMatiereClasse::RemplirLibelle(
    int32_t AColonne, TypeAffContrainteMatiereClasse &ALigne) const {
    // False only means that the column does not exist. A constraint column answers true without
    // touching the line, as it has no label to fill.
    if (!EstColonne(AColonne)) return false;
    if (AColonne == colContrainteMatiereMatA)
        ALigne.strNomMatiere1 = LibelleMatiere(*FBase, ALigne.NumeroMatiere1);
    else if (AColonne == colContrainteMatiereMatB)
        ALigne.strNomMatiere2 = LibelleMatiere(*FBase, ALigne.NumeroMatiere2);
    else if (AColonne == colContrainteMatiereClasse)
        ALigne.strNomClasse = NomClasse(*FBase, ALigne.NumeroClasse);
    return true;
}

// --- Collectors ---

template <class F>
void TAffichageContrainteMatiereClasse::ParcourirLignes(const TypeEnsembleCardinal &ARangs,
                                                        F AFaire) const {
    // Main-index order: by key.
    QMap<uint64_t, uint32_t> parCle;
    // Going through a QMap visits the lines by ascending key, so what the collectors produce does
    // not depend on the sort column.
    for (auto it = FCles.cbegin(); it != FCles.cend(); ++it) parCle.insert(it.key(), it.value());
    // ARangs holds display ranks while the keys lead to articles, so FTri is inverted once: 3, 1,
    // 2 gives article 3 rank 1, article 1 rank 2 and article 2 rank 3.
    QHash<uint32_t, uint32_t> rangs;
    for (int32_t i = 0; i < FTri.size(); ++i) rangs.insert(FTri[i], uint32_t(i + 1));
    for (const uint32_t article : parCle)
        AFaire(FLignes[article - 1], ARangs.Contains(rangs.value(article)));
}

bool TAffichageContrainteMatiereClasse::ToutesCompletes(
    const TypeEnsembleCardinal &ARangs, bool ASelectionSeulement, TypeAsymetrie ADirection,
    TypeIncompatibiliteMatiereClasse AGenre) const {
    // Starts at true, so an empty selection counts as complete. ParcourirLignes cannot be stopped
    // midway; after the first incomplete line the remaining calls return at once and keep the
    // false.
    bool toutes = true;
    ParcourirLignes(ARangs, [&](const TypeAffContrainteMatiereClasse &l, bool ASelectionnee) {
        if (!toutes || (ASelectionSeulement && !ASelectionnee)) return;
        uint32_t v = 0;
        toutes = EtatContrainte(l, ADirection, AGenre, v) == 2;
    });
    return toutes;
}

void TAffichageContrainteMatiereClasse::ClassesDeColonne(
    const TypeEnsembleCardinal &ARangs, int32_t AColonne, TypeEnsembleCardinal &AClassesSelection,
    TypeEnsembleCardinal &AClassesToutes) const {
    AClassesSelection.Clear();
    AClassesToutes.Clear();
    const TypeIncompatibiliteMatiereClasse genre = IncompatibiliteDeColonne(AColonne);
    ParcourirLignes(ARangs, [&](const TypeAffContrainteMatiereClasse &l, bool ASelectionnee) {
        if (!EstApplicable(l, genre)) return;
        // NumeroClasse is set by ReconstruireMatiere alone, so these sets are meaningful in
        // subject mode.
        AClassesToutes.Add(l.NumeroClasse);
        if (ASelectionnee) AClassesSelection.Add(l.NumeroClasse);
    });
}

void TAffichageContrainteMatiereClasse::MatieresDeColonne(const TypeEnsembleCardinal &ARangs,
                                                          int32_t AColonne,
                                                          TypeListeCardinal &AMatieresASelection,
                                                          TypeListeCardinal &AMatieresBSelection,
                                                          TypeListeCardinal &AMatieresA,
                                                          TypeListeCardinal &AMatieresB) const {
    AMatieresASelection.Clear();
    AMatieresBSelection.Clear();
    AMatieresA.Clear();
    AMatieresB.Clear();
    const TypeIncompatibiliteMatiereClasse genre = IncompatibiliteDeColonne(AColonne);
    const bool combinee = EstColonneCombinee(AColonne);
    ParcourirLignes(ARangs, [&](const TypeAffContrainteMatiereClasse &l, bool ASelectionnee) {
        if (!EstApplicable(l, genre)) return;
        // Each call adds to the A and B lists together, so that they are filled in step and a pair
        // can be read across them.
        auto ajouter = [&](uint32_t A, uint32_t B) {
            AMatieresA.Add(A);
            AMatieresB.Add(B);
            if (ASelectionnee) {
                AMatieresASelection.Add(A);
                AMatieresBSelection.Add(B);
            }
        };
        ajouter(l.NumeroMatiere1, l.NumeroMatiere2);
        if (combinee) ajouter(l.NumeroMatiere2, l.NumeroMatiere1);
    });
}

void TAffichageContrainteMatiereClasse::ContraintesDeColonne(
    const TypeEnsembleCardinal &ARangs, int32_t AColonne,
    TypeEnsembleCardinal &AContraintesSelection, TypeEnsembleCardinal &AContraintesToutes) const {
    AContraintesSelection.Clear();
    AContraintesToutes.Clear();
    const TypeIncompatibiliteMatiereClasse genre = IncompatibiliteDeColonne(AColonne);
    const bool combinee = EstColonneCombinee(AColonne);
    const TypeAsymetrie direction = AsymetrieDeColonne(AColonne);
    ParcourirLignes(ARangs, [&](const TypeAffContrainteMatiereClasse &l, bool ASelectionnee) {
        // A copy is needed because the combined columns add the asBA cell to it. Their own
        // direction is asAB, so the two cells together cover the whole column.
        TypeEnsembleCardinal cellule = l.TabContraintes[direction][genre];
        if (combinee) cellule.Add(l.TabContraintes[asBA][genre]);
        AContraintesToutes.Add(cellule);
        if (ASelectionnee) AContraintesSelection.Add(cellule);
    });
}

TCardinalDynArray TAffichageContrainteMatiereClasse::MatieresNonSuivies() const {
    // An empty answer here means that the filter on followed subjects is off and nothing is
    // hidden. Otherwise a subject is listed only if none of the chosen classes follows it.
    if (!FMatieresSuivies) return {};
    TypeEnsembleCardinal suivies;
    for (const uint32_t c : FClasses) suivies.Add(MatieresDeClasse(c));
    TCardinalDynArray r;
    for (const uint32_t m : FBase->XiMatiere->TousLesNumeros())
        if (!suivies.Contains(m)) r.append(m);
    return r;
}
