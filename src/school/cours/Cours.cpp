/*
 * Keeps the courses and answers questions about them, from single fields to lists by key, full
 * scans and bulk updates. A course is simple, a father or a child, and a child leans on its
 * father: its Place is an offset from the father's, and its state and print settings are read from
 * the father. Getters therefore resolve the father before answering, while several scans read the
 * stored fields of each row directly, so the two can differ for a child. Lists come from indexes
 * searched on their leading fields, which also decides their order. Bulk changes go through
 * Ecrire, which reads a row, lets a callback alter the copy and writes it back on request.
 */
#include "school/cours/Cours.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Each test lists its own states instead of negating the other, so a state named in neither list
// counts as neither placed nor unplaced.
bool EstNonPlace(TypeEtatCours AEtat) { return AEtat == EnEchec || AEtat == APoser; }
bool EstPlace(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }
// Two domains meet when they share at least one week; an empty domain meets nothing, not even
// another empty one.
bool Rencontre(TypeDomaine A, TypeDomaine B) { return !(A * B).EstVide(); }

TypeEnsembleCardinal EnsembleDe(const TCardinalDynArray &ANumeros) {
    TypeEnsembleCardinal r;
    for (const uint32_t n : ANumeros) r.Add(n);
    return r;
}
} // namespace

TXiCours_Base::TXiCours_Base(TXiAlternance &AAlternances, TXiCalendrier &ACalendriers,
                             TXiLibelleCours &ALibellesCours, TXiMatiere &AMatieres,
                             TXiModalite &AModalites, TXiPonderation &APonderations,
                             TXiSite &ASites)
    : TXiClientServeur(u"TXiCours"_s), FAlternances(AAlternances), FCalendriers(ACalendriers),
      FLibellesCours(ALibellesCours), FMatieres(AMatieres), FModalites(AModalites),
      FPonderations(APonderations), FSites(ASites) {
    // Field order matters in these indexes because many lookups compare only the first few fields.
    // A leading "!" sorts that field downwards. Moving a field changes both which prefixes can be
    // searched and the order of the lists returned.
    FIndexMatierePlace = CreerIndex(false, {u"NumeroMatiere"_s, u"Place"_s});
    FIndexPlaceMatiere = CreerIndex(false, {u"Place"_s, u"NumeroMatiere"_s});
    FIndexIdentTav = CreerIndex(false, {u"IdentificateurBaseTav"_s, u"IdentTav"_s});
    FIndexMatierePlaceDecroissante = CreerIndex(false, {u"NumeroMatiere"_s, u"!Place"_s});
    FIndexStatutPlace = CreerIndex(false, {u"StatutCours"_s, u"Place"_s});
    // CoursSelonExtraction searches the first 3 fields, so these must stay in front of the father
    // and the parenthood.
    FIndexExtraits = CreerIndex(false, {u"StatutCours"_s, u"!DansDomaine"_s, u"!EstExtrait"_s,
                                        u"NumeroCoursPere"_s, u"Parente"_s});
    FIndexServiceEVS = CreerIndex(false, {u"NumeroServiceEVS"_s});
    FIndexStatutParente = CreerIndex(false, {u"StatutCours"_s, u"Parente"_s, u"NumeroCoursPere"_s});
    // CoursDEtat searches the first 5 fields; RaisonEchec comes last and only orders the courses
    // within one state.
    FIndexEtat = CreerIndex(false, {u"StatutCours"_s, u"Parente"_s, u"!DansDomaine"_s,
                                    u"!EstExtrait"_s, u"Etat"_s, u"RaisonEchec"_s});
    FIndexStatutPere = CreerIndex(false, {u"StatutCours"_s, u"NumeroCoursPere"_s, u"Parente"_s});
    FIndexIdentifiant = CreerIndex(false, {u"IdentifiantCours"_s, u"NumeroCalendrier"_s});
    FIndexAlternance = CreerIndex(false, {u"NumeroAlternance"_s});
    FIndexCalendrier = CreerIndex(false, {u"NumeroCalendrier"_s});
    FIndexPere = CreerIndex(false, {u"NumeroCoursPere"_s});
    FIndexLibelle = CreerIndex(false, {u"NumeroLibelle"_s});
    FIndexModalite = CreerIndex(false, {u"NumeroModalite"_s});
    FIndexPonderation = CreerIndex(false, {u"NumeroPonderation"_s});
    FIndexSite = CreerIndex(false, {u"NumeroSite"_s});
    // The proposed indexes are those whose first field is one of the references declared below,
    // one for each reference.
    for (auto *index : {FIndexAlternance, FIndexCalendrier, FIndexPere, FIndexLibelle,
                        FIndexMatierePlace, FIndexModalite, FIndexPonderation, FIndexSite})
        Referencements().ProposerIndex(*index);
}

void TXiCours_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The references passed with false are the four that ValeursParDefautDe fills with a reserved
    // row. Those passed with true stay at 0 in a default record: a course may have no calendar,
    // father, label or site.
    DeclarerReferencement({u"NumeroAlternance"_s}, &FAlternances, false);
    DeclarerReferencement({u"NumeroCalendrier"_s}, &FCalendriers, true);
    // The table refers to itself here, the father being another course.
    DeclarerReferencement({u"NumeroCoursPere"_s}, this, true);
    DeclarerReferencement({u"NumeroLibelle"_s}, &FLibellesCours, true);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroModalite"_s}, &FModalites, false);
    DeclarerReferencement({u"NumeroPonderation"_s}, &FPonderations, false);
    DeclarerReferencement({u"NumeroSite"_s}, &FSites, true);
}

