#include "school/etablissement/GroupeGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiGroupeGEP_Base::TXiGroupeGEP_Base(TXiContrat &AContrats,
                                     TXiEtablissementBase &AEtablissementsBase)
    : TXiClientServeur(u"TXiGroupeGEP"_s), FContrats(AContrats),
      FEtablissementsBase(AEtablissementsBase) {
    FIndexEtablissementNom = CreerIndex(true, {u"NumeroEtablissementBase"_s, u"Nom"_s});
    FIndexContrat = CreerIndex(false, {u"NumeroContrat"_s});
    Referencements().ProposerIndex(*FIndexEtablissementNom);
    Referencements().ProposerIndex(*FIndexContrat);
}

void TXiGroupeGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroContrat"_s}, &FContrats, false);
    DeclarerReferencement({u"NumeroEtablissementBase"_s}, &FEtablissementsBase, false);
}

void TXiGroupeGEP::ValeursParDefautDe(TypeGroupeGEP &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.NumeroEtablissementBase = FEtablissementsBase.NumeroEtablissementBasePrincipal();
    ARecord.NumeroContrat = FContrats.NumeroContratInitial();
}

uint32_t TXiGroupeGEP::NumeroDeGroupeGEP(uint32_t AEtablissementBase, const QString &ANom) const {
    TypeGroupeGEP cle{};
    cle.NumeroEtablissementBase = AEtablissementBase;
    cle.Nom = ANom;
    return FIndexEtablissementNom->NumeroDeCle(&cle);
}

TCardinalDynArray TXiGroupeGEP::GroupesGEPDeContrat(uint32_t AContrat) const {
    return NumerosDeChamp(*FIndexContrat, &TypeGroupeGEP::NumeroContrat, AContrat);
}

TCardinalDynArray TXiGroupeGEP::GroupesGEPDEtablissement(uint32_t AEtablissementBase) const {
    return NumerosDeChamp(*FIndexEtablissementNom, &TypeGroupeGEP::NumeroEtablissementBase,
                          AEtablissementBase, 1);
}
