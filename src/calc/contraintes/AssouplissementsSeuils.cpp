/*
 * Computes by how much a quantity exceeds the normal threshold of its family of rules, and how far
 * the margins kept in the calculator settings make up for it. DeltaSeuilNormal reads the limits of
 * the resource or of the subject constraint and fills the part of the delta its family uses:
 * places, free days, shortened days or worked half-days. AjusterDeltaPourSeuilPlus takes the
 * margins off that part in place and recomputes the verdict, so it must run once, on a fresh
 * normal delta. Subject rules also need a relation recorded per class and subject. The last
 * functions build the ordered set and edit those relations.
 */
#include "calc/contraintes/AssouplissementsSeuils.h"

#include "calc/contrats/ServiceParametresCalculateur.h"
#include "calc/contrats/ServiceRelationAssouplissementMatiereRessource.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "calc/noyau/Violable.h"
#include "core/socle/Exceptions.h"
#include "school/base/BaseViVur.h"
#include "school/classes/ContraintesRessources.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/ContrainteMatiereClasse.h"
#include "school/cours/JourDeCycle.h"
#include "school/cours/RelationAssouplissementMatiereRessource.h"
#include "school/occupation/RequetesContraintes.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesRessource.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr TypeGenreRessource GenreClasseSeuils = TypeGenreRessource::Classe;
constexpr TypeGenreRessource GenrePartieSeuils = TypeGenreRessource::PartieDivision;
constexpr TypeGenreRessource GenreProfSeuils = TypeGenreRessource::Professeur;

// A class part reads its class's limits; genres without limits read zeros.
TypeContraintesRessource ContraintesDe(TBaseViVur &ABase, TypeGenreRessource AGenre,
                                       uint32_t ANumero) {
    // The limits are queried for the class, so a part's number is replaced by its class's number
    // first.
    if (AGenre == GenrePartieSeuils) {
        AGenre = GenreClasseSeuils;
        ANumero = ABase.XiPartieDeClasse->GetNumeroClasse(ANumero);
    }
    if (AGenre != GenreProfSeuils && AGenre != GenreClasseSeuils) return TypeContraintesRessource{};
    return ABase.RequetesContraintes->ContraintesDeRessource(AGenre, ANumero);
}

QString LettrePlage(TypePlageViolation APlage) {
    switch (APlage) {
    case pvMatin: return u"M"_s;
    case pvSoir: return u"S"_s;
    case pvMatinOuSoir: return u"K"_s;
    case pvJournee: return u"J"_s;
    default: return QString();
    }
}

TypeDeltaSeuilViolation DeltaPlaces(int32_t AExces) {
    TypeDeltaSeuilViolation r;
    r.FPlacesSupp = AExces;
    // An excess of zero or less is within the threshold, and the negative value is kept: 4 places
    // against a limit of 6 give -2, respected; 7 give 1, exceeded.
    r.FRespecte = AExces < 1;
    return r;
}

bool EstMaxHoraireMatiere(TypeDiagnostic D) {
    // This range test relies on the declaration order of the diagnostics: one inserted between the
    // two bounds would join the family.
    return D >= DiagMaximumHoraireMatiereJourneeAB && D <= DiagMaximumHoraireMatiereMatinOuSoirQ;
}
bool EstIncompatibiliteMatieres(TypeDiagnostic D) {
    return D >= DiagMatieresIncompatiblesJournee && D <= DiagMatieresIncompatiblesDeuxJours;
}

} // namespace

// --- margins

int32_t TAssouplissementSeuils::Seuil1() const {
    return FBase.ParametresCalculateur->GetAssouplissementSeuil1(FGenre);
}
int32_t TAssouplissementSeuils::Seuil2() const {
    return FBase.ParametresCalculateur->GetAssouplissementSeuil2(FGenre);
}
void TAssouplissementSeuils::EcrireSeuil1(int32_t AVal) {
    ServiceParametresCalculateur(FBase).ModifierAssouplissement_SetSeuil1(FGenre, AVal);
}
void TAssouplissementSeuils::EcrireSeuils(int32_t ASeuil1, int32_t ASeuil2) {
    ServiceParametresCalculateur(FBase).ModifierAssouplissement_SetSeuils(FGenre, ASeuil1, ASeuil2);
}

