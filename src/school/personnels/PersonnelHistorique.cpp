#include "school/personnels/PersonnelHistorique.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiPersonnelHistorique_Base::TXiPersonnelHistorique_Base(TXiCivilite &ACivilites,
                                                         TXiFonctionPersonnel &AFonctions)
    : TXiClientServeur(u"TXiPersonnelHistorique"_s), FCivilites(ACivilites), FFonctions(AFonctions),
      FIndexNomPrenom(CreerIndex(true, {u"Nom"_s, u"Prenom"_s})),
      FIndexCivilite(CreerIndex(false, {u"NumeroCivilite"_s})),
      FIndexFonction(CreerIndex(false, {u"NumeroFonction"_s})) {
    Referencements().ProposerIndex(*FIndexCivilite);
    Referencements().ProposerIndex(*FIndexFonction);
}

void TXiPersonnelHistorique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroCivilite"_s}, &FCivilites, true);
    DeclarerReferencement({u"NumeroFonction"_s}, &FFonctions, true);
}

uint32_t TXiPersonnelHistorique::NumeroPersonnelHistoriqueDeNom(const QString &ANom,
                                                                const QString &APrenom) const {
    const TypePersonnelHistorique cle{0, ANom, APrenom, 0, 0};
    return FIndexNomPrenom->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiPersonnelHistorique::PersonnelsHistoriquesDeLaFonction(uint32_t AFonction) const {
    return NumerosDeChamp(*FIndexFonction, &TypePersonnelHistorique::NumeroFonction, AFonction);
}
