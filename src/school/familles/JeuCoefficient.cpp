#include "school/familles/JeuCoefficient.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiJeuCoefficient_Base::TXiJeuCoefficient_Base(TXiClasse &AClasses, TXiPeriodeNotation &APeriodes)
    : TXiClientServeur(u"TXiJeuCoefficient"_s), FClasses(AClasses), FPeriodes(APeriodes) {
    FIndexClassePeriodeLibelle =
        CreerIndex(true, {u"NumeroClasse"_s, u"NumeroPeriodeNotation"_s, u"Libelle"_s});
    FIndexPeriode = CreerIndex(false, {u"NumeroPeriodeNotation"_s});
    Referencements().ProposerIndex(*FIndexClassePeriodeLibelle);
    Referencements().ProposerIndex(*FIndexPeriode);
}

void TXiJeuCoefficient_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroPeriodeNotation"_s}, &FPeriodes, false);
}

uint32_t TXiJeuCoefficient::NumeroDeJeu(uint32_t AClasse, uint32_t APeriode,
                                        const QString &ALibelle) const {
    const TypeJeuCoefficient cle{0, AClasse, APeriode, ALibelle};
    return FIndexClassePeriodeLibelle->NumeroDeCle(&cle);
}

TCardinalDynArray TXiJeuCoefficient::JeuxDeClasse(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClassePeriodeLibelle, &TypeJeuCoefficient::NumeroClasse, AClasse,
                          1);
}

TCardinalDynArray TXiJeuCoefficient::JeuxDePeriode(uint32_t APeriode) const {
    return NumerosDeChamp(*FIndexPeriode, &TypeJeuCoefficient::NumeroPeriodeNotation, APeriode);
}

uint32_t TXiJeuCoefficient::GetNumeroPeriodeNotation(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeJeuCoefficient::NumeroPeriodeNotation);
}

TCardinalDynArray TXiJeuCoefficient::JeuxDeClasseEtPeriode(uint32_t AClasse,
                                                           uint32_t APeriode) const {
    FPeriodes.CorrigerPeriodeOfficielle(APeriode);
    const TypeJeuCoefficient cle{0, AClasse, APeriode, QString()};
    return FIndexClassePeriodeLibelle->NumerosDeCle(&cle, 2);
}