// --- simple margin

void TAssouplissementSeuilSimple::MettreSeuilParDefaut(bool AForce) {
    // A margin of 0 would leave an active relaxation with nothing to give, so it becomes 1; a
    // margin already set survives unless AForce asks for the reset.
    if (AForce || Seuil1() == 0) EcrireSeuil1(1);
}

QString TAssouplissementSeuilSimple::StrSeuilPlus() const { return QString::number(Seuil1()); }

void TAssouplissementSeuilSimple::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation &ADelta) const {
    // An excess of 2 with a margin of 1 leaves 1 and is refused; with a margin of 2 it leaves 0
    // and passes. A second call on the same delta would take the margin off twice.
    ADelta.FPlacesSupp -= Seuil1();
    ADelta.FRespecte = ADelta.FPlacesSupp < 1;
}

bool TAssouplissementSeuilSimple::CalculerReincrement(uint32_t ACycle, int32_t APlace, bool AForcee,
                                                      const TypeViolationForcee &AContenuForce,
                                                      const TViolable *AViolable,
                                                      int32_t &AIncrement) const {
    if (TAssouplissement::CalculerReincrement(ACycle, APlace, AForcee, AContenuForce, AViolable,
                                              AIncrement))
        return true;
    const TValeursIntermediaires *vi =
        AViolable ? AViolable->ValeursIntermediairesResponsable : nullptr;
    const int32_t exces = vi ? vi->ValeurDepassement(ACycle, APlace) : 0;
    const int32_t seuil = Seuil1();
    // Same arithmetic as the forced case, with the margin as ceiling: margin 1 and excess 0 give
    // an increment of 2, excess 2 is refused. Without responsible values the excess counts as 0.
    // The switch is not read here.
    if (seuil < exces) return false;
    AIncrement = seuil - exces + 1;
    return true;
}

// --- maximum hours of a resource

namespace {

// The limit of the range: -1 for a range without one.
int32_t LimiteHoraire(const TypeContraintesRessource &C, TypePlageViolation APlage) {
    switch (APlage) {
    case pvMatin: return int32_t(C.MaxHeuresMatin);
    case pvSoir: return int32_t(C.MaxHeuresApresMidi);
    case pvMatinOuSoir: return int32_t(C.MaxHeuresMatin + C.MaxHeuresApresMidi);
    case pvJournee: return int32_t(C.MaxHeuresParJour);
    // -1 keeps a range without a limit apart from a real limit of 0: the delta then counts from 0,
    // while the display shows an error text.
    default: return -1;
    }
}

} // namespace

TypeDeltaSeuilViolation TAssouplissementMaxHoraireRessource::DeltaSeuilNormal(
    const TypeIdentiteViolation &AIdentite, const TypeQuantiteViolation &AQuantite) const {
    const int32_t limite =
        LimiteHoraire(ContraintesDe(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource),
                      AIdentite.FPlage);
    return DeltaPlaces(AQuantite.Places - std::max(limite, 0));
}

QString
TAssouplissementMaxHoraireRessource::StrSeuilNormal(const TypeIdentiteViolation &AIdentite) const {
    const int32_t limite =
        LimiteHoraire(ContraintesDe(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource),
                      AIdentite.FPlage);
    return limite < 0 ? u"!BUG!"_s : LettrePlage(AIdentite.FPlage) + QString::number(limite);
}

// --- pedagogical weights