TXiCours::TXiCours(TXiAlternance &AAlternances, TXiCalendrier &ACalendriers,
                   TXiLibelleCours &ALibellesCours, TXiMatiere &AMatieres, TXiModalite &AModalites,
                   TXiPonderation &APonderations, TXiSite &ASites)
    : TXiCours_Base(AAlternances, ACalendriers, ALibellesCours, AMatieres, AModalites,
                    APonderations, ASites),
      FDernierIdentifiantCours(*this, false) {}

void TXiCours::ValeursParDefautDe(TypeCours &ARecord) const {
    // Clearing comes first because it would erase the values set after it. The reserved rows of
    // the other tables must already exist at this point: the alternance lookup, for one, gives 0
    // when its row is absent.
    ViderArticle(&ARecord);
    ARecord.NumeroMatiere = FMatieres.NumeroMatiereVide();
    ARecord.NumeroPonderation = FPonderations.NumeroPonderationReservee();
    ARecord.NumeroAlternance = FAlternances.NumeroAlternancePredefinie(OCA_Vide);
    ARecord.NumeroModalite = FModalites.NumeroModaliteCG();
    ARecord.ImpressionSeancesProfs = TISP_Aucun;
    // The marker is written explicitly because GetPlaceMiseEnAttente compares with this very value
    // before it adds a child's offset.
    ARecord.PlaceMiseEnAttente = PlaceAucune;
    ARecord.DernierePlaceConnue = PlaceAucune;
}

// --- one course ---

const TypeCours &TXiCours::PereExistant(const TypeCours &AFils) const {
    // The result is dereferenced untested, so the record passed must be a child whose father
    // exists. Getters that tolerate a missing father call Get and test the pointer instead.
    return *GetArticleExistant(AFils.NumeroCoursPere);
}

TypeStatutCours TXiCours::GetStatutCours(uint32_t ANumero) const {
    // A missing row reads as normal teaching, so the answer alone does not prove that the course
    // exists.
    return ChampOu(Get(ANumero), &TypeCours::StatutCours, EnseignementNormal);
}

TypeParenteCours TXiCours::GetParente(uint32_t ANumero) const {
    // With CoursSimple as the fallback, a missing row is neither a father nor a child for the two
    // tests built on this getter.
    return ChampOu(Get(ANumero), &TypeCours::Parente, CoursSimple);
}

uint32_t TXiCours::GetNumeroCoursPere(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCours::NumeroCoursPere);
}

TypeCours TXiCours::GetArticlePere(uint32_t ANumero) const {
    // The father is returned as a copy, so changing it does not touch the table. Both the course
    // and its father have to exist.
    return PereExistant(*GetArticleExistant(ANumero));
}

TypeDomaine TXiCours::GetDomaineCours(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCours::DomaineCours);
}

TypeDomaine TXiCours::GetDomainePotentiel(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCours::DomainePotentiel);
}

uint32_t TXiCours::GetNumeroCalendrier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCours::NumeroCalendrier);
}

uint32_t TXiCours::GetDuree(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCours::Duree);
}

uint32_t TXiCours::GetNumeroMatiere(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCours::NumeroMatiere);
}

bool TXiCours::EstCoursPere(uint32_t ANumero) const { return GetParente(ANumero) == CoursPere; }

bool TXiCours::EstCoursFils(uint32_t ANumero) const {
    return GetParente(ANumero) == TypeParenteCours::CoursFils;
}

bool TXiCours::EstPermanence(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCours::EstPermanence);
}

bool TXiCours::EstCoEnseignement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCours::CoEnseignement);
}

bool TXiCours::EstFractionnable(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCours::Fractionnable);
}

bool TXiCours::GetCoursFilsVolatiles(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCours::CoursFilsVolatiles);
}

bool TXiCours::EstVerrouSouple(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeCours::VerrouSouple);
}

bool TXiCours::EstDansDomaineAppel(uint32_t ANumero, uint32_t ASemaine) const {
    const TypeCours *r = Get(ANumero);
    return r && r->DomaineAppel.Contient(ASemaine);
}

bool TXiCours::EstExtrait(uint32_t ANumero, bool AViaPere) const {
    const TypeCours *r = Get(ANumero);
    if (!r) return false;
    // A child answers with its father's flag, and its own is ignored. Passing false stops the
    // climb after one level, and a missing father gives false.
    if (AViaPere && r->Parente == TypeParenteCours::CoursFils)
        return EstExtrait(r->NumeroCoursPere, false);
    return r->EstExtrait;
}

TypeEtatCours TXiCours::GetEtat(uint32_t ANumero) const {
    const TypeCours *r = Get(ANumero);
    // A missing course reads as failed, hence as not placed.
    if (!r) return EnEchec;
    // The father's state wins over the one stored in the child; the child's own is used only when
    // the father cannot be found.
    if (r->Parente == TypeParenteCours::CoursFils)
        if (const TypeCours *pere = Get(r->NumeroCoursPere)) return pere->Etat;
    return r->Etat;
}

TypeImpsMonoBloc TXiCours::GetImpressionMonoBloc(uint32_t ANumero) const {
    const TypeCours *r = Get(ANumero);
    if (!r) return {};
    // Same rule as for the state: the father's setting applies, with the child's own as a fallback
    // if the father is missing.
    if (r->Parente == TypeParenteCours::CoursFils)
        if (const TypeCours *pere = Get(r->NumeroCoursPere)) return pere->ImpressionMonoBloc;
    return r->ImpressionMonoBloc;
}

