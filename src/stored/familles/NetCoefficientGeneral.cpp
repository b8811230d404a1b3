#include "stored/familles/NetCoefficientGeneral.h"

#include "stored/socle/ChoixForme.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/classes/Classe.h"
#include "school/cours/Matiere.h"
#include "school/familles/JeuCoefficient.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/Simulation.h"

#include "data/net/NetBase.h"

namespace {

template <class TNet>
void LireReferences(const TNetViVur &ATable, TPtr<IErreur> &AErreurs, const TNet &ANet,
                    TypeCoefficientGeneral &AArticle) {
    TBaseViVur *b = ATable.BaseViVur();
    const auto lire = [&](TXiClientServeur_ *ACible, uint32_t AIdent, bool AObligatoire) {
        return TraduireIdentEnNumero(ACible, AIdent, AObligatoire, &ATable, AErreurs);
    };
    AArticle.Ident = ANet.Ident;
    AArticle.NumeroMatiere = lire(b ? b->XiMatiere : nullptr, ANet.IdentMatiere, true);
    AArticle.NumeroSimulation = lire(b ? b->XiSimulation : nullptr, ANet.IdentSimulation, false);
    AArticle.NumeroJeuCoefficient =
        lire(b ? b->XiJeuCoefficient : nullptr, ANet.IdentJeuCoefficient, false);
    AArticle.NumeroClasse = lire(b ? b->XiClasse : nullptr, ANet.IdentClasse, false);
    AArticle.NumeroPeriodeNotation =
        lire(b ? b->XiPeriodeNotation : nullptr, ANet.IdentPeriode, true);
}

} // namespace

void TNetCoefficientGeneral::ConvertirDepuisNet(TPtr<IErreur> &AErreurs,
                                                const TypeNetCoefficientGeneral &ANet,
                                                TypeCoefficientGeneral &AArticle, uint8_t) {
    LireReferences(*this, AErreurs, ANet, AArticle);
    AArticle.Coefficient = ANet.Coefficient;
}

void TNetCoefficientGeneral::ConvertirVersNet(TPtr<IErreur> &AErreurs,
                                              const TypeCoefficientGeneral &AArticle,
                                              TypeNetCoefficientGeneral &ANet, uint8_t, uint32_t) {
    TBaseViVur *b = BaseViVur();
    const auto ecrire = [&](TXiClientServeur_ *ACible, uint32_t ANumero, bool AObligatoire) {
        return TraduireNumeroEnIdent(ACible, ANumero, AObligatoire, this, AErreurs);
    };
    ANet.Ident = AArticle.Ident;
    ANet.IdentMatiere = ecrire(b ? b->XiMatiere : nullptr, AArticle.NumeroMatiere, true);
    ANet.IdentSimulation = ecrire(b ? b->XiSimulation : nullptr, AArticle.NumeroSimulation, false);
    ANet.IdentJeuCoefficient =
        ecrire(b ? b->XiJeuCoefficient : nullptr, AArticle.NumeroJeuCoefficient, false);
    ANet.IdentClasse = ecrire(b ? b->XiClasse : nullptr, AArticle.NumeroClasse, false);
    ANet.IdentPeriode =
        ecrire(b ? b->XiPeriodeNotation : nullptr, AArticle.NumeroPeriodeNotation, true);
    ANet.Coefficient = AArticle.Coefficient;
}

void TNetCoefficientGeneralAvant26_0_0::ConvertirDepuisNet(
    TPtr<IErreur> &AErreurs, const TypeNetCoefficientGeneralAvant26_0_0 &ANet,
    TypeCoefficientGeneral &AArticle, uint8_t) {
    LireReferences(*this, AErreurs, ANet, AArticle);
    AArticle.Coefficient = CoefficientDeCoefficientV1(ANet.Coefficient);
}

TNetXi *TInstanciateurCoefficientGeneral::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                     uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{26}, ClasseNetXi<TNetCoefficientGeneralAvant26_0_0>()}},
                     ClasseNetXi<TNetCoefficientGeneral>()),
        TXiCoefficientGeneral::ClassType(), QStringLiteral("COEFFICIENTGENERAL"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