int32_t TAssouplissementPoidsPedagogiques::Limite(TypePlageViolation APlage) const {
    TParametresCalculateur &p = *FBase.ParametresCalculateur;
    // The weight is multiplied by the places per sequence to compare with quantities in places: a
    // weight of 3 with 4 places per sequence allows 12. A range not listed below falls back on a
    // weight of 1.
    int32_t poids = 1;
    switch (APlage) {
    case pvMatin: poids = p.GetInfosPoidsLimiteMatin(); break;
    case pvSoir: poids = p.GetInfosPoidsLimiteApMidi(); break;
    case pvMatinOuSoir: poids = p.GetInfosPoidsLimiteMatin() + p.GetInfosPoidsLimiteApMidi(); break;
    case pvJournee: poids = p.GetInfosPoidsLimiteJournee(); break;
    default: break;
    }
    return int32_t(FBase.ParametresGrille->GetPlacesParSequence()) * poids;
}

TypeDeltaSeuilViolation
TAssouplissementPoidsPedagogiques::DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                                    const TypeQuantiteViolation &AQuantite) const {
    return DeltaPlaces(AQuantite.Places - Limite(AIdentite.FPlage));
}

QString
TAssouplissementPoidsPedagogiques::StrSeuilNormal(const TypeIdentiteViolation &AIdentite) const {
    const QString lettre = LettrePlage(AIdentite.FPlage);
    return lettre.isEmpty() ? u"!BUG!"_s : lettre + QString::number(Limite(AIdentite.FPlage));
}

bool TAssouplissementPoidsPedagogiques::CalculerReincrement(
    uint32_t ACycle, int32_t APlace, bool AForcee, const TypeViolationForcee &AContenuForce,
    const TViolable *AViolable, int32_t &AIncrement) const {
    if (TAssouplissementSeuilSimple::CalculerReincrement(ACycle, APlace, AForcee, AContenuForce,
                                                         AViolable, AIncrement))
        return true;
    if (!AViolable) return false;
    // Second chance: the largest excess over all the violable's sets of values must fit in the
    // margin, and the step is then 1 whatever room remains. Excesses of 0 and 1 with a margin of 1
    // pass. INT32_MIN marks that no set was found, which refuses instead of passing as a very low
    // excess.
    int32_t plusGrand = INT32_MIN;
    for (const TValeursIntermediaires *vi : AViolable->ToutesValeursIntermediaires)
        if (vi) plusGrand = std::max(plusGrand, vi->ValeurDepassement(ACycle, APlace));
    if (plusGrand == INT32_MIN || Seuil1() < plusGrand) return false;
    AIncrement = 1;
    return true;
}

// --- subject rules

TypeDeltaSeuilViolation
TAssouplissementMatieres::DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                           const TypeQuantiteViolation &AQuantite) const {
    const TypeDiagnostic d = AIdentite.FDiagnostic;
    // Each family has its own allowance: none for a succession, 1 for incompatible subjects, the
    // constraint's MaxHeures for the hour maximum. A constraint that is not found allows 0, so 2
    // places are then an excess of 2.
    if (d == DiagSuccessionMatiere) return DeltaPlaces(AQuantite.Places);
    if (EstIncompatibiliteMatieres(d)) return DeltaPlaces(AQuantite.Places - 1);
    if (EstMaxHoraireMatiere(d)) {
        const TypeContrainteMatiereClasse *c =
            FBase.XiContrainteMatiereClasse->Get(AIdentite.FNumeroContrainteMatiere);
        return DeltaPlaces(AQuantite.Places - (c ? int32_t(c->MaxHeures) : 0));
    }
    // A rule of none of the three families has no threshold to exceed.
    return DeltaPlaces(0);
}

QString TAssouplissementMatieres::StrSeuilNormal(const TypeIdentiteViolation &AIdentite) const {
    const TypeDiagnostic d = AIdentite.FDiagnostic;
    if (d == DiagSuccessionMatiere) return u"0"_s;
    if (EstIncompatibiliteMatieres(d)) return u"1"_s;
    if (EstMaxHoraireMatiere(d)) {
        const TypeContrainteMatiereClasse *c =
            FBase.XiContrainteMatiereClasse->Get(AIdentite.FNumeroContrainteMatiere);
        // The prefix comes from the kind of the constraint, not from the diagnostic: a half-day
        // maximum of 3 reads DJ3. A missing constraint or another kind gives the error text.
        if (c && c->Incompatibilite == MaxHDemiJournee)
            return u"DJ"_s + QString::number(c->MaxHeures);
        if (c && c->Incompatibilite == MaxHJournee) return u"J"_s + QString::number(c->MaxHeures);
        return u"!BUG!"_s;
    }
    return QString();
}