TypeImpSeancesProfs TXiCours::GetImpressionSeancesProfs(uint32_t ANumero) const {
    const TypeCours *r = Get(ANumero);
    if (!r) return TISP_Aucun;
    if (r->Parente == TypeParenteCours::CoursFils)
        if (const TypeCours *pere = Get(r->NumeroCoursPere)) return pere->ImpressionSeancesProfs;
    return r->ImpressionSeancesProfs;
}

TypeGenrePeriode TXiCours::GetPeriode(uint32_t ANumero) const {
    const TypeCours *r = Get(ANumero);
    if (!r) return TypeGenrePeriode::SemaineAB;
    // The father's period replaces the child's only if the child's own stored state is not placed
    // and neither period is SemaineAB. A placed child keeps its period, and a child on SemaineAB
    // stays so whatever its father has.
    if (r->Parente == TypeParenteCours::CoursFils && !EstPlace(r->Etat) &&
        r->Periode != TypeGenrePeriode::SemaineAB)
        if (const TypeCours *pere = Get(r->NumeroCoursPere);
            pere && pere->Periode != TypeGenrePeriode::SemaineAB)
            return pere->Periode;
    return r->Periode;
}

uint32_t TXiCours::PlaceDeCoursArticle(const TypeCours &ARecord) const {
    // Outside children, Place is already the position in the grid.
    if (ARecord.Parente != TypeParenteCours::CoursFils) return ARecord.Place;
    const TypeCours &pere = PereExistant(ARecord);
    // A child's Place counts from the start of its father: with the father at 20 and the child at
    // 2, the result is 22. While the father is failed or still to be placed, the offset is left
    // out and every child gives the father's Place, here 20.
    return EstNonPlace(pere.Etat) ? pere.Place : pere.Place + ARecord.Place;
}

uint32_t TXiCours::GetPlace(uint32_t ANumero) const {
    const TypeCours *r = Get(ANumero);
    // A missing row gives 0, which cannot be told from a course whose Place is 0.
    return r ? PlaceDeCoursArticle(*r) : 0;
}

uint32_t TXiCours::GetPlaceMiseEnAttente(uint32_t ANumero) const {
    const TypeCours *r = Get(ANumero);
    if (!r) return PlaceAucune;
    if (r->Parente != TypeParenteCours::CoursFils) return r->PlaceMiseEnAttente;
    const uint32_t pere = PereExistant(*r).PlaceMiseEnAttente;
    // The marker is tested before the sum, since adding an offset to it would turn "no place" into
    // an ordinary number. A father waiting at 40 gives 42 for a child at offset 2.
    return pere == PlaceAucune ? PlaceAucune : pere + r->Place;
}

uint32_t TXiCours::GetDernierePlaceConnue(uint32_t ANumero) const {
    const TypeCours *r = Get(ANumero);
    if (!r) return PlaceAucune;
    if (r->Parente != TypeParenteCours::CoursFils) {
        const uint32_t d = r->DernierePlaceConnue;
        // For an unplaced course the last known place counts only if it lies before Place. With
        // Place at 30, a last place of 12 is returned, while 30 or more gives PlaceAucune. A
        // course in any other state returns the stored value unchanged.
        return EstNonPlace(r->Etat) && d >= r->Place ? PlaceAucune : d;
    }
    const TypeCours &pere = PereExistant(*r);
    const uint32_t d = pere.DernierePlaceConnue;
    // Under a father that is not unplaced, the father's value is returned as stored, without the
    // child's offset.
    if (!EstNonPlace(pere.Etat)) return d;
    // The same comparison as for a course without a father, made on the father's values, with the
    // offset added only once it passes. Father at 30, last known 12, child at 2: the result is 14.
    return d < pere.Place ? d + r->Place : PlaceAucune;
}

TypePlaceEtDuree TXiCours::GetPlaceEtDuree(uint32_t ANumero) const {
    const TypeCours *r = Get(ANumero);
    if (!r) return TypePlaceEtDuree();
    // The place is resolved through the father, but duration, period and domain are the row's own;
    // the period does not go through GetPeriode.
    return TypePlaceEtDuree::Create(PlaceDeCoursArticle(*r), r->Duree, r->Periode, r->DomaineCours);
}

bool TXiCours::EstExportableSTSWEB(uint32_t ANumero) const {
    const TypeCours *r = Get(ANumero);
    // Only an explicit manual refusal blocks the export; the other export statuses pass. A
    // weighting with a coefficient of 0 excludes the course as well.
    return r && r->StatutCours == EnseignementNormal &&
           r->StatutExportationSTSWEB != SESTS_ManuelNonExporter &&
           FPonderations.GetCoefficient(r->NumeroPonderation) > 0.0;
}

bool TXiCours::ExisteIdentifiantCours(uint32_t ANumero) const {
    const TypeCours &r = *GetArticleExistant(ANumero);
    // The search also returns the course itself, hence the comparison. The same identifier under
    // another calendar does not count.
    for (const uint32_t n : CoursDIdentifiant(r.IdentifiantCours, r.NumeroCalendrier))
        if (n != ANumero) return true;
    return false;
}

// --- by key ---

