#include "school/etablissement/DivisionGEP.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiDivisionGEP_Base::TXiDivisionGEP_Base(TXiContrat &AContrats,
                                         TXiEtablissementBase &AEtablissementsBase,
                                         TXiProfesseurGEP &AProfesseurs)
    : TXiClientServeur(u"TXiDivisionGEP"_s), FContrats(AContrats),
      FEtablissementsBase(AEtablissementsBase), FProfesseurs(AProfesseurs) {
    FIndexEtablissementPartieNom =
        CreerIndex(true, {u"NumeroEtablissementBase"_s, u"Partie"_s, u"Nom"_s});
    FIndexPartieNom = CreerIndex(false, {u"Partie"_s, u"Nom"_s});
    FIndexContrat = CreerIndex(false, {u"NumeroContrat"_s});
    FIndexProfPrincipal = CreerIndex(false, {u"NumeroProfPrincipal"_s});
    Referencements().ProposerIndex(*FIndexEtablissementPartieNom);
    Referencements().ProposerIndex(*FIndexContrat);
    Referencements().ProposerIndex(*FIndexProfPrincipal);
}

void TXiDivisionGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroContrat"_s}, &FContrats, false);
    DeclarerReferencement({u"NumeroEtablissementBase"_s}, &FEtablissementsBase, false);
    DeclarerReferencement({u"NumeroProfPrincipal"_s}, &FProfesseurs, true);
}

void TXiDivisionGEP::ValeursParDefautDe(TypeDivisionGEP &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.NumeroEtablissementBase = FEtablissementsBase.NumeroEtablissementBasePrincipal();
    ARecord.NumeroContrat = FContrats.NumeroContratInitial();
}

uint32_t TXiDivisionGEP::NumeroDivisionGEP(uint32_t AEtablissementBase, bool APartie,
                                           const QString &ANom) const {
    TypeDivisionGEP cle{};
    cle.NumeroEtablissementBase = AEtablissementBase;
    cle.Partie = APartie;
    cle.Nom = ANom;
    return FIndexEtablissementPartieNom->NumeroDeCle(&cle);
}

uint32_t TXiDivisionGEP::NumeroDivisionGEPDeNom(const QString &ANom, bool APartie) const {
    TypeDivisionGEP cle{};
    cle.Partie = APartie;
    cle.Nom = ANom;
    return FIndexPartieNom->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiDivisionGEP::DivisionsGEPDeEtablissementBase(uint32_t AEtablissementBase) const {
    return NumerosDeChamp(*FIndexEtablissementPartieNom, &TypeDivisionGEP::NumeroEtablissementBase,
                          AEtablissementBase, 1);
}

TCardinalDynArray TXiDivisionGEP::DivisionsGEPAvecNumeroContrat(uint32_t AContrat) const {
    return NumerosDeChamp(*FIndexContrat, &TypeDivisionGEP::NumeroContrat, AContrat);
}

TCardinalDynArray TXiDivisionGEP::DivisionsGEPAvecProfPrincipal(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfPrincipal, &TypeDivisionGEP::NumeroProfPrincipal, AProfesseur);
}

QString TXiDivisionGEP::GetNom(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeDivisionGEP::Nom);
}