bool TAssouplissementMatieres::PourMatiere(TypeGenreRessource AGenre, uint32_t ANumero,
                                           uint32_t AMatiere) const {
    // The relation is looked up under the class genre, so a part is replaced by its class. The
    // diagnostic used is the one this relaxation was built with, not the violation's, so the
    // variants of a family share one relation.
    if (AGenre == GenrePartieSeuils) {
        AGenre = GenreClasseSeuils;
        ANumero = FBase.XiPartieDeClasse->GetNumeroClasse(ANumero);
    }
    return FBase.XiRelationAssouplissementMatiereRessource->Existe(FDiagnostic, GenreClasseSeuils,
                                                                   ANumero, AMatiere);
}

bool TAssouplissementMatieres::ConditionEnPlus(const TypeIdentiteViolation &AIdViolation) const {
    const TypeDiagnostic d = AIdViolation.FDiagnostic;
    const bool regleMatieres = d == DiagSuccessionMatiere || EstIncompatibiliteMatieres(d) ||
                               EstMaxHoraireMatiere(d) || d == DiagOrdreHebdo ||
                               d == DiagEnchainementImposeJournee ||
                               d == DiagEnchainementImposeDemiJournee || d == DiagMatieresEcartDj;
    // The list above is wider than the three families of DeltaSeuilNormal: weekly order, imposed
    // chaining and half-day gap rules also need the relation. Another diagnostic passes without
    // one.
    if (!regleMatieres) return true;
    const TypeContrainteMatiereClasse *c =
        FBase.XiContrainteMatiereClasse->Get(AIdViolation.FNumeroContrainteMatiere);
    // Without the constraint its subjects are unknown, so the answer is no. Otherwise both
    // subjects need their own relation: with subject 12 recorded and subject 30 not, the pair is
    // refused.
    if (!c) return false;
    return PourMatiere(AIdViolation.FGenreRessource, AIdViolation.FNumeroRessource,
                       c->NumeroMatiere1) &&
           PourMatiere(AIdViolation.FGenreRessource, AIdViolation.FNumeroRessource,
                       c->NumeroMatiere2);
}

// --- guaranteed free half-days

void TAssouplissementPLG::MettreSeuilParDefaut(bool AForce) {
    if (AForce || Seuil1() == 0) EcrireSeuil1(1);
}

QString TAssouplissementPLG::StrSeuilPlus() const { return QString::number(Seuil1()); }