TCardinalDynArray TXiCours::CoursDeAlternance(uint32_t AAlternance) const {
    // An index on a single field needs no field count. The lookups on wider indexes pass 1 to
    // compare the leading field alone.
    return NumerosDeChamp(*FIndexAlternance, &TypeCours::NumeroAlternance, AAlternance);
}

TCardinalDynArray TXiCours::CoursDeCalendrier(uint32_t ACalendrier) const {
    return NumerosDeChamp(*FIndexCalendrier, &TypeCours::NumeroCalendrier, ACalendrier);
}

TCardinalDynArray TXiCours::CoursDePere(uint32_t APere) const {
    return NumerosDeChamp(*FIndexPere, &TypeCours::NumeroCoursPere, APere);
}

TCardinalDynArray TXiCours::CoursDeLibelle(uint32_t ALibelle) const {
    return NumerosDeChamp(*FIndexLibelle, &TypeCours::NumeroLibelle, ALibelle);
}

TCardinalDynArray TXiCours::CoursDeModalite(uint32_t AModalite) const {
    return NumerosDeChamp(*FIndexModalite, &TypeCours::NumeroModalite, AModalite);
}

TCardinalDynArray TXiCours::CoursDePonderation(uint32_t APonderation) const {
    return NumerosDeChamp(*FIndexPonderation, &TypeCours::NumeroPonderation, APonderation);
}

TCardinalDynArray TXiCours::CoursDeSite(uint32_t ASite) const {
    return NumerosDeChamp(*FIndexSite, &TypeCours::NumeroSite, ASite);
}

TCardinalDynArray TXiCours::CoursDeMatiere(uint32_t AMatiere) const {
    // This index sorts Place downwards, so the courses of the subject come out from the highest
    // stored place to the lowest.
    return NumerosDeChamp(*FIndexMatierePlaceDecroissante, &TypeCours::NumeroMatiere, AMatiere, 1);
}

TCardinalDynArray TXiCours::CoursFilsDe(uint32_t APere) const {
    // Only children with normal teaching status are found, whereas CoursDePere takes children of
    // any status. The sibling, grouping and child-count methods inherit this limit.
    TypeCours cle{};
    cle.StatutCours = EnseignementNormal;
    cle.Parente = TypeParenteCours::CoursFils;
    cle.NumeroCoursPere = APere;
    return FIndexStatutParente->NumerosDeCle(&cle, 3);
}

TCardinalDynArray TXiCours::CoursFilsOuLuiMeme(uint32_t ACours) const {
    TCardinalDynArray r = CoursFilsDe(ACours);
    // A course without children stands for itself. The number is not checked, so an unknown one is
    // returned as given.
    if (r.isEmpty()) r.append(ACours);
    return r;
}

TypeEnsembleCardinal TXiCours::CoursFreres(uint32_t ACours) const {
    const TypeCours *r = Get(ACours);
    // A simple course, a father or a missing row has no siblings, which gives an empty set.
    if (!r || r->Parente != TypeParenteCours::CoursFils) return {};
    TypeEnsembleCardinal freres = EnsembleDe(CoursFilsDe(r->NumeroCoursPere));
    freres.Remove(ACours);
    return freres;
}

int32_t TXiCours::NombreCoursFils(uint32_t APere) const {
    return int32_t(CoursFilsDe(APere).size());
}

TCardinalDynArray TXiCours::CoursDuStatut(TypeStatutCours AStatut) const {
    // Children are included. The rows come grouped by parenthood, then by father, not by place.
    return NumerosDeChamp(*FIndexStatutParente, &TypeCours::StatutCours, AStatut, 1);
}

