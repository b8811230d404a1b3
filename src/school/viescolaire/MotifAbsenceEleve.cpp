/*
 * Keeps the reasons for pupils' absences, each with the letter and SMS templates it may point to.
 * The base class sets up the table with its label, origin and template indexes, and the derived
 * class adds the display order and the rules on rows. The reason not yet known is a row found by
 * its origin, placed first in display and kept from deletion. Predefined records start from the
 * user's defaults and then take flags that depend on their origin.
 */
#include "school/viescolaire/MotifAbsenceEleve.h"

#include "school/tables/TableEcole.h"
#include "school/viescolaire/AffichageMotifs.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/SMSType.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TXiMotifAbsenceEleve_Base::TXiMotifAbsenceEleve_Base(TXiLettreType &ALettresTypes,
                                                     TXiSMSType &ASMSTypes)
    : TXiAvecModeles(u"TXiMotifAbsenceEleve"_s, ALettresTypes, ASMSTypes) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    DeclarerIndexModeles();
}

TXiMotifAbsenceEleve::TXiMotifAbsenceEleve(TXiLettreType &ALettresTypes, TXiSMSType &ASMSTypes)
    : TXiMotifAbsenceEleve_Base(ALettresTypes, ASMSTypes) {
    // This order cannot be given as a list of field names, since one origin goes ahead of the
    // labels, so the index is built from a comparison function.
    FIndexAffichage = static_cast<TIndexComparaison<TypeMotifAbsenceEleve> *>(
        NoterIndex(TIndexComparaison<TypeMotifAbsenceEleve>::CreerDepuisComparaison(
            *this, TAuxDeclIndex::Unique(true),
            [](const TypeMotifAbsenceEleve &A, const TypeMotifAbsenceEleve &B, int32_t) {
                return ComparerAffichageMotifs(A, B, OCMAE_Expl_MotifNonEncoreConnu);
            })));
}

bool TXiMotifAbsenceEleve::EstModifiable(uint32_t ANumero) const {
    return Get(ANumero) && TXiMotifAbsenceEleve_Base::EstModifiable(ANumero);
}

// The row is looked up first because EstMotifNonEncoreConnu also answers false for a missing row,
// which its negation would turn into a yes.
bool TXiMotifAbsenceEleve::EstSupprimable(uint32_t ANumero) const {
    return Get(ANumero) && !EstMotifNonEncoreConnu(ANumero) &&
           TXiMotifAbsenceEleve_Base::EstSupprimable(ANumero);
}

void TXiMotifAbsenceEleve::ValeursParDefautDe(TypeMotifAbsenceEleve &ARecord) const {
    // Clearing has to come first, as it would wipe the values set below.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCMAE_Utilisateur;
    ARecord.Couleur = CouleurParDefaut;
    ARecord.PublicationAbsenceWeb = true;
}

uint32_t
TXiMotifAbsenceEleve::NumeroDeOrigineCreation(TypeOrigineCreationMotifAbsenceEleve AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

uint32_t TXiMotifAbsenceEleve::NumeroMotifNonEncoreConnu() const {
    return NumeroDeOrigineCreation(OCMAE_Expl_MotifNonEncoreConnu);
}

bool TXiMotifAbsenceEleve::EstMotifNonEncoreConnu(uint32_t ANumero) const {
    const TypeMotifAbsenceEleve *r = Get(ANumero);
    return r && r->OrigineCreation == OCMAE_Expl_MotifNonEncoreConnu;
}

TCardinalDynArray TXiMotifAbsenceEleve::MotifsDeLettreType(uint32_t ALettreType) const {
    return DeLettreType(ALettreType);
}

TCardinalDynArray TXiMotifAbsenceEleve::MotifsDeSMSType(uint32_t ASMSType) const {
    return DeSMSType(ASMSType);
}

void TXiMotifAbsenceEleve::MotifPredefini(TypeOrigineCreationMotifAbsenceEleve AOrigine,
                                          TypeMotifAbsenceEleve &ARecord) const {
    ValeursParDefautDe(ARecord);
    // ValeursParDefautDe writes the user's origin, so the wanted one is set after it. For the
    // user's origin the record then leaves with the plain defaults.
    ARecord.OrigineCreation = AOrigine;
    if (AOrigine == OCMAE_Utilisateur) return;
    const auto parmi = [AOrigine](std::initializer_list<TypeOrigineCreationMotifAbsenceEleve> A) {
        return std::find(A.begin(), A.end(), AOrigine) != A.end();
    };
    // This flag is true unless the origin is listed, while the lists below make theirs true, so a
    // new origin would start as acceptable with the listed flags off. OCMAE_Expl_Infirmerie gives
    // Recevable and Sante true, HorsEtablissement and ADispositionParents false; for
    // OCMAE_Expl_SansExcuses, HorsEtablissement alone of these four is true.
    ARecord.Recevable = !parmi({OCMAE_Expl_SansExcuses, OCMAE_Expl_MotifNonEncoreConnu});
    ARecord.Sante = parmi({OCMAE_Expl_Infirmerie, OCMAE_Expl_MaladieAvecCertificat,
                           OCMAE_Expl_MaladieSansCertificat, OCMAE_Expl_RDVMedicalExterieur,
                           OCMAE_Expl_VisiteMedicale});
    ARecord.HorsEtablissement =
        parmi({OCMAE_Expl_MaladieAvecCertificat, OCMAE_Expl_MaladieSansCertificat,
               OCMAE_Expl_RDVMedicalExterieur, OCMAE_Expl_Divers, OCMAE_Expl_ExclusionTemporaire,
               OCMAE_Expl_ProblemeDeTransport, OCMAE_Expl_RaisonFamilliale, OCMAE_Expl_ReunionAutre,
               OCMAE_Expl_SansExcuses, OCMAE_Expl_SortieScolaire, OCMAE_Expl_StageEntreprise,
               OCMAE_Expl_MotifNonEncoreConnu});
    ARecord.NePasComptabiliserBulletin = false;
    ARecord.ADispositionParents =
        parmi({OCMAE_Expl_MaladieAvecCertificat, OCMAE_Expl_MaladieSansCertificat,
               OCMAE_Expl_Divers, OCMAE_Expl_ProblemeDeTransport, OCMAE_Expl_RaisonFamilliale});
}

bool TXiMotifAbsenceEleve::NePasComptabiliserBulletin(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMotifAbsenceEleve::NePasComptabiliserBulletin);
}

bool TXiMotifAbsenceEleve::RegleAdministrativement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMotifAbsenceEleve::RegleAdministrativement);
}
