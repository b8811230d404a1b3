/*
 * Keeps the teaching modalities, found by code, by national modality or by origin through one
 * index each. Two reserved rows, whose numbers are held in cells set from outside, are shielded
 * from change and deletion on top of the base class's own rules.
 */
#include "school/cours/Modalite.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiModalite_Base::TXiModalite_Base(TXiModaliteGEP &AModalitesGEP)
    : TXiClientServeur(u"TXiModalite"_s), FModalitesGEP(AModalitesGEP) {
    FIndexCode = CreerIndex(true, {u"Code"_s});
    // Not unique: several modalities of the school may stand for the same national one, and
    // NumeroDeModaliteGEP then returns the first.
    FIndexModaliteGEP = CreerIndex(false, {u"NumeroModaliteGEP"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    Referencements().ProposerIndex(*FIndexModaliteGEP);
}

void TXiModalite_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroModaliteGEP"_s}, &FModalitesGEP, true);
}

bool TXiModalite::EstModifiable(uint32_t ANumero) const {
    // The base class's refusal still counts; the two cells only add exceptions. While a cell is 0
    // it protects no row, so the numbers must be set for the protection to work.
    return TXiModalite_Base::EstModifiable(ANumero) && ANumero != FModaliteVide &&
           ANumero != FModaliteCG;
}

bool TXiModalite::EstSupprimable(uint32_t ANumero) const {
    return TXiModalite_Base::EstSupprimable(ANumero) && ANumero != FModaliteVide &&
           ANumero != FModaliteCG;
}

void TXiModalite::ValeursParDefautDe(TypeModalite &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCMod_Utilisateur;
    ARecord.NumeroModaliteGEP = 0;
}

uint32_t TXiModalite::NumeroDOrigine(TypeOrigineCreationModalite AOrigine) const {
    // The origin index holds only the reserved rows, so a user's origin has no single row to
    // return.
    if (AOrigine == OCMod_Utilisateur) return 0;
    return NumeroDeChamp(*FIndexOrigine, &TypeModalite::OrigineCreation, AOrigine);
}

TCardinalDynArray TXiModalite::ModalitesDeModaliteGEP(uint32_t AModaliteGEP) const {
    return NumerosDeChamp(*FIndexModaliteGEP, &TypeModalite::NumeroModaliteGEP, AModaliteGEP);
}

uint32_t TXiModalite::NumeroDeModaliteGEP(uint32_t AModaliteGEP) const {
    return NumeroDeChamp(*FIndexModaliteGEP, &TypeModalite::NumeroModaliteGEP, AModaliteGEP);
}

uint32_t TXiModalite::NumeroDeCode(const QString &ACode) const {
    return NumeroDeChamp(*FIndexCode, &TypeModalite::Code, ACode);
}

uint32_t TXiModalite::NumeroDeCode(const QString &ACode, TypeModalite &ARecord) const {
    TypeModalite cle{};
    cle.Code = ACode;
    // The search key doubles as the buffer for the row read. Working on a local record keeps
    // ARecord unchanged when the code is unknown.
    const uint32_t n = FIndexCode->LireDeCle(cle);
    if (n) ARecord = cle;
    return n;
}

QString TXiModalite::CodeDeNumero(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeModalite::Code);
}

QString TXiModalite::LibelleDeNumero(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeModalite::Libelle);
}