TCardinalDynArray TXiCours::CoursDeStatutEtParente(TypeStatutCours AStatut,
                                                   TypeParenteCours AParente) const {
    TypeCours cle{};
    cle.StatutCours = AStatut;
    cle.Parente = AParente;
    return FIndexStatutParente->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiCours::CoursPeres() const {
    return CoursDeStatutEtParente(EnseignementNormal, CoursPere);
}

TCardinalDynArray TXiCours::CoursSimples() const {
    return CoursDeStatutEtParente(EnseignementNormal, CoursSimple);
}

TCardinalDynArray TXiCours::CoursFils() const {
    return CoursDeStatutEtParente(EnseignementNormal, TypeParenteCours::CoursFils);
}

// Fathers come first, then simple courses. Leaving the children out means a split course is
// represented once, by its father.
TCardinalDynArray TXiCours::CoursPeresEtSimples() const { return CoursPeres() + CoursSimples(); }

TCardinalDynArray TXiCours::CoursDesStatuts(const TypeEnsembleStatut &AStatuts) const {
    TCardinalDynArray r;
    // The result follows this fixed order of statuses, and a status outside these four adds
    // nothing even if the caller's set contains it.
    for (const auto s :
         {EnseignementNormal, ConseilDeClasse, EnseignementRemplacement, EnseignementHistorique})
        if (AStatuts.Contient(s)) r += CoursDuStatut(s);
    return r;
}

int32_t TXiCours::NombreCoursDuStatut(TypeStatutCours AStatut) const {
    // Children are subtracted so that a split course counts once: with 10 rows of the status, 3 of
    // them children, the count is 7.
    return int32_t(CoursDuStatut(AStatut).size() -
                   CoursDeStatutEtParente(AStatut, TypeParenteCours::CoursFils).size());
}

int32_t TXiCours::NombreCoursDesStatuts(const TypeEnsembleStatut &AStatuts) const {
    int32_t r = 0;
    for (const auto s :
         {EnseignementNormal, ConseilDeClasse, EnseignementRemplacement, EnseignementHistorique})
        if (AStatuts.Contient(s)) r += NombreCoursDuStatut(s);
    return r;
}

TCardinalDynArray TXiCours::CoursDIdentifiant(uint32_t AIdentifiant, uint32_t ACalendrier) const {
    TypeCours cle{};
    cle.IdentifiantCours = AIdentifiant;
    cle.NumeroCalendrier = ACalendrier;
    // No field count is given, so identifier and calendar must both match.
    return FIndexIdentifiant->NumerosDeCle(&cle);
}

TypeEnsembleCardinal TXiCours::CoursDeMemeIdentifiant(uint32_t ACours) const {
    const TypeCours *r = Get(ACours);
    if (!r) return {};
    TypeEnsembleCardinal memes =
        EnsembleDe(CoursDIdentifiant(r->IdentifiantCours, r->NumeroCalendrier));
    // The course finds itself through its own identifier, so it has to be taken out.
    memes.Remove(ACours);
    return memes;
}

TCardinalDynArray TXiCours::CoursSelonExtraction(bool AEstExtrait, bool AAvecFils) const {
    TypeCours cle{};
    cle.StatutCours = EnseignementNormal;
    // Fixed to true, so a course outside the domain is in neither the extracted nor the
    // non-extracted list, and the two together need not add up to the normal courses.
    cle.DansDomaine = true;
    cle.EstExtrait = AEstExtrait;
    TCardinalDynArray r;
    // The key holds plain values even for the fields sorted downwards. Parenthood comes too late
    // in this index to be searched, so children are filtered out row by row.
    for (const uint32_t n : FIndexExtraits->NumerosDeCle(&cle, 3))
        if (AAvecFils || Get(n)->Parente != TypeParenteCours::CoursFils) r.append(n);
    return r;
}

TCardinalDynArray TXiCours::CoursExtraits(bool AAvecFils) const {
    return CoursSelonExtraction(true, AAvecFils);
}

TCardinalDynArray TXiCours::CoursNonExtraits(bool AAvecFils) const {
    return CoursSelonExtraction(false, AAvecFils);
}

int32_t TXiCours::NombreCoursExtraits(bool AAvecFils) const {
    return int32_t(CoursExtraits(AAvecFils).size());
}

// Both counts leave the children out: counting them among the extracted only would answer
// false once every course is extracted, and true with one of them left out.
bool TXiCours::TousCoursExtraits() const {
    // The left side counts only courses with DansDomaine set, the right side those of any domain.
    // One normal course outside the domain is thus enough to answer false. With no normal course
    // at all, 0 equals 0 and the answer is true.
    return NombreCoursExtraits(false) == NombreCoursDuStatut(EnseignementNormal);
}

TCardinalDynArray TXiCours::CoursDEtat(TypeEtatCours AEtat, bool ADansDomaine,
                                       bool AEstExtrait) const {
    TCardinalDynArray r;
    // Parenthood precedes the state in the index, so each kind needs a search of its own. Children
    // are not asked for, and the simple courses come before the fathers.
    for (const auto parente : {CoursSimple, CoursPere}) {
        TypeCours cle{};
        cle.StatutCours = EnseignementNormal;
        cle.Parente = parente;
        cle.DansDomaine = ADansDomaine;
        cle.EstExtrait = AEstExtrait;
        cle.Etat = AEtat;
        // Stopping at 5 fields leaves RaisonEchec free, so failures of any reason are returned.
        r += FIndexEtat->NumerosDeCle(&cle, 5);
    }
    return r;
}

int32_t TXiCours::NombreCoursDEtat(TypeEtatCours AEtat, bool ADansDomaine, bool AEstExtrait) const {
    return int32_t(CoursDEtat(AEtat, ADansDomaine, AEstExtrait).size());
}

int32_t TXiCours::NombreCoursEnEchecAvecRaison(bool ADansDomaine, bool AEstExtrait) const {
    int32_t r = 0;
    // Children are already left out by CoursDEtat, and a failure whose reason is Indetermine is
    // not counted.
    for (const uint32_t n : CoursDEtat(EnEchec, ADansDomaine, AEstExtrait))
        if (Get(n)->RaisonEchec != Indetermine) ++r;
    return r;
}

// --- scans ---

TypeEnsembleCardinal TXiCours::CoursPlaces() const {
    TypeEnsembleCardinal r;
    // GetEtat makes a child follow its father, so the children of a placed father are in the set
    // whatever state they store. Every row is read, whatever its status.
    for (const uint32_t n : TousLesNumeros())
        if (EstPlace(GetEtat(n))) r.Add(n);
    return r;
}

TypeEnsembleCardinal TXiCours::CoursNonPlacesDesStatuts(const TypeEnsembleStatut &AStatuts) const {
    TypeEnsembleCardinal r;
    // Here the state stored in the row decides, without going through the father as CoursPlaces
    // does.
    for (const uint32_t n : TousLesNumeros())
        if (const TypeCours *c = Get(n); EstNonPlace(c->Etat) && AStatuts.Contient(c->StatutCours))
            r.Add(n);
    return r;
}

TCardinalDynArray TXiCours::CoursDesStatutsSurDomaine(const TypeEnsembleStatut &AStatuts,
                                                      TypeDomaine ADomaine) const {
    TCardinalDynArray r;
    // A course is kept as soon as it shares one week with ADomaine; it need not be contained in
    // it.
    for (const uint32_t n : CoursDesStatuts(AStatuts))
        if (Rencontre(Get(n)->DomaineCours, ADomaine)) r.append(n);
    return r;
}

TypeEnsembleCardinal TXiCours::PermanencesDesStatuts(const TypeEnsembleStatut &AStatuts) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : CoursDesStatuts(AStatuts))
        if (Get(n)->EstPermanence) r.Add(n);
    return r;
}