TypeDeltaSeuilViolation
TAssouplissementPLG::DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                      const TypeQuantiteViolation &AQuantite) const {
    const TypeContraintesRessource c = FBase.RequetesContraintes->ContraintesDeRessource(
        GenreProfSeuils, AIdentite.FNumeroRessource);
    TypeDeltaSeuilViolation r;
    // Both counters start at the guarantee and go down as free time is found: what stays above 0
    // is missing. Half-days may go below 0, which is a surplus.
    int32_t jours = int32_t(c.JoursLibresGarantis), demiJours = int32_t(c.DemiJoursLibresGarantis);
    // Bounded by NombreJoursViole, the size of marque, even if the grid has more open days.
    const int32_t nbJours =
        std::min(int32_t(FBase.ParametresGrille->GetJoursOuvresParCycle()), NombreJoursViole);
    bool marque[NombreJoursViole] = {};
    auto libres = [&](int32_t j) {
        TypeSetDemiJournee r;
        for (TypeDemiJournee dj : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
            if (FBase.XiJourDeCycle->EstDemiJourneeLibre(dj, j)) r.Inclure(dj);
        return r;
    };
    // Three passes pay the day guarantee with days empty of courses, taking first those where the
    // calendar leaves no half-day free, then one, then both. A day used here is marked and gives
    // no half-days later. Days ignored for free days are passed over here only.
    for (int32_t k = 0; k <= 2 && jours > 0; ++k)
        for (int32_t j = 0; j < nbJours && jours > 0; ++j) {
            const TypeNbCoursDuJour &t = AQuantite.DemiJours[size_t(j)];
            const TypeSetDemiJournee l = libres(j);
            const int32_t n = (l.Contient(TypeDemiJournee::Matin) ? 1 : 0) +
                              (l.Contient(TypeDemiJournee::ApresMidi) ? 1 : 0);
            if (marque[j] || n != k || FBase.XiJourDeCycle->IgnorePourJoursLibres(j) ||
                t.TotalMatin || t.TotalMidi || t.TotalSoir)
                continue;
            --jours;
            marque[j] = true;
        }
    // On unmarked days an empty half-day counts unless the calendar already leaves it free. With 1
    // day and 2 half-days guaranteed, one empty day and one empty afternoon elsewhere leave 0 days
    // and 1 half-day missing, so the guarantee is not met.
    for (int32_t j = 0; j < nbJours; ++j) {
        if (marque[j]) continue;
        const TypeNbCoursDuJour &t = AQuantite.DemiJours[size_t(j)];
        const TypeSetDemiJournee l = libres(j);
        const bool matin = !l.Contient(TypeDemiJournee::Matin) && t.TotalMatin == 0;
        const bool soir = !l.Contient(TypeDemiJournee::ApresMidi) && t.TotalSoir == 0;
        if (matin) --demiJours;
        if (soir) --demiJours;
        // A midday course costs such a day one of its two halves: 2 taken off, 1 given back, so it
        // pays a single half-day.
        if (matin && soir && t.TotalMidi >= 1) ++demiJours;
    }
    r.FPLG.FNbJoursHorsGarantie = jours;
    r.FPLG.FNbDemiJoursHorsGarantie = demiJours;
    r.FRespecte = jours < 1 && demiJours < 1;
    return r;
}

void TAssouplissementPLG::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation &ADelta) const {
    const int32_t m = Seuil1();
    TypeDeltaSeuilPLG &d = ADelta.FPLG;
    if (m < 1) {
        ADelta.FRespecte = d.FNbJoursHorsGarantie <= 0 && d.FNbDemiJoursHorsGarantie < 1;
        return;
    }
    // Each unit of margin is worth one half-day: it turns a missing day into a missing half-day,
    // or else removes a half-day. One missing day therefore needs a margin of 2: (1, 0) becomes
    // (0, 1), then (0, 0).
    for (int32_t i = 0; i < m; ++i) {
        if (d.FNbJoursHorsGarantie > 0) {
            --d.FNbJoursHorsGarantie;
            ++d.FNbDemiJoursHorsGarantie;
        } else {
            --d.FNbDemiJoursHorsGarantie;
        }
    }
    ADelta.FRespecte = d.FNbJoursHorsGarantie < 1 && d.FNbDemiJoursHorsGarantie < 1;
}

QString TAssouplissementPLG::StrSeuilNormal(const TypeIdentiteViolation &AIdentite) const {
    const TypeContraintesRessource c = FBase.RequetesContraintes->ContraintesDeRessource(
        GenreProfSeuils, AIdentite.FNumeroRessource);
    QString r = u"J"_s + QString::number(c.JoursLibresGarantis) + u"DJ"_s +
                QString::number(c.DemiJoursLibresGarantis);
    QStringList ignores;
    // Ignored days are listed by their index, which starts at 0: 1 day, 2 half-days and day 2
    // ignored read J1DJ2 (sauf 2).
    for (int32_t j = 0; j < NombreJoursViole; ++j)
        if (FBase.XiJourDeCycle->IgnorePourJoursLibres(j)) ignores.append(QString::number(j));
    if (!ignores.isEmpty()) r += u" (sauf "_s + ignores.join(u',') + u") "_s;
    return r;
}

// --- guaranteed shortened days

void TAssouplissementJEG::MettreSeuilParDefaut(bool AForce) {
    if (AForce || Seuil1() == 0) EcrireSeuil1(1);
}

QString TAssouplissementJEG::StrSeuilPlus() const { return QString::number(Seuil1()); }

