/*
 * Stores pupils' sanctions and answers questions about their kind, their author, their dates and
 * their suspension. The constructor builds the indexes, and the references declared afterwards tie
 * each row to the other tables. Equality searches read one index directly, while date searches
 * walk an index from a starting key and stop once past the range or the pupil. The genre is not
 * stored in the row: it is read through the row's kind in FNatures.
 */
#include "school/viescolaire/Sanction.h"

#include "core/dates/Calendrier.h"
#include "core/dates/DateHeure.h"
#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/StructureAccueil.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// A date is a count of days whose fraction is the time, so dropping the fraction gives today at
// midnight.
double Aujourdhui() { return std::trunc(Maintenant()); }
double IlYAUnAn() { return TMethodesCalendrier::AjouterMois(Aujourdhui(), -12); }
// The last millisecond of ADate's day.
double FinDuJour(double ADate) { return std::trunc(ADate) + (86400000.0 - 1) / 86400000.0; }
} // namespace

TXiSanction::TXiSanction(TXiEleve &AEleves, TXiLettreType &ALettresTypes,
                         TXiNatureSanction &ANatures, TXiPersonnel &APersonnels,
                         TXiProfesseur &AProfesseurs, TXiSMSType &ASMSTypes,
                         TXiStructureAccueil &AStructures)
    : TXiClientServeur(u"TXiSanction"_s), FEleves(AEleves), FLettresTypes(ALettresTypes),
      FNatures(ANatures), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
      FSMSTypes(ASMSTypes), FStructures(AStructures) {
    // The date as second field keeps each pupil's sanctions in date order, which the walks by
    // pupil rely on to start at a date and stop early.
    FIndexEleveDate = CreerIndex(false, {u"NumeroEleve"_s, u"DateDemande"_s});
    FIndexEleveDateEffective = CreerIndex(false, {u"NumeroEleve"_s, u"DateEffective"_s});
    // The kind as second field groups a pupil's sanctions by kind number, the order that
    // SanctionsDEleve gives.
    FIndexEleveNature = CreerIndex(false, {u"NumeroEleve"_s, u"NumeroNatureSanction"_s});
    FIndexDate = CreerIndex(false, {u"DateDemande"_s});
    FIndexLettreType = CreerIndex(false, {u"NumeroLettreType"_s});
    FIndexNature = CreerIndex(false, {u"NumeroNatureSanction"_s});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexPersonnel = CreerIndex(false, {u"NumeroPersonnel"_s});
    FIndexSMSType = CreerIndex(false, {u"NumeroSMSType"_s});
    FIndexStructure = CreerIndex(false, {u"NumeroStructureAccueil"_s});
    // These indexes begin with a field that refers to another table, or with the author's genre
    // and number. FIndexDate begins with no reference, and the other two pupil indexes would only
    // repeat the pupil field of FIndexEleveDate.
    for (auto *index : {FIndexEleveDate, FIndexLettreType, FIndexNature, FIndexIndividu,
                        FIndexPersonnel, FIndexSMSType, FIndexStructure})
        Referencements().ProposerIndex(*index);
}

void TXiSanction::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, true);
    DeclarerReferencement({u"NumeroLettreType"_s}, &FLettresTypes, true);
    DeclarerReferencement({u"NumeroPersonnel"_s}, &FPersonnels, true);
    DeclarerReferencement({u"NumeroSMSType"_s}, &FSMSTypes, true);
    DeclarerReferencement({u"NumeroStructureAccueil"_s}, &FStructures, true);
    // The only reference here declared with false: a sanction must have a kind, whereas the fields
    // above may be 0.
    DeclarerReferencement({u"NumeroNatureSanction"_s}, &FNatures, false);
    // The number alone does not identify the author: the genre field says which table it belongs
    // to, hence the two field names and the list of genres.
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true,
                            {GIA_Administratif, GIA_Personnel, GIA_Professeur});
}

void TXiSanction::ValeursParDefautDe(TypeSanction &ARecord) const {
    // Clearing comes first, as it would otherwise wipe the two values set below.
    ViderArticle(&ARecord);
    ARecord.DateDemande = Aujourdhui();
    ARecord.Sursis = GSU_SansSursis;
}

TCardinalDynArray TXiSanction::SanctionsDEleve(uint32_t AEleve) const {
    return NumerosDeChamp(*FIndexEleveNature, &TypeSanction::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiSanction::SanctionsDeLettreType(uint32_t ALettreType) const {
    return NumerosDeChamp(*FIndexLettreType, &TypeSanction::NumeroLettreType, ALettreType);
}

TCardinalDynArray TXiSanction::SanctionsDeNature(uint32_t ANature) const {
    return NumerosDeChamp(*FIndexNature, &TypeSanction::NumeroNatureSanction, ANature);
}

TCardinalDynArray TXiSanction::SanctionsDePersonnel(uint32_t APersonnel) const {
    return NumerosDeChamp(*FIndexPersonnel, &TypeSanction::NumeroPersonnel, APersonnel);
}

TCardinalDynArray TXiSanction::SanctionsDeSMSType(uint32_t ASMSType) const {
    return NumerosDeChamp(*FIndexSMSType, &TypeSanction::NumeroSMSType, ASMSType);
}

TCardinalDynArray TXiSanction::SanctionsDeStructureAccueil(uint32_t AStructure) const {
    return NumerosDeChamp(*FIndexStructure, &TypeSanction::NumeroStructureAccueil, AStructure);
}

TCardinalDynArray TXiSanction::SanctionsDAuteur(uint32_t AIndividu,
                                                TypeGenreIndividuAuteur AGenre) const {
    // Both fields are needed, since people of different genres can bear the same number.
    TypeSanction cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexIndividu->NumerosDeCle(&cle);
}

TypeGenreSanction TXiSanction::GetGenreSanction(uint32_t ANumero) const {
    const TypeSanction *r = Get(ANumero);
    return r ? FNatures.GetGenreSanction(r->NumeroNatureSanction) : GS_Autre_Sanction;
}

bool TXiSanction::EstDeGenre(uint32_t ANumero, TypeGenreSanction AGenre) const {
    // Without the Get test, a missing sanction would match GS_Autre_Sanction, the value
    // GetGenreSanction gives for it.
    return Get(ANumero) && GetGenreSanction(ANumero) == AGenre;
}

bool TXiSanction::EstMesureConservatoire(uint32_t ANumero) const {
    return EstDeGenre(ANumero, GS_MesureConservatoire);
}

bool TXiSanction::EstExclusion(uint32_t ANumero, bool AAvecDefinitive) const {
    const TypeSanction *r = Get(ANumero);
    // A missing sanction or a missing kind is never an exclusion, so the genre is looked up only
    // for a kind that exists.
    if (!r || !FNatures.Get(r->NumeroNatureSanction)) return false;
    const TypeGenresSanction &genres =
        AAvecDefinitive ? GenresExclusionAvecDefinitive : GenresExclusionSansDefinitive;
    return genres.Contient(FNatures.GetGenreSanction(r->NumeroNatureSanction));
}

double TXiSanction::GetDateDemande(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSanction::DateDemande);
}

uint32_t TXiSanction::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSanction::NumeroEleve);
}

