/*
 * Attaches school-life rows such as absences, punishments or communications to pupil files, one
 * row per link. An element is known by its kind and number together, so every lookup on the
 * element side takes both. The Liens methods return the numbers of link rows;
 * ElementsDeDossierDeGenre and DossiersDElement build on them, following each link to the number
 * at its other end and removing repeats. The last method goes further and reads the communications
 * themselves.
 */
#include "school/viescolaire/ElementDossier.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/Communication.h"
#include "school/viescolaire/ConvocationDirIzirorar.h"
#include "school/viescolaire/Dispense.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/Retard.h"
#include "school/viescolaire/Sanction.h"

using namespace Qt::StringLiterals;

TXiElementDossier::TXiElementDossier(TXiAbsenceEleve &AAbsences, TXiCommunication &ACommunications,
                                     TXiConvocationDirIzirorar &AConvocations,
                                     TXiDispense &ADispenses, TXiDossier &ADossiers,
                                     TXiPunition &APunitions, TXiRetard &ARetards,
                                     TXiSanction &ASanctions)
    : TXiClientServeur(u"TXiElementDossier"_s), FAbsences(AAbsences),
      FCommunications(ACommunications), FConvocations(AConvocations), FDispenses(ADispenses),
      FDossiers(ADossiers), FPunitions(APunitions), FRetards(ARetards), FSanctions(ASanctions) {
    FIndexDossier = CreerIndex(false, {u"NumeroDossier"_s});
    // Not unique: the same element may be attached to several files.
    FIndexGenreElement = CreerIndex(false, {u"GenreElement"_s, u"NumeroElement"_s});
    // Leads with the kind but ends with the file, so one search gives the links of one kind in one
    // file, without reading the others.
    FIndexGenreDossier = CreerIndex(false, {u"GenreElement"_s, u"NumeroDossier"_s});
    Referencements().ProposerIndex(*FIndexDossier);
    Referencements().ProposerIndex(*FIndexGenreElement);
}

void TXiElementDossier::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroDossier"_s}, &FDossiers, false);
    // NumeroElement is looked up in the table chosen by GenreElement: 5 can be an absence in one
    // row and a lateness in another.
    DeclarerReferencementParGenre(InfoType<TypeGenreElementDossier>(), false, {u"NumeroElement"_s},
                                  u"GenreElement"_s, false);
}

TCardinalDynArray TXiElementDossier::LiensDeDossier(uint32_t ADossier) const {
    return NumerosDeChamp(*FIndexDossier, &TypeElementDossier::NumeroDossier, ADossier);
}

TCardinalDynArray TXiElementDossier::LiensDeDossierDeGenre(uint32_t ADossier,
                                                           TypeGenreElementDossier AGenre) const {
    // Both fields of the index are filled, so the match is on the whole key; the fields left at
    // zero are not part of it.
    TypeElementDossier cle{};
    cle.GenreElement = AGenre;
    cle.NumeroDossier = ADossier;
    return FIndexGenreDossier->NumerosDeCle(&cle);
}

TCardinalDynArray TXiElementDossier::LiensDElement(uint32_t AElement,
                                                   TypeGenreElementDossier AGenre) const {
    TypeElementDossier cle{};
    cle.GenreElement = AGenre;
    cle.NumeroElement = AElement;
    return FIndexGenreElement->NumerosDeCle(&cle);
}

TCardinalDynArray
TXiElementDossier::ElementsDeDossierDeGenre(uint32_t ADossier,
                                            TypeGenreElementDossier AGenre) const {
    // The set collapses repeated links: if two link rows of the file carry element 7, it is
    // returned once.
    TypeEnsembleCardinal elements;
    for (const uint32_t n : LiensDeDossierDeGenre(ADossier, AGenre))
        elements.Add(Get(n)->NumeroElement);
    return elements.Items();
}

bool TXiElementDossier::EstElementDeDossier(uint32_t AElement, TypeGenreElementDossier AGenre,
                                            uint32_t ADossier) const {
    // Goes through the file's links of that kind and stops at the first match, without building
    // the set that ElementsDeDossierDeGenre needs.
    for (const uint32_t n : LiensDeDossierDeGenre(ADossier, AGenre))
        if (Get(n)->NumeroElement == AElement) return true;
    return false;
}

TCardinalDynArray TXiElementDossier::DossiersDElement(uint32_t AElement,
                                                      TypeGenreElementDossier AGenre) const {
    TypeEnsembleCardinal dossiers;
    // Same approach as ElementsDeDossierDeGenre in the other direction, from the element to the
    // files that hold it.
    for (const uint32_t n : LiensDElement(AElement, AGenre)) dossiers.Add(Get(n)->NumeroDossier);
    return dossiers.Items();
}

int32_t TXiElementDossier::NombreDossiersDElement(uint32_t AElement,
                                                  TypeGenreElementDossier AGenre) const {
    return int32_t(LiensDElement(AElement, AGenre).size());
}

uint32_t TXiElementDossier::GetNumeroDossier(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeElementDossier::NumeroDossier);
}

bool TXiElementDossier::GetPublicationWeb(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeElementDossier::PublicationWeb);
}

TCardinalDynArray TXiElementDossier::LiensCommunicationsSansEnvoi(uint32_t ADossier) const {
    TCardinalDynArray resultat;
    // Restricting the links to this kind is what makes it valid to look up NumeroElement in
    // FCommunications below.
    for (const uint32_t n : LiensDeDossierDeGenre(ADossier, GE_Communication)) {
        // Two lookups in a row: the link gives the communication's number, which then gives its
        // row.
        const TypeCommunication *c = FCommunications.Get(Get(n)->NumeroElement);
        // A link whose communication is not found is skipped. Both numbers must be 0: a
        // communication with letter 0 and SMS type 4 is left out. What is collected is the link's
        // number n, not the communication's, so callers must go through the link to reach the
        // communication.
        if (c && c->NumeroLettreEnvoyee == 0 && c->NumeroSMSType == 0) resultat.append(n);
    }
    return resultat;
}