TypeEnsembleCardinal TXiCours::PermanencesDesStatutsEnSemaine(const TypeEnsembleStatut &AStatuts,
                                                              uint32_t ASemaine) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : PermanencesDesStatuts(AStatuts))
        if (Get(n)->DomaineCours.Contient(ASemaine)) r.Add(n);
    return r;
}

TypeEnsembleCardinal TXiCours::PermanencesGenantes(TypeOperationCours AOperation,
                                                   TypeDomaine ADomaine) const {
    TypeEnsembleCardinal r;
    // Other operations are hindered by no permanence, so they get an empty set.
    if (AOperation != opcPlaceAuto && AOperation != opcOptimisation) return r;
    for (const uint32_t n : PermanencesDesStatuts({EnseignementNormal})) {
        const TypeCours *c = Get(n);
        if (!Rencontre(c->DomaineCours, ADomaine)) continue;
        // A placed permanence counts for both operations. One that is not placed counts only for
        // automatic placement, and only if it is extracted.
        if (EstPlace(c->Etat) || (AOperation == opcPlaceAuto && c->EstExtrait)) r.Add(n);
    }
    return r;
}

TCardinalDynArray TXiCours::CoursEnEchecExtraitsSurDomaine(TypeDomaine ADomaine) const {
    TCardinalDynArray r;
    for (const uint32_t n : CoursNormaux()) {
        const TypeCours *c = Get(n);
        // The overlap is tested on DomainePotentiel, not on the DomaineCours used for placed
        // courses.
        if (c->Etat == EnEchec && c->EstExtrait && c->Parente != TypeParenteCours::CoursFils &&
            Rencontre(c->DomainePotentiel, ADomaine))
            r.append(n);
    }
    return r;
}

TCardinalDynArray TXiCours::CoursSelonEtatsEtParentes(const TypeEtatsCours &AEtats,
                                                      const TypeParentesCours &AParentes,
                                                      TypeDomaine ADomaine) const {
    TCardinalDynArray r;
    // The index sorts on the stored Place, which for a child is an offset from its father. When
    // AParentes lets children in, they are ordered by that offset and not by their position in the
    // grid.
    for (const uint32_t n :
         NumerosDeChamp(*FIndexStatutPlace, &TypeCours::StatutCours, EnseignementNormal, 1)) {
        const TypeCours *c = Get(n);
        if (AEtats.Contient(c->Etat) && AParentes.Contient(c->Parente) &&
            Rencontre(c->DomainePotentiel, ADomaine))
            r.append(n);
    }
    return r;
}

TypeEnsembleCardinal TXiCours::CoursDeCalendrierSurDomainePotentiel(TypeDomaine ADomaine,
                                                                    uint32_t ACalendrier,
                                                                    bool AAvecFils) const {
    TypeEnsembleCardinal r;
    for (const uint32_t n : CoursDeCalendrier(ACalendrier)) {
        const TypeCours *c = Get(n);
        // The potential domain must equal ADomaine exactly; sharing some weeks is not enough here,
        // unlike in the neighbouring scans.
        if (c->StatutCours == EnseignementNormal && c->DomainePotentiel == ADomaine &&
            (AAvecFils || c->Parente != TypeParenteCours::CoursFils))
            r.Add(n);
    }
    return r;
}

TCardinalDynArray TXiCours::CoursPlacesSurDomaine(TypeDomaine ADomaine) const {
    TCardinalDynArray r;
    for (const uint32_t n :
         NumerosDeChamp(*FIndexStatutPlace, &TypeCours::StatutCours, EnseignementNormal, 1)) {
        const TypeCours *c = Get(n);
        // Fathers are skipped and their children listed in their stead, each judged by its own
        // stored state and domain.
        if (c->Parente != CoursPere && EstPlace(c->Etat) && Rencontre(c->DomaineCours, ADomaine))
            r.append(n);
    }
    return r;
}

TCardinalDynArray TXiCours::CoursNormauxParPlace() const {
    // Ordered by stored Place, so children are sorted by their offset. Call GetPlace when the
    // position in the grid is needed.
    return NumerosDeChamp(*FIndexStatutPlace, &TypeCours::StatutCours, EnseignementNormal, 1);
}

TCardinalDynArray TXiCours::CoursFreresSuperposes(uint32_t ACours) const {
    const TypeCours *c = Get(ACours);
    if (!c || c->Parente != TypeParenteCours::CoursFils) return {};
    // Siblings share a father, so comparing their offsets is enough and the father's place is not
    // needed. The domain is left empty because the test below does not use it.
    const TypePlaceEtDuree x = TypePlaceEtDuree::Create(c->Place, c->Duree, c->Periode, {});
    TCardinalDynArray r;
    for (const uint32_t n : CoursFilsDe(c->NumeroCoursPere)) {
        if (n == ACours) continue;
        const TypeCours *f = Get(n);
        const TypePlaceEtDuree y = TypePlaceEtDuree::Create(f->Place, f->Duree, f->Periode, {});
        // Both ends are inclusive, so a single common place is an overlap: ranges 0 to 1 and 1 to
        // 2 meet (1 <= 1), 0 to 1 and 2 to 3 do not (2 > 1). Periods that are not compatible rule
        // the overlap out.
        if (std::max(x.Place, y.Place) <= std::min(x.PlaceFin(), y.PlaceFin()) &&
            TypePlaceEtDuree::PeriodesCompatibles(x.Periode, y.Periode))
            r.append(n);
    }
    return r;
}