uint32_t TXiSanction::GetNumeroNatureSanction(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeSanction::NumeroNatureSanction);
}

TCardinalDynArray TXiSanction::SanctionsDEleveEntreDates(uint32_t AEleve, double ADebut,
                                                         double AFin) const {
    // The end is widened to its whole day: with AFin 100, a sanction asked at 100.75 is kept and
    // one asked at 101 is not.
    const double fin = FinDuJour(AFin);
    TypeSanction cle{};
    cle.NumeroEleve = AEleve;
    cle.DateDemande = ADebut;
    TCardinalDynArray resultat;
    TParcoursIndex p;
    // The walk starts at the pupil's first sanction asked on or after ADebut.
    p.InitSurCle(*FIndexEleveDate, &cle);
    while (p.Suivant()) {
        const TypeSanction &r = *Get(p.Numero);
        // Rows come by pupil then date, so the first one outside the range or of another pupil
        // ends the walk: nothing after it can match. When ADebut is after the end, the result is
        // empty.
        if (r.NumeroEleve != AEleve || !(r.DateDemande >= ADebut && r.DateDemande <= fin)) break;
        resultat.append(p.Numero);
    }
    return resultat;
}

TCardinalDynArray TXiSanction::SanctionsEntreDates(double ADebut, double AFin) const {
    const double fin = FinDuJour(AFin);
    TypeSanction cle{};
    cle.DateDemande = ADebut;
    TCardinalDynArray resultat;
    TParcoursIndex p;
    p.InitSurCle(*FIndexDate, &cle);
    while (p.Suivant()) {
        const double date = Get(p.Numero)->DateDemande;
        // Only the upper bound is tested, because the walk already starts at ADebut.
        if (date > fin) break;
        resultat.append(p.Numero);
    }
    // The walk yields date order; callers are promised increasing numbers.
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

TCardinalDynArray TXiSanction::SanctionsDePlusDUnAn() const {
    // Less one day because SanctionsEntreDates includes the whole last day. On 15 March 2023 the
    // limit is 14 March 2022, and a sanction asked on 15 March 2022 is left out.
    return SanctionsEntreDates(0, IlYAUnAn() - 1);
}

TCardinalDynArray TXiSanction::SanctionsAvecSursisEnCours() const {
    // Read once before the walk, so that the rows are all compared with the same day.
    const double aujourdhui = Aujourdhui();
    TypeSanction cle{};
    cle.DateDemande = IlYAUnAn();
    TCardinalDynArray resultat;
    TParcoursIndex p;
    p.InitSurCle(*FIndexDate, &cle);
    // There is no upper date, so the walk goes on to the end of the index. A suspension ending
    // today still counts, as today is taken at midnight.
    while (p.Suivant())
        if (Get(p.Numero)->DateDeFinDeSursis >= aujourdhui) resultat.append(p.Numero);
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

TCardinalDynArray TXiSanction::SanctionsDEleveAvecSursisEnCours(uint32_t AEleve) const {
    const double aujourdhui = Aujourdhui();
    TypeSanction cle{};
    cle.NumeroEleve = AEleve;
    cle.DateDemande = IlYAUnAn();
    TCardinalDynArray resultat;
    TParcoursIndex p;
    p.InitSurCle(*FIndexEleveDate, &cle);
    while (p.Suivant()) {
        const TypeSanction &r = *Get(p.Numero);
        // The date needs no test: the key sets the earliest one, and the pupil's later rows all
        // qualify. Only a change of pupil ends the walk.
        if (r.NumeroEleve != AEleve) break;
        if (r.DateDeFinDeSursis >= aujourdhui) resultat.append(p.Numero);
    }
    // As above, date order is replaced by increasing numbers.
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

TCardinalDynArray TXiSanction::SanctionsDEleveDeGenre(uint32_t AEleve,
                                                      TypeGenreSanction AGenre) const {
    TCardinalDynArray resultat;
    // Filtering keeps the order of SanctionsDEleve, by kind number. The numbers come from an index
    // of this table, so the existence test of EstDeGenre is not needed.
    for (const uint32_t n : SanctionsDEleve(AEleve))
        if (GetGenreSanction(n) == AGenre) resultat.append(n);
    return resultat;
}
