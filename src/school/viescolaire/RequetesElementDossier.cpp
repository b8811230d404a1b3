/*
 * Relates school-life elements to pupil files through element-of-file rows, each naming one
 * element by kind and number and one file. Most lookups start from an element's rows and go on to
 * the file, for its pupil or its objects. The sole-element test goes the other way, from one row
 * to its file and then to the rows of that file. A file's objects come from TRequetesDossier and
 * are compared as whole sets.
 */
#include "school/viescolaire/RequetesElementDossier.h"

#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/ElementDossier.h"
#include "school/viescolaire/RelationIncidentProtagoniste.h"
#include "school/viescolaire/RequetesDossier.h"
#include "school/viescolaire/RequetesIncident.h"
#include "school/viescolaire/RequetesPunition.h"
#include "school/viescolaire/RequetesSanction.h"

// The members are references, so the objects given here must outlive this one.
TRequetesElementDossier::TRequetesElementDossier(
    TParametresAnnee &AAnnee, TRequetesAbsenceEleve &AAbsencesEleve,
    TRequetesRetard &ARequetesRetard, TRequetesDispense &ARequetesDispense,
    TXiElementDossier &AElements, TXiAbsenceEleve &AAbsences, TXiCommunication &ACommunications,
    TXiConvocationDirIzirorar &AConvocations, TXiDispense &ADispenses, TXiDossier &ADossiers,
    TXiLettreEnvoyee &ALettres, TXiPunition &APunitions, TXiRetard &ARetards,
    TXiSanction &ASanctions, TXiRelationIncidentProtagoniste &AProtagonistes,
    TRequetesPlaces &APlaces, TRequetesPunition &ARequetesPunition,
    TRequetesSanction &ARequetesSanction, TRequetesDossier &ARequetesDossier,
    TRequetesIncident &ARequetesIncident)
    : FAnnee(AAnnee), FAbsencesEleve(AAbsencesEleve), FRequetesRetard(ARequetesRetard),
      FRequetesDispense(ARequetesDispense), FElements(AElements), FAbsences(AAbsences),
      FCommunications(ACommunications), FConvocations(AConvocations), FDispenses(ADispenses),
      FDossiers(ADossiers), FLettres(ALettres), FPunitions(APunitions), FRetards(ARetards),
      FSanctions(ASanctions), FProtagonistes(AProtagonistes), FPlaces(APlaces),
      FRequetesPunition(ARequetesPunition), FRequetesSanction(ARequetesSanction),
      FRequetesDossier(ARequetesDossier), FRequetesIncident(ARequetesIncident) {}

TCardinalDynArray TRequetesElementDossier::DossiersDElementAvecObjets(
    uint32_t AElement, TypeGenreElementDossier AGenre, std::span<const uint32_t> AObjets) const {
    // Made a set once, before the loop, so the order of the caller's array has no effect on the
    // comparison. An empty array keeps only the files that have no object.
    const TypeEnsembleCardinal objets(AObjets);
    TCardinalDynArray r;
    for (const uint32_t lien : FElements.LiensDElement(AElement, AGenre))
        if (const uint32_t dossier = FElements.GetNumeroDossier(lien);
            FRequetesDossier.ObjetsDeDossier(dossier) == objets)
            r.append(dossier);
    return r;
}

bool TRequetesElementDossier::DossierUniquementPourElement(uint32_t AElementDossier) const {
    const TypeElementDossier *element = FElements.Get(AElementDossier);
    // A missing row, or a row whose file is missing, answers false before any motive is read.
    if (!element) return false;
    const TypeDossier *dossier = FDossiers.Get(element->NumeroDossier);
    if (!dossier) return false;
    const uint32_t numeroDossier = element->NumeroDossier;
    const auto objetsDuDossier = [&](const TypeEnsembleCardinal &AObjets) {
        return AObjets == FRequetesDossier.ObjetsDeDossier(numeroDossier);
    };
    bool correspond = false;
    switch (element->GenreElement) {
    // An absence has no motives to compare, so the count below alone decides for it.
    case GE_Absence: correspond = true; break;
    case GE_Punition:
        correspond = objetsDuDossier(FRequetesPunition.MotifsDePunition(element->NumeroElement));
        break;
    case GE_Sanction:
        correspond = objetsDuDossier(FRequetesSanction.MotifsDeSanction(element->NumeroElement));
        break;
    case GE_Incident:
        correspond = objetsDuDossier(FRequetesIncident.MotifsDIncident(element->NumeroElement));
        break;
    // An element of another kind is refused even when it is alone in its file.
    default: break;
    }
    if (!correspond) return false;
    // With one absence and two letters, an absenteeism file counts 1 and passes, while a file of
    // another category counts 3 and fails.
    const qsizetype elements =
        dossier->GenreCategorieDossier == CD_Absenteisme
            ? FElements.LiensDeDossierDeGenre(numeroDossier, GE_Absence).size()
            : FElements.LiensDeDossier(numeroDossier).size();
    return elements == 1;
}

TCardinalDynArray
TRequetesElementDossier::PunitionsDansDossier(std::span<const uint32_t> APunitions,
                                              bool ASeulementAvecDossier) const {
    TCardinalDynArray r;
    for (const uint32_t p : APunitions)
        if (!ASeulementAvecDossier || !FElements.LiensDElement(p, GE_Punition).isEmpty())
            r.append(p);
    return r;
}

TypeEnsembleCardinal
TRequetesElementDossier::ElementsDossierDIncidentPourEleve(uint32_t AEleve,
                                                           uint32_t AIncident) const {
    TypeEnsembleCardinal r;
    // One incident may have rows in the files of several pupils, so the rows are filtered by the
    // pupil of their file.
    for (const uint32_t lien : FElements.LiensDElement(AIncident, GE_Incident))
        if (FDossiers.GetNumeroEleve(FElements.GetNumeroDossier(lien)) == AEleve) r.Add(lien);
    return r;
}

TypeEnsembleCardinal TRequetesElementDossier::DossiersDIncidentPourEleve(uint32_t AEleve,
                                                                         uint32_t AIncident) const {
    // Being a set, it gives a file once even when two rows tie the incident to it.
    TypeEnsembleCardinal r;
    for (const uint32_t lien : ElementsDossierDIncidentPourEleve(AEleve, AIncident))
        r.Add(FElements.GetNumeroDossier(lien));
    return r;
}

TCardinalDynArray
TRequetesElementDossier::ProtagonistesAvecDossier(std::span<const uint32_t> AProtagonistes,
                                                  bool ASeulementAvecDossier) const {
    TCardinalDynArray r;
    for (const uint32_t n : AProtagonistes) {
        // Without the flag the relation is not even read, so a number that matches no protagonist
        // is returned like the others.
        if (ASeulementAvecDossier) {
            const TypeRelationIncidentProtagoniste *p = FProtagonistes.Get(n);
            // Files are pupils': another kind of protagonist has none, whatever its number.
            if (!p || p->GenreProtagonisteIncident != GIA_Eleve ||
                ElementsDossierDIncidentPourEleve(p->NumeroProtagonisteIncident, p->NumeroIncident)
                    .IsEmpty())
                continue;
        }
        r.append(n);
    }
    return r;
}
