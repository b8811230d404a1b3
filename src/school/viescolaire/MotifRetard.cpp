/*
 * Keeps the reasons for pupils' lateness, built in two stages: the base class creates the label,
 * origin and template indexes, then the derived class adds the display index. Predefined reasons
 * are found by their origin, and the reason not yet known is the one that display and deletion
 * treat apart. New records start from the user's defaults, which are then adjusted when a
 * predefined origin is asked for.
 */
#include "school/viescolaire/MotifRetard.h"

#include "school/tables/TableEcole.h"
#include "school/viescolaire/AffichageMotifs.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/SMSType.h"

using namespace Qt::StringLiterals;

TXiMotifRetard_Base::TXiMotifRetard_Base(TXiLettreType &ALettresTypes, TXiSMSType &ASMSTypes)
    : TXiAvecModeles(u"TXiMotifRetard"_s, ALettresTypes, ASMSTypes) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    DeclarerIndexModeles();
}

TXiMotifRetard::TXiMotifRetard(TXiLettreType &ALettresTypes, TXiSMSType &ASMSTypes)
    : TXiMotifRetard_Base(ALettresTypes, ASMSTypes) {
    FIndexAffichage = static_cast<TIndexComparaison<TypeMotifRetard> *>(
        NoterIndex(TIndexComparaison<TypeMotifRetard>::CreerDepuisComparaison(
            *this, TAuxDeclIndex::Unique(true),
            [](const TypeMotifRetard &A, const TypeMotifRetard &B, int32_t) {
                // The index goes through the public CompareMotifs, so a list sorted elsewhere with
                // that function follows the same order as the index.
                return CompareMotifs(A, B);
            })));
}

int32_t TXiMotifRetard::CompareMotifs(const TypeMotifRetard &A, const TypeMotifRetard &B) {
    return ComparerAffichageMotifs(A, B,
                                   TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
}

bool TXiMotifRetard::EstModifiable(uint32_t ANumero) const {
    return Get(ANumero) && TXiMotifRetard_Base::EstModifiable(ANumero);
}

// A missing row is refused here by Get, since EstMotifNonEncoreConnu answers false for it and
// would not stop the deletion.
bool TXiMotifRetard::EstSupprimable(uint32_t ANumero) const {
    return Get(ANumero) && !EstMotifNonEncoreConnu(ANumero) &&
           TXiMotifRetard_Base::EstSupprimable(ANumero);
}

void TXiMotifRetard::ValeursParDefautDe(TypeMotifRetard &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
    ARecord.Couleur = CouleurParDefaut;
}

uint32_t TXiMotifRetard::NumeroDeOrigineCreation(TypeOrigineCreationMotifRetard AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

uint32_t TXiMotifRetard::NumeroMotifNonEncoreConnu() const {
    return NumeroDeOrigineCreation(TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
}

bool TXiMotifRetard::EstMotifNonEncoreConnu(uint32_t ANumero) const {
    const TypeMotifRetard *r = Get(ANumero);
    return r && r->OrigineCreation == TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
}

TCardinalDynArray TXiMotifRetard::MotifsDeLettreType(uint32_t ALettreType) const {
    return DeLettreType(ALettreType);
}

TCardinalDynArray TXiMotifRetard::MotifsDeSMSType(uint32_t ASMSType) const {
    return DeSMSType(ASMSType);
}

// A 0 means either a reason without a letter template or a missing row; a caller that must tell
// them apart has to look up the row.
uint32_t TXiMotifRetard::GetNumeroLettreType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMotifRetard::NumeroLettreType);
}

uint32_t TXiMotifRetard::GetNumeroSMSType(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMotifRetard::NumeroSMSType);
}

bool TXiMotifRetard::GetNePasComptabiliserBulletin(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMotifRetard::NePasComptabiliserBulletin);
}

bool TXiMotifRetard::GetRecevable(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMotifRetard::Recevable);
}

bool TXiMotifRetard::GetRegleAdministrativement(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMotifRetard::RegleAdministrativement);
}

TypeMotifRetard TXiMotifRetard::ArticlePredefini(TypeOrigineCreationMotifRetard AOrigine) const {
    TypeMotifRetard r;
    // The numbers and flags of r have no initial value, so the defaults must be written before it
    // is read. They also set the user's origin, which the next line replaces.
    ValeursParDefautDe(r);
    r.OrigineCreation = AOrigine;
    if (AOrigine != TypeOrigineCreationMotifRetard::OCMR_Utilisateur) {
        r.NePasComptabiliserBulletin = false;
        // The first set lists the origins that get the flag, the second those that do not: an
        // origin in neither set has ADispositionParents false and RegleAdministrativement true.
        r.ADispositionParents = MotifsRetardADispositionParents.Contient(AOrigine);
        r.RegleAdministrativement = !MotifsRetardNonReglesAdministrativement.Contient(AOrigine);
    }
    return r;
}
