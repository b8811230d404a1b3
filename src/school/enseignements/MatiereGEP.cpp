/*
 * Stores the subjects of national structure files, separately for each establishment base, and
 * finds them by management code or STS code. Codes are unique only within one establishment base,
 * so the code searches take the base as well. The remaining methods read one field of a row, some
 * falling back on another field when the first is empty.
 */
#include "school/enseignements/MatiereGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiMatiereGEP_Base::TXiMatiereGEP_Base(TXiEtablissementBase &AEtablissementsBase)
    : TXiClientServeur(u"TXiMatiereGEP"_s), FEtablissementsBase(AEtablissementsBase) {
    // The same code may appear under two establishment bases, but not twice under one.
    FIndexEtablissementCodeGestion =
        CreerIndex(true, {u"NumeroEtablissementBase"_s, u"CodeGestion"_s});
    FIndexEtablissementCodeSTS = CreerIndex(true, {u"NumeroEtablissementBase"_s, u"CodeSTS"_s});
    // These three indexes have no establishment column and accept duplicates, as labels and STS
    // codes can repeat between bases.
    FIndexLibelleLong = CreerIndex(false, {u"LibelleLong"_s});
    FIndexLibelle = CreerIndex(false, {u"Libelle"_s});
    FIndexCodeSTS = CreerIndex(false, {u"CodeSTS"_s});
    // This index starts with the establishment base, the table's only declared link, so it can
    // serve searches for the rows that refer to a base.
    Referencements().ProposerIndex(*FIndexEtablissementCodeSTS);
}

void TXiMatiereGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEtablissementBase"_s}, &FEtablissementsBase, false);
}

void TXiMatiereGEP::ValeursParDefautDe(TypeMatiereGEP &ARecord) const {
    // Clearing must come first, or it would wipe the establishment base set just after.
    ViderArticle(&ARecord);
    ARecord.NumeroEtablissementBase = FEtablissementsBase.NumeroEtablissementBasePrincipal();
}

uint32_t TXiMatiereGEP::NumeroMatiereGEPDeCodeGestion(uint32_t AEtablissementBase,
                                                      const QString &ACodeGestion) const {
    TypeMatiereGEP cle{};
    cle.NumeroEtablissementBase = AEtablissementBase;
    cle.CodeGestion = ACodeGestion;
    return FIndexEtablissementCodeGestion->NumeroDeCle(&cle);
}

uint32_t TXiMatiereGEP::NumeroMatiereGEPDeCodeSTS(uint32_t AEtablissementBase,
                                                  const QString &ACodeSTS) const {
    TypeMatiereGEP cle{};
    cle.NumeroEtablissementBase = AEtablissementBase;
    cle.CodeSTS = ACodeSTS;
    return FIndexEtablissementCodeSTS->NumeroDeCle(&cle);
}

TCardinalDynArray TXiMatiereGEP::MatieresGEPDeLEtablissement(uint32_t AEtablissementBase) const {
    // Only the first column is compared, so the codes do not filter; they only order the result.
    return NumerosDeChamp(*FIndexEtablissementCodeSTS, &TypeMatiereGEP::NumeroEtablissementBase,
                          AEtablissementBase, 1);
}

uint32_t TXiMatiereGEP::NumeroEtablissementBase(uint32_t AMatiereGEP) const {
    return ChampOu(Get(AMatiereGEP), &TypeMatiereGEP::NumeroEtablissementBase);
}

QString TXiMatiereGEP::CodeGestion(uint32_t AMatiereGEP) const {
    return ChampOu(Get(AMatiereGEP), &TypeMatiereGEP::CodeGestion);
}

QString TXiMatiereGEP::CodeSTS(uint32_t AMatiereGEP) const {
    return ChampOu(Get(AMatiereGEP), &TypeMatiereGEP::CodeSTS);
}

QString TXiMatiereGEP::LibelleLong(uint32_t AMatiereGEP) const {
    return ChampOu(Get(AMatiereGEP), &TypeMatiereGEP::LibelleLong);
}

QString TXiMatiereGEP::LibelleOuLibelleLong(uint32_t AMatiereGEP, bool ALongSiVide) const {
    const TypeMatiereGEP *r = Get(AMatiereGEP);
    if (!r) return QString();
    // With an empty Libelle and LibelleLong "ANGLAIS", true gives "ANGLAIS" and false gives an
    // empty string. An empty LibelleLong is returned as it is.
    return ALongSiVide && r->Libelle.isEmpty() ? r->LibelleLong : r->Libelle;
}

QString TXiMatiereGEP::CodeNational(uint32_t AMatiereGEP) const {
    const TypeMatiereGEP *r = Get(AMatiereGEP);
    if (!r) return QString();
    // Callers cannot tell from the result which of the two codes they received.
    return r->CodeMatiereNationale.isEmpty() ? r->CodeSTS : r->CodeMatiereNationale;
}