QString TAssouplissementJEG::StrSeuilNormal(const TypeIdentiteViolation &) const {
    // The display text of the guarantees comes with the display queries.
    return QString();
}

TypeDeltaSeuilViolation
TAssouplissementJEG::DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                      const TypeQuantiteViolation &AQuantite) const {
    int32_t tot = 0, tard = 0;
    const TypeGenreRessource g = AIdentite.FGenreRessource;
    if (g == GenreProfSeuils || g == GenreClasseSeuils || g == GenrePartieSeuils) {
        const TypeContraintesRessource c = ContraintesDe(FBase, g, AIdentite.FNumeroRessource);
        // A guarantee exists only when both its number of days and its number of hours are set;
        // otherwise its counter starts at 0 and is met from the outset.
        if (c.JoursEcourtesAuPlusTotGarantis && c.NombreHeuresEcourteesAuPlusTot)
            tot = int32_t(c.JoursEcourtesAuPlusTotGarantis);
        if (c.JoursEcourtesAuPlusTardGarantis && c.NombreHeuresEcourteesAuPlusTard > 0)
            tard = int32_t(c.JoursEcourtesAuPlusTardGarantis);
    }
    const int32_t nbJours =
        std::min(int32_t(FBase.ParametresGrille->GetJoursOuvresParCycle()), NombreJoursViole);
    for (int32_t j = 0; j < nbJours; ++j) {
        // A day with a total of 0 pays one day of the guarantee, and may pay both sides at once.
        // With 2 early days guaranteed and one such day, 1 is left and the threshold is exceeded.
        if (AQuantite.LimitesAuPlus[size_t(j)].TotalAuPlusTot == 0) --tot;
        if (AQuantite.LimitesAuPlus[size_t(j)].TotalAuPlusTard == 0) --tard;
    }
    TypeDeltaSeuilViolation r;
    r.FJEG.FNbJoursHorsGarantieAuPlusTot = tot;
    r.FJEG.FNbJoursHorsGarantieAuPlusTard = tard;
    r.FRespecte = tot < 1 && tard < 1;
    return r;
}

void TAssouplissementJEG::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation &ADelta) const {
    TypeDeltaSeuilJEG &d = ADelta.FJEG;
    if (d.FNbJoursHorsGarantieAuPlusTot > 0 || d.FNbJoursHorsGarantieAuPlusTard > 0)
        for (int32_t i = Seuil1(); i > 0; --i) {
            // Each unit goes to the side that lacks more, and to the late side on a tie. With 1
            // missing on each side, a margin of 1 leaves one early day missing and fails; a margin
            // of 2 clears both.
            if (d.FNbJoursHorsGarantieAuPlusTot > d.FNbJoursHorsGarantieAuPlusTard)
                --d.FNbJoursHorsGarantieAuPlusTot;
            else if (d.FNbJoursHorsGarantieAuPlusTard > 0)
                --d.FNbJoursHorsGarantieAuPlusTard;
        }
    ADelta.FRespecte = d.FNbJoursHorsGarantieAuPlusTot < 1 && d.FNbJoursHorsGarantieAuPlusTard < 1;
}

// --- worked half-days

void TAssouplissementDJT::MettreSeuilParDefaut(bool AForce) {
    // The defaults are written only when both margins are 0: a pair such as 0 and 2 is kept unless
    // AForce is set.
    if (AForce || (Seuil1() == 0 && Seuil2() == 0)) EcrireSeuils(1, 1);
}

QString TAssouplissementDJT::StrSeuilPlus() const {
    return QString::asprintf("m%d/s%d", Seuil1(), Seuil2());
}