TypeEnsembleCardinal TXiCours::RegrouperCoursFils(const TCardinalDynArray &ACours,
                                                  bool AAvecFilsUnique) const {
    // Membership is tested against this set, which stays as given, while r is built and pruned;
    // testing against r would make the answer depend on the order of the walk.
    const TypeEnsembleCardinal s = EnsembleDe(ACours);
    TypeEnsembleCardinal r;
    const auto retirer = [&r](const TCardinalDynArray &ANumeros) {
        for (const uint32_t n : ANumeros) r.Remove(n);
    };
    for (int32_t i = 0; i < s.Count(); ++i) {
        const uint32_t n = s[i];
        switch (GetParente(n)) {
        case CoursPere:
            r.Add(n);
            // Children met before their father were added on their own, so they are withdrawn once
            // the father stands for them.
            retirer(CoursFilsDe(n));
            break;
        case TypeParenteCours::CoursFils: {
            const uint32_t pere = GetNumeroCoursPere(n);
            const TCardinalDynArray freres = CoursFilsDe(pere);
            // This comes before the test on the siblings. Given father 10 and child 11 but not
            // child 12, the group is incomplete, and without this exit 11 would be listed beside
            // 10.
            if (r.Contains(pere)) {
                retirer(freres);
                break;
            }
            const bool tous = std::all_of(freres.begin(), freres.end(),
                                          [&](uint32_t f) { return s.Contains(f); });
            // With children 11 and 12 of father 10 both given, 10 replaces them; with 11 alone, 11
            // stays. An only child gives way to its father only if AAvecFilsUnique is set.
            if (tous && (freres.size() > 1 || AAvecFilsUnique)) {
                r.Add(pere);
                retirer(freres);
            } else {
                r.Add(n);
            }
            break;
        }
        // Simple courses pass through unchanged, and so do unknown numbers, which GetParente
        // reports as simple.
        default: r.Add(n);
        }
    }
    return r;
}

TCardinalDynArray TXiCours::CoursMarques() const {
    TCardinalDynArray r;
    // A mark carried by a child is ignored, so only fathers and simple courses are returned.
    for (const uint32_t n : TousLesNumeros())
        if (const TypeCours *c = Get(n);
            c->Parente != TypeParenteCours::CoursFils && (c->Familles >> BitCoursMarque) & 1)
            r.append(n);
    return r;
}

int32_t TXiCours::NombreCoursNonFractionnables(const TCardinalDynArray &ACours) const {
    // A missing row is not counted. Negating EstFractionnable would count it, since that getter
    // answers false for an unknown number.
    return int32_t(std::count_if(ACours.begin(), ACours.end(), [this](uint32_t n) {
        const TypeCours *c = Get(n);
        return c && !c->Fractionnable;
    }));
}

int32_t TXiCours::NombreVerrouSouple(const TCardinalDynArray &ACours) const {
    return int32_t(std::count_if(ACours.begin(), ACours.end(),
                                 [this](uint32_t n) { return EstVerrouSouple(n); }));
}

int32_t TXiCours::NombreCoursDesStatutsParmi(const TCardinalDynArray &ACours,
                                             const TypeEnsembleStatut &AStatuts) const {
    // A number without a row counts as normal teaching, the fallback of GetStatutCours.
    return int32_t(std::count_if(ACours.begin(), ACours.end(),
                                 [&](uint32_t n) { return AStatuts.Contient(GetStatutCours(n)); }));
}

bool TXiCours::ChevaucheCours(uint32_t ACours, const TypePlaceEtDuree &APlaceEtDuree) const {
    // The place is resolved through the father, so a child is compared at its position in the
    // grid. Periods are not compared here, unlike between siblings.
    const TypePlaceEtDuree y = GetPlaceEtDuree(ACours);
    if (!Rencontre(APlaceEtDuree.Domaine, y.Domaine)) return false;
    // A course of zero duration occupies no place and overlaps nothing. It is excluded before
    // PlaceFin is used.
    if (APlaceEtDuree.Duree == 0 || y.Duree == 0) return false;
    // Ends are inclusive, so one shared place is enough.
    return std::max(APlaceEtDuree.Place, y.Place) <=
           std::min(APlaceEtDuree.PlaceFin(), y.PlaceFin());
}