TypeDeltaSeuilViolation
TAssouplissementDJT::DeltaSeuilNormal(const TypeIdentiteViolation &AIdentite,
                                      const TypeQuantiteViolation &AQuantite) const {
    int32_t m = 0, s = 0, n = 0, b = 0;
    for (const TypeNbCoursDuJour &j : AQuantite.DemiJours) {
        if (j.TotalMatin > 0) ++m;
        if (j.TotalSoir > 0) ++s;
        if (j.TotalMatin <= 0 && j.TotalSoir <= 0 && j.TotalMidi > 0) ++n;
        if (j.TotalMatin > 0 && j.TotalSoir > 0) ++b;
    }
    const TypeContraintesRessource c =
        ContraintesDe(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
    const int32_t maxM = int32_t(c.MaxMatinsTravailles), maxS = int32_t(c.MaxApresMidisTravailles);
    TypeDeltaSeuilViolation r;
    TypeDeltaSeuilDJT &d = r.FDJT;
    d.FDeltaMatinsTravailles = m - maxM;
    // A maximum of 8 works as no limit: an excess over it is erased, and StrSeuilNormal leaves it
    // out.
    if (d.FDeltaMatinsTravailles > 0 && maxM == 8) d.FDeltaMatinsTravailles = 0;
    d.FDeltaSoirsTravailles = s - maxS;
    if (d.FDeltaSoirsTravailles > 0 && maxS == 8) d.FDeltaSoirsTravailles = 0;
    // The total can be exceeded while each side is within its own limit: with 3 mornings and 2
    // afternoons allowed, 3 and 2 worked plus one midday-only day give 6 against 5, an excess of
    // 1.
    d.FDeltaDemiJoursTravailles = m + s + n - (maxM + maxS);
    // With TravailEnDemiJournee set, one day worked both morning and afternoon is already an
    // excess; otherwise full days are not limited.
    d.FDeltaJoursPleinsTravailles = c.TravailEnDemiJournee ? b : 0;
    r.FRespecte = d.FDeltaMatinsTravailles < 1 && d.FDeltaSoirsTravailles < 1 &&
                  d.FDeltaDemiJoursTravailles < 1 && d.FDeltaJoursPleinsTravailles < 1;
    return r;
}

void TAssouplissementDJT::AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation &ADelta) const {
    const int32_t s1 = Seuil1(), s2 = Seuil2();
    TypeDeltaSeuilDJT &d = ADelta.FDJT;
    // The total gets both margins, full days the larger one: with margins of 2 and 1, mornings
    // lose 2, afternoons 1, the total 3 and full days 2. All four must end below 1.
    d.FDeltaMatinsTravailles -= s1;
    d.FDeltaSoirsTravailles -= s2;
    d.FDeltaDemiJoursTravailles -= s1 + s2;
    d.FDeltaJoursPleinsTravailles -= std::max(s1, s2);
    ADelta.FRespecte = d.FDeltaMatinsTravailles < 1 && d.FDeltaSoirsTravailles < 1 &&
                       d.FDeltaDemiJoursTravailles < 1 && d.FDeltaJoursPleinsTravailles < 1;
}

QString TAssouplissementDJT::StrSeuilNormal(const TypeIdentiteViolation &AIdentite) const {
    const TypeContraintesRessource c =
        ContraintesDe(FBase, AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
    QString r;
    // Only limits in force are shown: 4 mornings, 8 afternoons and half-day work read M4JP0; no
    // limit at all gives an empty text.
    if (c.MaxMatinsTravailles != 8) r += u"M"_s + QString::number(c.MaxMatinsTravailles);
    if (c.MaxApresMidisTravailles != 8) r += u"S"_s + QString::number(c.MaxApresMidisTravailles);
    if (c.TravailEnDemiJournee) r += u"JP0"_s;
    return r;
}

// --- occupation peak

TypeDeltaSeuilViolation TPseudoAssouplissementPicOccupation::DeltaSeuilNormal(
    const TypeIdentiteViolation &AIdentite, const TypeQuantiteViolation &AQuantite) const {
    // The threshold is the number of occurrences of the resource: 3 places used with 2 occurrences
    // is an excess of 1.
    return DeltaPlaces(AQuantite.Places -
                       FBase.RequetesRessource->NombreOccurrencesRessource(
                           AIdentite.FGenreRessource, AIdentite.FNumeroRessource));
}

// --- the set of the calculation

TPtr<TJeuDAssouplissements> CreerJeuDAssouplissements(TBaseViVur &ABase) {
    const TypeGenresRessource prof{GenreProfSeuils}, classe{GenreClasseSeuils, GenrePartieSeuils};
    const TypeDomaine tout = DomainePlein;
    std::vector<std::unique_ptr<TAssouplissement>> l;
    // The table takes ownership of the new object. Its position becomes the number given to
    // Element, so inserting in the middle shifts those after it.
    auto ajouter = [&](auto *a) { l.emplace_back(a); };
    ajouter(new TAssouplissementMaxHoraireRessource(
        ABase, aspMaxHoraireProf, DiagMaximumHoraireRessourceJourneeAB, prof, tout));
    ajouter(new TAssouplissementMaxHoraireRessource(
        ABase, aspMaxHoraireClasse, DiagMaximumHoraireRessourceJourneeAB, classe, tout));
    ajouter(new TAssouplissementPLG(ABase, aspPlageLibreGarantie, DiagPlageHoraireGarantie, prof,
                                    tout));
    ajouter(new TAssouplissementDJT(ABase, aspDemiJourneesTravailleesProf,
                                    DiagDemiJourneeTravaillee, prof, tout));
    ajouter(new TAssouplissementDJT(ABase, aspDemiJourneesTravailleesClasse,
                                    DiagDemiJourneeTravaillee, classe, tout));
    ajouter(new TAssouplissementMatieres(ABase, aspSuccessionMatiere, DiagSuccessionMatiere, classe,
                                         tout));
    ajouter(new TAssouplissementMatieres(ABase, aspMatieresIncompatiblesJournees,
                                         DiagMatieresIncompatiblesJournee, classe, tout));
    ajouter(new TAssouplissementMatieres(ABase, aspMaxHoraireMatiereAB,
                                         DiagMaximumHoraireMatiereJourneeAB, classe, tout));
    ajouter(new TAssouplissementPoidsPedagogiques(ABase, aspPoidsPedagogiqueJournee,
                                                  DiagPoidsPedagogiquesJournee, classe, tout));
    ajouter(new TAssouplissementJEG(ABase, aspJoursEcourtesGarantisProf, DiagJoursEcourtesGarantis,
                                    prof, tout));
    ajouter(new TAssouplissementJEG(ABase, aspJoursEcourtesGarantisClasse,
                                    DiagJoursEcourtesGarantis, classe, tout));
    // Has to stay last: the set treats everything from the first pseudo relaxation on as pseudo,
    // so a real one added after it would be skipped by ToutActiver.
    ajouter(new TPseudoAssouplissementPicOccupation(
        ABase, DiagPicOccupation, TypeGenresRessource{TypeGenreRessource::Salle}, tout));
    return Creer<TJeuDAssouplissements>(std::move(l));
}

IServiceRelationAssouplissementMatiereRessource &
AccesServiceRelationAssouplissementMatiereRessource(TBaseViVur &ABase) {
    TPtr<IServiceRelationAssouplissementMatiereRessource> service;
    if (!ABase.TryGetExtension(service) || !service)
        throw EIntfCastError(u"La base n'offre pas le service des assouplissements par matière"_s);
    return *service;
}

void ActiverAssouplissementMatiere(TBaseViVur &ABase, TypeDiagnostic ADiagnostic,
                                   TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AMatiere,
                                   bool AActiver) {
    const uint32_t existant = ABase.XiRelationAssouplissementMatiereRessource->NumeroDeCle(
        ADiagnostic, AGenre, ANumero, AMatiere);
    // Nothing happens when the relation is already in the wanted state, and the service is then
    // not fetched. For ConditionEnPlus to find the relation, ADiagnostic must be the one the
    // relaxation was built with and AGenre the class.
    if (AActiver && !existant)
        AccesServiceRelationAssouplissementMatiereRessource(ABase).Creer(ADiagnostic, ANumero,
                                                                         AGenre, AMatiere);
    else if (!AActiver && existant)
        AccesServiceRelationAssouplissementMatiereRessource(ABase).Supprimer(existant);
}