// Returns one bit per differing field. The bit numbers are what callers test, so a field must keep
// its number. The father, DansDomaine, EstExtrait, AnciennePlace, Familles and DomaineAppel have
// no bit: a result of 0 does not mean that the two records are identical.
uint64_t TXiCours::DifferencesCours(const TypeCours &A, const TypeCours &B) {
    uint64_t r = 0;
    const auto bit = [&r](int ABit, bool ADiffere) {
        // The 1 is widened before the shift because the numbers go up to 35, past what a 32-bit
        // integer can hold.
        if (ADiffere) r |= uint64_t(1) << ABit;
    };
    bit(0, A.Ident != B.Ident);
    bit(1, A.StatutCours != B.StatutCours);
    bit(2, !(A.ChoixSemaine == B.ChoixSemaine));
    bit(3, A.DomaineCours != B.DomaineCours);
    bit(4, A.DomainePotentiel != B.DomainePotentiel);
    bit(5, A.Place != B.Place);
    bit(6, A.Duree != B.Duree);
    bit(7, A.NumeroLibelle != B.NumeroLibelle);
    bit(8, A.Etat != B.Etat);
    bit(9, A.Periode != B.Periode);
    bit(10, A.RaisonEchec != B.RaisonEchec);
    bit(11, A.ModeRepartition != B.ModeRepartition);
    bit(12, A.ModeRepartitionReel != B.ModeRepartitionReel);
    bit(13, A.Parente != B.Parente);
    bit(14, A.IdentifiantCours != B.IdentifiantCours);
    bit(15, A.ModaliteDElection != B.ModaliteDElection);
    bit(16, A.AvecInterClasse != B.AvecInterClasse);
    // 17 is skipped here, as is 20 further down; closing the gaps would shift the meaning of the
    // bits after them.
    bit(18, A.Fractionnable != B.Fractionnable);
    bit(19, A.NumeroMatiere != B.NumeroMatiere);
    bit(21, A.NumeroSite != B.NumeroSite);
    bit(22, A.NumeroPonderation != B.NumeroPonderation);
    bit(23, A.NumeroAlternance != B.NumeroAlternance);
    bit(24, A.NumeroModalite != B.NumeroModalite);
    bit(25, A.NumeroCalendrier != B.NumeroCalendrier);
    bit(26, A.CoursFilsVolatiles != B.CoursFilsVolatiles);
    bit(27, A.StatusExportationDorvane != B.StatusExportationDorvane);
    bit(28, A.CoEnseignement != B.CoEnseignement);
    bit(29, A.PersonnaliseForce != B.PersonnaliseForce);
    bit(30, !(A.ImpressionMonoBloc == B.ImpressionMonoBloc));
    bit(31, A.ImpressionSeancesProfs != B.ImpressionSeancesProfs);
    bit(32, A.VerrouSouple != B.VerrouSouple);
    bit(33, A.EstPermanence != B.EstPermanence);
    bit(34, A.PlaceMiseEnAttente != B.PlaceMiseEnAttente);
    bit(35, A.DernierePlaceConnue != B.DernierePlaceConnue);
    return r;
}

// --- bulk changes ---

template <class F> void TXiCours::Ecrire(uint32_t ANumero, F &&AChanger) {
    TypeCours r;
    // A number without a row is skipped silently, so the bulk methods accept lists holding stale
    // numbers.
    if (!Lire(ANumero, r)) return;
    // The callback works on a copy, and nothing reaches the table unless it returns true.
    if (AChanger(r)) EcrireArticle(ANumero, &r);
}

void TXiCours::SetEstExtrait(const TCardinalDynArray &ACours, bool AValeur) {
    // The exchange stores the new flag and yields the old one, so a row that already has the value
    // returns false and is not written.
    for (const uint32_t n : ACours)
        Ecrire(n, [&](TypeCours &r) { return std::exchange(r.EstExtrait, AValeur) != AValeur; });
}

void TXiCours::SetEstExtraitTous(bool AValeur) { SetEstExtrait(TousLesNumeros(), AValeur); }

void TXiCours::MemoriserPlaces() {
    for (const uint32_t n : TousLesNumeros())
        Ecrire(n, [](TypeCours &r) {
            // The stored Place is copied as it is; for a child that is the offset, not the
            // resolved position.
            r.AnciennePlace = r.Place;
            // Only the mark is cleared, and the other bits of Familles are kept. The complement is
            // computed as an int, hence the cast back to one byte.
            r.Familles &= uint8_t(~(1u << BitCoursMarque));
            return true;
        });
}

void TXiCours::MarquerCours(const TCardinalDynArray &ACours) {
    // Adds marks without removing those of other courses. A child in the list gets the bit too,
    // although CoursMarques will not return it.
    for (const uint32_t n : ACours)
        Ecrire(n, [](TypeCours &r) {
            r.Familles |= uint8_t(1u << BitCoursMarque);
            return true;
        });
}

void TXiCours::SetCoursMarques(const TypeEnsembleCardinal &ACours) {
    // Replaces the whole marking, so every row is visited: a course absent from ACours loses its
    // mark.
    for (const uint32_t n : TousLesNumeros())
        Ecrire(n, [&](TypeCours &r) {
            // Children end up unmarked even when ACours names them, in line with what CoursMarques
            // returns.
            if (r.Parente != TypeParenteCours::CoursFils && ACours.Contains(n))
                r.Familles |= uint8_t(1u << BitCoursMarque);
            else
                r.Familles &= uint8_t(~(1u << BitCoursMarque));
            return true;
        });
}

uint32_t TXiCours::NouvelIdentifiantCours() {
    // The counter is advanced before it is read, so it holds the last identifier given out and not
    // the next free one.
    FDernierIdentifiantCours = FDernierIdentifiantCours + 1;
    return FDernierIdentifiantCours;
}

void TXiCours::ReserverIdentifiantCours(uint32_t AValeur) {
    // The counter only moves up. With the last identifier at 40, reserving 55 makes the next new
    // one 56, while reserving 30 changes nothing and the next is 41. Lowering it would hand out
    // identifiers already in use.
    if (AValeur > FDernierIdentifiantCours) FDernierIdentifiantCours = AValeur;
}
